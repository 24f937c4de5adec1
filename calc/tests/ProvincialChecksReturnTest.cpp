// Each province's own checks and its question before filing, on whole
// returns entered as the preparer enters them, recalculated through the
// installed recalculation and checked through the return's installed checks
// (the report the preparer reads, the couple's check and the pre-filing
// questions).
//
// Every fault is entered on the return of each of the thirteen
// jurisdictions: the message fires in the provinces whose form or table
// holds the fault, and no other province names it. A clean employee and a
// clean couple raise none of their province's messages and no provincial
// question.
//
// The employee is RecalculatedReturnTest's: born 1 June 1980, one T4 of
// $60,000.05 (CPP 2,748.90 and EI 860.22 at their 2019 maxima, income tax
// 11,000), so 23600 = 26000 = 60,000.05 - 80.85 (line 22215) = 59,919.20.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/ReturnChecksInstall.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "calc/tests/ValidationFixture.h"
#include "platform/control/Prompt.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/WizardData.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kQuebec = 11;
// T691 line 67820: film property CCA and carrying charges, added back for
// minimum tax.
constexpr DWORD kT691FilmProperty = 6782;

// A message or question start for a province: the pattern's one %s is the
// province's code.
std::string ForProvince(const char* pattern, const char* code) {
    std::string text(pattern);
    text.replace(text.find("%s"), 2, code);
    return text;
}

bool FiresIn(const std::vector<int>& provinces, int province) {
    return std::find(provinces.begin(), provinces.end(), province) != provinces.end();
}

class ProvincialChecksReturn : public RecalculatedReturnTest {
protected:
    void SetUp() override {
        RecalculatedReturnTest::SetUp();
        InstallRecalculation();
        InstallReturnChecks();
    }
    void TearDown() override {
        SetReturnChecks({});
        RecalculatedReturnTest::TearDown();
    }

    // The province's form of the type, opened as the preparer opens it; none
    // where the province has no such form.
    static CFieldForm* ProvincialForm(CIndividualTaxData2004& p, int type) { return type ? &FormOf(p, type) : nullptr; }

    static void MakeMarried(CIndividualTaxData2004& p) { T1Of(p).SetInt(T1F::MaritalStatus, MARITAL_MARRIED); }

    static void AddInfirmParent(CTaxDataYear2004& ret) {
        DependantRecord& d = *ret.Dependants().GetAt(0);
        DependantRecord::SetName(d.firstName, "Lou");
        DependantRecord::SetName(d.lastName, "Payer");
        d.relationship = DEPREL_PARENT;
        d.birthDate = COleDateTime(1945, 5, 1, 0, 0, 0);
        d.infirm = DEPINFIRM_YES;
        d.netIncome = 5000;
    }

    // An amount typed on the Last Year's Amounts interview page.
    static void TypeLastYearAmount(CTaxDataYear2004& ret, CIndividualTaxData2004& p, DWORD field, double amount) {
        p.CreateWizardData(WIZARD_LAST_YEAR);
        auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR));
        ASSERT_NE(last, nullptr);
        last->SetAmount(field, amount);
        ret.Recalculate(-1, last);
    }

    // Whether the person's validation report holds a message starting with start.
    static bool ReportNames(CTaxDataYear2004& ret, bool spouse, const std::string& start) {
        CString report;
        ret.GetValidationReport(0, report, spouse);
        return std::string(report.c_str()).find(") " + start) != std::string::npos;
    }

    // Whether the couple's check, with either spouse first, names start.
    static bool CoupleNames(CTaxDataYear2004& ret, const std::string& start) {
        return CoupleCheckNames(ret, false, start.c_str()) || CoupleCheckNames(ret, true, start.c_str());
    }

    // Every start a message of the province's own checks has.
    static std::vector<std::string> ProvincialStarts(const char* code) {
        std::vector<std::string> starts;
        for (const char* pattern : {"%s428:", "%s479:", "%s(S2)", "%s(S11)"})
            starts.push_back(ForProvince(pattern, code));
        return starts;
    }

    // The questions asked before filing (the DCN question skipped), every
    // one answered as scripted and the rest with OK; the series' result.
    static int AskBeforeFiling(CTaxDataYear2004& ret, const std::vector<int>& answers,
                               std::vector<std::string>& asked) {
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        for (int answer : answers)
            prompts.AnswerButton(answer);
        const int result = ret.ConfirmBeforeFiling(1, true);
        asked.clear();
        for (const auto& shown : prompts.GetShown())
            asked.push_back(shown.text.c_str());
        return result;
    }

    static int IndexOfQuestion(const std::vector<std::string>& asked, const std::string& start) {
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i].rfind(start, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }

    // Each spouse of the couple born in the year with a T4 of the amount (no
    // deductions); no T4 for 0.
    static void StartCoupleEarning(CTaxDataYear2004& ret, int province, int birthYear, double taxpayerIncome,
                                   double spouseIncome) {
        StartCouple(ret, province);
        for (auto [p, income] : {std::pair{&ret.Taxpayer(), taxpayerIncome}, std::pair{&ret.Spouse(), spouseIncome}}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(birthYear, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
            if (income > 0) AddT4(*p, income, 0, 0, 0);
        }
    }

    // The couple of the clean-couple check: the taxpayer is the employee,
    // the spouse earns $40,000 (CPP (40,000 - 3,500) x 5.1% = 1,861.50,
    // EI 40,000 x 1.62% = 648.00).
    static void StartCleanCouple(CTaxDataYear2004& ret, int province) {
        StartCouple(ret, province);
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
        }
        AddT4(ret.Taxpayer(), 60000.05, 2748.90, 860.22, 11000);
        AddT4(ret.Spouse(), 40000, 1861.50, 648.00, 6000);
    }
};

// ---- the faults of one person's return

struct PersonFault {
    const char* name;
    // What the preparer types on one of the province's forms (none where
    // the province has no such form, or for a null form): the field and its
    // value (1 ticks a box).
    int ProvinceTableRow::*form;
    DWORD field;
    double value;
    bool married;  // married on December 31, the spouse not on the return
    // Anything else the preparer enters on the return (may be null).
    void (*enter)(CTaxDataYear2004& ret, CIndividualTaxData2004& p, const ProvinceTableRow& province);
    std::vector<int> fires;  // the provinces whose checks name it
    const char* message;     // its start; %s the province's code
};

const std::vector<int> kAllButQuebec = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
// The jurisdictions whose table has no minimum tax rate (the three
// territories; Quebec has no tax form here).
const std::vector<int> kNoMinimumTax = {7, 8, 13};

TEST_F(ProvincialChecksReturn, EachFaultIsNamedByTheProvincesWhoseChecksHoldIt) {
    using Row = ProvinceTableRow;
    const PersonFault faults[] = {
        {"a transfer from a spouse typed on a single person's S2", &Row::transferForm, kProvTransferFromSpouse, 1000,
         false, nullptr, kAllButQuebec,
         "%s(S2): amounts transferred from a spouse or common-law partner (line 58640) are claimed, but the return "
         "has no spouse"},
        {"2019 provincial tuition typed with federal Schedule 11 taken out of the return", &Row::tuitionForm,
         ProvTuitionF::ThisYear, 3000, false,
         [](CTaxDataYear2004&, CIndividualTaxData2004& p, const Row& province) {
             if (CTaxData_Form* sch11 = p.GetForm(kFormSch11)) p.RemoveForm(sch11, true);
             ProvincialForm(p, province.tuitionForm);
         },
         kAllButQuebec,
         "%s(S11): provincial tuition and education amounts for 2019 are entered, but federal Schedule 11 is not in "
         "the return"},
        {"2019 provincial tuition designated to a spouse a single person does not have", &Row::tuitionForm,
         ProvTuitionF::DesignatedToSpouse, 500, false,
         [](CTaxDataYear2004&, CIndividualTaxData2004& p, const Row& province) {
             FormOf(p, kFormSch11);
             if (CFieldForm* s11 = ProvincialForm(p, province.tuitionForm)) s11->SetAmount(ProvTuitionF::ThisYear, 3000);
         },
         kAllButQuebec, "%s(S11): a provincial tuition amount is designated to a spouse or common-law partner"},
        {"the spouse's disability answered on a single person's tax form", &Row::form428, Prov428F::SpouseDisability,
         1, false, nullptr, kAllButQuebec,
         "%s428: the spouse or common-law partner is said to be entitled to the disability amount"},
        {"the single parents' supplement claimed by a married person", &Row::form479, Prov479F::SingleParent, 1, true,
         nullptr, {8}, "%s479: the cost of living supplement for single parents is claimed"},
        {"the cost of living supplement left to a spouse a single person does not have", &Row::form479,
         Prov479F::SpouseClaimsSupplement, 1, false, nullptr, {7},
         "%s479: the cost of living supplement is said to be claimed by a spouse"},
        {"seniors' transit costs typed by a person born in 1980", &Row::form479, Prov479F::SeniorsTransitCosts, 500,
         false, nullptr, {9},
         "%s479: seniors' public transit costs (line 63100) are entered, but the credit is only for persons 65"},
        {"political contributions typed on the credits form of a province that credits them on its tax form",
         &Row::form479, Prov479F::PoliticalContributions, 100, false, nullptr, {2, 3, 4, 5, 6, 7, 9, 12, 13},
         "%s479: political contributions (line 63991) are entered, but this credit is claimed on"},
        {"the personal tax credit left to a spouse a single person does not have", &Row::form479,
         Prov479F::SpouseClaimsPersonalCredit, 1, false, nullptr, {3},
         "%s479: the personal tax credit is said to be claimed by a spouse"},
        {"the low-income reduction left to a spouse a single person does not have", &Row::form428,
         Prov428F::SpouseClaimsReduction, 1, false, nullptr, {4, 5, 6, 10},
         "%s428: the low-income tax reduction is said to be claimed by a spouse"},
        {"a spouse's unused reduction typed on the married return that claims the reduction itself", &Row::form428,
         Prov428F::SpouseUnusedReduction, 100, true, nullptr, {5, 10},
         "%s428: an unused low-income tax reduction of the spouse or common-law partner is entered"},
        {"political contributions typed on the tax form of a province whose credit the program does not work out",
         &Row::form428, Prov428F::PoliticalContributions, 100, false, nullptr, {9, 10},
         "%s428: political contributions are entered on the form, but the program does not work out"},
        {"political contributions typed on the tax form of a territory that credits them on its 479", &Row::form428,
         Prov428F::PoliticalContributions, 100, false, nullptr, {8},
         "%s428: political contributions are entered on the tax form, but the"},
        // An infirm parent aged 74 with $5,000 of net income: line 30450 of
        // the return. Manitoba works out its own amount (58200) and Yukon
        // copies the line (58180); the other forms leave it out.
        {"an infirm parent on the dependants page", nullptr, 0, 0, false,
         [](CTaxDataYear2004& ret, CIndividualTaxData2004&, const Row&) { AddInfirmParent(ret); },
         {1, 2, 4, 5, 6, 7, 8, 9, 10, 12}, "%s428: line 30450 of the return"},
        // Film property deductions of 100,000 typed on the T691: adjusted
        // taxable income 59,919.20 + 100,000; minimum amount (159,919.20 -
        // 40,000) x 15% = 17,987.88 less the basic minimum tax credit, well
        // above the regular basic federal tax (about 7,141).
        {"film property deductions typed on the T691", nullptr, 0, 0, false,
         [](CTaxDataYear2004&, CIndividualTaxData2004& p, const Row&) {
             FormOf(p, kFormT691).SetAmount(kT691FilmProperty, 100000);
         },
         kNoMinimumTax, "%s428: the return pays the federal additional tax for minimum tax purposes (Form T691)"},
        // Last year's minimum tax carryover of 500 on the interview page:
        // line 40427 takes all of it (the regular tax exceeds the minimum
        // amount by 6,675.91, see MinimumTaxCarryoverReturnTest).
        {"last year's minimum tax carryover typed on the interview page", nullptr, 0, 0, false,
         [](CTaxDataYear2004& ret, CIndividualTaxData2004& p, const Row&) {
             TypeLastYearAmount(ret, p, WizLastYear::MinimumTaxCarryover, 500);
         },
         kNoMinimumTax, "%s428: the return claims a federal minimum tax carryover (line 40427)"},
        // A T5 reversing $100 of eligible dividends (box 25) beside $500 of
        // other than eligible dividends (box 11): line 12010 (500) is more
        // than line 12000 (-100 + 500 = 400).
        {"a T5 with a negative eligible dividend", nullptr, 0, 0, false,
         [](CTaxDataYear2004&, CIndividualTaxData2004& p, const Row&) {
             auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
             t5->SetLineAmount(25, -100);
             t5->SetLineAmount(11, 500);
         },
         kAllButQuebec, "%s428: the other than eligible dividends (line 12010) are more than the taxable dividends"},
    };
    for (const PersonFault& fault : faults) {
        for (const ProvinceTableRow& province : kProvinceTable) {
            SCOPED_TRACE(std::string(fault.name) + ", " + province.code);
            CTaxDataYear2004 ret;
            CIndividualTaxData2004& p = StartEmployee(ret, province.province);
            if (fault.married) MakeMarried(p);
            if (fault.enter) fault.enter(ret, p, province);
            if (CFieldForm* form = fault.form ? ProvincialForm(p, province.*fault.form) : nullptr)
                SetNumber(form, fault.field, fault.value);
            ret.Recalculate(-1, nullptr);
            EXPECT_EQ(ReportNames(ret, false, ForProvince(fault.message, province.code)),
                      FiresIn(fault.fires, province.province));
        }
    }
}

// ---- the couple's checks

struct CoupleFault {
    const char* name;
    int birthYear;  // both spouses'
    double taxpayerIncome, spouseIncome;  // each a T4 with nothing deducted (none for 0)
    bool infirmParent;                    // on the couple's dependants page, left to neither
    // The province's form each spouse opens (none where the province has no
    // such form), and the boxes each ticks on it.
    int ProvinceTableRow::*form;
    std::vector<DWORD> ticked;
    std::vector<int> fires;
    std::vector<const char*> messages;  // their starts; %s the province's code
};

TEST_F(ProvincialChecksReturn, EachCoupleFaultIsNamedByTheProvincesWhoseChecksHoldIt) {
    using Row = ProvinceTableRow;
    const CoupleFault faults[] = {
        // Two spouses aged 74 without income: each return's S2 takes the
        // other's unused age amount, which each may (line 32600 and the
        // provincial S2: the amounts the spouse does not need to bring their
        // tax to nothing). No province calls it a claim made twice.
        {"two seniors without income, each taking the other's age amount", 1945, 0, 0, false, &Row::transferForm, {},
         {}, {"%s(S2): both spouses claim amounts transferred from the other"}},
        {"an infirm parent claimed by both spouses", 1980, 60000, 40000, true, nullptr, {}, {3},
         {"%s428: both spouses claim the amounts for the dependants of the dependants page"}},
        {"each spouse leaving the family's reduction to the other", 1980, 10000, 10000, false, &Row::form428,
         {Prov428F::SpouseClaimsReduction}, {4, 5, 6, 10},
         {"%s428: each spouse's return says the other claims the low-income tax reduction"}},
        {"each spouse leaving the family's credit on the 479 to the other", 1980, 10000, 10000, false, &Row::form479,
         {Prov479F::SpouseClaimsPersonalCredit, Prov479F::SpouseClaimsSupplement}, {3, 7},
         {"%s479: each spouse's return says the other claims the"}},
        // With neither spouse saying who claims the family's amount, the
        // couple's exchange picks one claimant: the checks of an amount
        // claimed on both returns stay silent on a return the program worked
        // out.
        {"equal low incomes, nobody saying who claims the family's amount", 1980, 10000, 10000, false, &Row::form479,
         {}, {},
         {"%s428: both spouses claim the low-income tax reduction", "%s479: both spouses claim the cost of living supplement",
          "%s479: both spouses claim the personal tax credit"}},
    };
    for (const CoupleFault& fault : faults) {
        for (const ProvinceTableRow& province : kProvinceTable) {
            SCOPED_TRACE(std::string(fault.name) + ", " + province.code);
            CTaxDataYear2004 ret;
            StartCoupleEarning(ret, province.province, fault.birthYear, fault.taxpayerIncome, fault.spouseIncome);
            if (fault.infirmParent) AddInfirmParent(ret);
            for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
                if (CFieldForm* form = fault.form ? ProvincialForm(*p, province.*fault.form) : nullptr)
                    for (DWORD box : fault.ticked) form->SetFlag(box, true);
            ret.Recalculate(-1, nullptr);
            for (const char* message : fault.messages)
                EXPECT_EQ(CoupleNames(ret, ForProvince(message, province.code)), FiresIn(fault.fires, province.province))
                    << message;
        }
    }
}

// Ontario, both spouses born in 1945 (74), no income. ON(S2) 2019: the
// spouse's age amount is the full 5,166 (net income 0, under 38,463); their
// taxable income (0) is below their own amounts (basic personal 10,582), so
// their adjusted taxable income is 0 and all 5,166 is transferred: line
// 58640 of each spouse's ON428 is 5,166.00, and the couple's check is
// silent.
TEST_F(ProvincialChecksReturn, SeniorsWithoutIncomeEachTakeTheOthersAgeAmount) {
    constexpr int kOntario = 9, kON428 = 24, kONS2 = 26;
    CTaxDataYear2004 ret;
    StartCoupleEarning(ret, kOntario, 1945, 0, 0);
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
        FormOf(*p, kON428);
        FormOf(*p, kONS2);
    }
    ret.Recalculate(-1, nullptr);
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        EXPECT_NEAR(FormOf(*p, kON428).GetLineAmount(58640), 5166.00, 0.001);
    EXPECT_FALSE(CoupleNames(ret, "ON(S2)"));
}

// ---- clean returns

TEST_F(ProvincialChecksReturn, CleanReturnsRaiseNoneOfTheProvincesChecksOrQuestions) {
    for (const ProvinceTableRow& province : kProvinceTable) {
        SCOPED_TRACE(province.code);
        const std::vector<std::string> starts = ProvincialStarts(province.code);
        std::vector<std::string> asked;
        {
            SCOPED_TRACE("employee");
            CTaxDataYear2004 ret;
            StartEmployee(ret, province.province);
            ret.Recalculate(-1, nullptr);
            for (const std::string& start : starts)
                EXPECT_FALSE(ReportNames(ret, false, start)) << start;
            EXPECT_EQ(AskBeforeFiling(ret, {}, asked), 1);
            EXPECT_EQ(IndexOfQuestion(asked, "You have unused "), -1);
        }
        {
            SCOPED_TRACE("couple");
            CTaxDataYear2004 ret;
            StartCleanCouple(ret, province.province);
            ret.Recalculate(-1, nullptr);
            for (const std::string& start : starts) {
                EXPECT_FALSE(ReportNames(ret, false, start)) << start;
                EXPECT_FALSE(ReportNames(ret, true, start)) << start;
                EXPECT_FALSE(CoupleNames(ret, start)) << start;
            }
            EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
            EXPECT_EQ(AskBeforeFiling(ret, {}, asked), 1);
            EXPECT_EQ(IndexOfQuestion(asked, "You have unused "), -1);
        }
    }
}

// ---- the province's question before filing

// Last year's unused provincial tuition of 1,800 typed on the interview
// page, and no provincial tuition schedule to claim it: the resident's
// province asks. OK goes on with the questions and filing; Cancel stops the
// series there. Quebec has no provincial tuition schedule and asks nothing;
// with the schedule in the return the amount is claimed and nothing is
// asked.
TEST_F(ProvincialChecksReturn, UnclaimedTuitionQuestionDecidesWhetherFilingGoesOn) {
    for (const ProvinceTableRow& province : kProvinceTable) {
        SCOPED_TRACE(province.code);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, province.province);
        TypeLastYearAmount(ret, p, WizLastYear::ProvincialTuitionCarryForward, 1800);
        const std::string question =
            ForProvince("You have unused %s tuition and education amounts of 1800.00 carried forward", province.code);
        std::vector<std::string> asked;
        EXPECT_EQ(AskBeforeFiling(ret, {}, asked), 1) << "OK to every question files";
        const int index = IndexOfQuestion(asked, question);
        if (province.province == kQuebec) {
            EXPECT_EQ(IndexOfQuestion(asked, "You have unused "), -1);
            continue;
        }
        ASSERT_GE(index, 0);

        std::vector<int> answers(static_cast<size_t>(index), IDOK);
        answers.push_back(IDCANCEL);
        EXPECT_EQ(AskBeforeFiling(ret, answers, asked), 0) << "Cancel stops the filing";
        EXPECT_EQ(asked.size(), static_cast<size_t>(index) + 1) << "nothing is asked after it";

        FormOf(p, province.tuitionForm);
        ret.Recalculate(-1, nullptr);
        EXPECT_EQ(AskBeforeFiling(ret, {}, asked), 1);
        EXPECT_EQ(IndexOfQuestion(asked, "You have unused "), -1);
    }
}

}  // namespace
