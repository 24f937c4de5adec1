// The module's duties beyond the tax: its own checks, its question before
// filing, the summary's provincial block and the start of a new return.

#include <gtest/gtest.h>

#include "calc/tests/provinces/ProvincialTestSupport.h"
#include "platform/control/Prompt.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

class ProvincialDuties : public ::testing::Test {
protected:
    static CStringList Validate(CMultiProvsTaxMgr& host, TaxData_T1New& t1, CTaxData_Form* sch11)
    {
        CStringList messages;
        host.Validate(messages, &t1, nullptr, nullptr, nullptr, sch11, nullptr, nullptr);
        return messages;
    }
};

bool Contains(const CStringList& messages, const char* part)
{
    for (const CString& message : messages)
        if (std::string(message.c_str()).find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

// A clean return raises nothing; each fault raises its own message.
TEST_F(ProvincialDuties, ProvincialChecksFireOnFaultsAndStaySilentOtherwise)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 2));
    std::unique_ptr<CFieldForm> transfer(dynamic_cast<CFieldForm*>(host.CreateForm(43, true)));
    std::unique_ptr<CFieldForm> tuition(dynamic_cast<CFieldForm*>(host.CreateForm(44, true)));
    ASSERT_NE(transfer, nullptr);
    ASSERT_NE(tuition, nullptr);
    TaxData_T1New t1;
    MakeResident(t1, 2, 50000);
    TaxData_Sch11 sch11;
    t1.SetLineAmount(12000, 1150);
    t1.SetLineAmount(12010, 1150);
    tuition->SetAmount(ProvTuitionF::ThisYear, 3000);
    EXPECT_TRUE(Validate(host, t1, &sch11).empty());

    transfer->SetAmount(kProvTransferFromSpouse, 2000);  // a single person
    tuition->SetAmount(ProvTuitionF::ThisYear, 3000);
    tuition->SetAmount(ProvTuitionF::DesignatedToSpouse, 500);  // to no one
    t1.SetLineAmount(12010, 1500);                       // more than line 12000
    CStringList messages = Validate(host, t1, nullptr);  // no federal Schedule 11
    EXPECT_EQ(messages.size(), 4u);
    EXPECT_TRUE(Contains(messages, "BC(S2)"));
    EXPECT_TRUE(Contains(messages, "federal Schedule 11"));
    EXPECT_TRUE(Contains(messages, "designated to a spouse"));
    EXPECT_TRUE(Contains(messages, "line 12010"));

    // A married person may take the transfer and be given the tuition.
    t1.SetInt(T1F::MaritalStatus, 0);
    t1.SetLineAmount(12010, 1150);
    EXPECT_TRUE(Validate(host, t1, &sch11).empty());
    host.DeleteForm(transfer.get(), true);
    host.DeleteForm(tuition.get(), true);
}

// The credits forms' own checks: each answer that contradicts the return
// raises its province's message; the same forms on a return they fit stay
// silent.
TEST_F(ProvincialDuties, CreditsFormChecks)
{
    struct Case {
        const char* name;
        int province;
        int form479;
        int form428;
        int marital;
        int birthYear;
        const char* message;
        void (*answer)(CFieldForm& credits, CFieldForm& tax);
    };
    const Case cases[] = {
        {"single parent with a spouse", 8, 75, 74, MARITAL_MARRIED, 1980, "NU479: the cost of living supplement for single parents",
         [](CFieldForm& credits, CFieldForm&) { credits.SetFlag(Prov479F::SingleParent, true); }},
        {"supplement left to a spouse who is not there", 7, 67, 66, MARITAL_SINGLE, 1980, "NT479: the cost of living supplement is said",
         [](CFieldForm& credits, CFieldForm&) { credits.SetFlag(Prov479F::SpouseClaimsSupplement, true); }},
        {"transit costs under 65", 9, 25, 24, MARITAL_SINGLE, 1954, "ON479: seniors' public transit costs",
         [](CFieldForm& credits, CFieldForm&) { credits.SetAmount(Prov479F::SeniorsTransitCosts, 500); }},
        {"spouse's disability without a spouse", 3, 87, 86, MARITAL_SINGLE, 1980, "MB428: the spouse or common-law partner is said",
         [](CFieldForm&, CFieldForm& tax) { tax.SetFlag(Prov428F::SpouseDisability, true); }},
        {"contributions on the credits form of a province that credits them on its 428", 3, 87, 86, MARITAL_SINGLE, 1980,
         "MB479: political contributions (line 63991) are entered, but this credit is claimed on Form MB428",
         [](CFieldForm& credits, CFieldForm&) { credits.SetAmount(Prov479F::PoliticalContributions, 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, c.province));
        std::unique_ptr<CFieldForm> credits(dynamic_cast<CFieldForm*>(host.CreateForm(c.form479, true)));
        std::unique_ptr<CFieldForm> tax(dynamic_cast<CFieldForm*>(host.CreateForm(c.form428, true)));
        ASSERT_NE(credits, nullptr);
        ASSERT_NE(tax, nullptr);
        TaxData_T1New t1;
        MakeResident(t1, c.province, 30000, c.marital);
        t1.SetDate(T1F::BirthDate, COleDateTime(c.birthYear, 6, 1, 0, 0, 0));
        TaxData_Sch11 sch11;
        EXPECT_TRUE(Validate(host, t1, &sch11).empty());
        c.answer(*credits, *tax);
        CStringList messages = Validate(host, t1, &sch11);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Contains(messages, c.message));
        host.DeleteForm(credits.get(), true);
        host.DeleteForm(tax.get(), true);
    }
}

// Ontario seniors' public transit credit (ON479 2019 line 63100): 15% of
// the costs, at most 3,000 of them, for a person 65 or older on 1 January.
TEST_F(ProvincialDuties, OntarioSeniorsTransitCredit)
{
    struct Case {
        const char* name;
        COleDateTime born;
        double costs;
        double credit;
    } const cases[] = {
        {"senior", COleDateTime(1950, 6, 1, 0, 0, 0), 2000, 300.00},
        {"costs above the maximum", COleDateTime(1950, 6, 1, 0, 0, 0), 3500, 450.00},
        {"65 on 1 January", COleDateTime(1954, 1, 1, 0, 0, 0), 1000, 150.00},
        {"65 on 2 January", COleDateTime(1954, 1, 2, 0, 0, 0), 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(9, 25, 30000);
        ASSERT_NE(r.form, nullptr);
        r.t1.SetDate(T1F::BirthDate, c.born);
        r.form->SetAmount(Prov479F::SeniorsTransitCosts, c.costs);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov479F::SeniorsTransitCredit), c.credit, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(47900), c.credit, 0.005);
    }
}

// The province asks before filing when unused provincial tuition would be
// left unclaimed; the answer decides.
TEST_F(ProvincialDuties, QuestionBeforeFilingAboutUnclaimedTuition)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    TaxData_T1New t1;
    MakeResident(t1, 9, 50000);

    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));  // nothing carried forward: no question
    EXPECT_TRUE(prompts.GetShown().empty());

    host.SetProvincialAmount(kProvAmtTuitionCarryForward, 1800);
    prompts.AnswerButton(IDCANCEL);
    EXPECT_FALSE(host.ConfirmBeforeFiling(&t1, nullptr));
    ASSERT_EQ(prompts.GetShown().size(), 1u);
    EXPECT_NE(std::string(prompts.GetShown()[0].text.c_str()).find("ON(S11)"), std::string::npos);
    prompts.AnswerButton(IDOK);
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));

    // With the tuition form in the return the amounts are claimed: no question.
    std::unique_ptr<CTaxData_Form> tuition(host.CreateForm(27, true));
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));
    EXPECT_EQ(prompts.GetShown().size(), 2u);
    host.DeleteForm(tuition.get(), true);
}

// The summary's provincial block shows the resident province's steps.
TEST_F(ProvincialDuties, SummaryBlockCarriesTheProvincialSteps)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    std::unique_ptr<CFieldForm> on479(dynamic_cast<CFieldForm*>(host.CreateForm(25, true)));
    on479->SetAmount(Prov479F::SeniorsTransitCosts, 1000);
    TaxData_T1New t1;
    MakeResident(t1, 9, 60000);
    t1.SetDate(T1F::BirthDate, COleDateTime(1950, 6, 1, 0, 0, 0));
    RunProvincialSteps(host, t1);
    TaxData_T1KSNew summary;
    host.FillSummaryFormAmounts(&summary, nullptr, nullptr, nullptr);
    EXPECT_EQ(summary.GetInt(T1KSF::ProvincialSelector), 9);
    EXPECT_EQ(std::string(summary.GetText(T1KSF::ProvincialText).c_str()), "ON");
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 0), 60000, 0.005);    // taxable income
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 1), 3689.85, 0.005);  // Part A
    // A senior: 58080 = 5,166 - 15% x (60,000 - 38,463) = 1,935.45;
    // 61500 = (10,582 + 1,935.45) x 5.05% = 632.13; 42800 = 3,689.85 - 632.13 + 600.
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 2), 632.13, 0.005);   // line 61500
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 8), 600.00, 0.005);   // health premium
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 9), 3657.72, 0.005);  // line 42800
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 10), 150.00, 0.005);  // ON479: 15% x 1,000 transit costs, line 47900

    // A new calculation drops the last results until the tax is worked again.
    host.StartCalculation(false, 0, &t1);
    double tax = -1;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtProvincialTax, &tax));
    EXPECT_EQ(tax, 0.0);
    double credits = -1;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtProvincialCredits, &credits));
    EXPECT_EQ(credits, 0.0);
    host.DeleteForm(on479.get(), true);
}

// A new return takes the provincial tuition carried forward from the T1.
TEST_F(ProvincialDuties, NewReturnTakesTheCarriedForwardTuition)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 3));
    std::unique_ptr<CFieldForm> tuition(dynamic_cast<CFieldForm*>(host.CreateForm(91, true)));
    ASSERT_NE(tuition, nullptr);
    host.CreateWizardData();
    TaxData_T1New t1;
    MakeResident(t1, 3, 30000);
    t1.SetAmount(T1F::ProvTuitionCarryForward, 2400);
    host.InitFromT1(&t1, nullptr);
    double carried = 0;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtTuitionCarryForward, &carried));
    EXPECT_EQ(carried, 2400);
    EXPECT_EQ(tuition->GetAmount(ProvTuitionF::CarriedForward), 2400);
    host.DeleteForm(tuition.get(), true);
}

// The T1 page's request after the carried-forward tuition is edited there:
// the resident's module and its tuition form take the new amount; another
// request code, or a T1 of another province, changes nothing.
TEST_F(ProvincialDuties, T1RequestTakesTheEditedCarriedForwardTuition)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 3));
    std::unique_ptr<CFieldForm> tuition(dynamic_cast<CFieldForm*>(host.CreateForm(91, true)));
    ASSERT_NE(tuition, nullptr);
    TaxData_T1New t1;
    MakeResident(t1, 3, 30000);
    t1.SetAmount(T1F::ProvTuitionCarryForward, 1800);
    host.LoadProvince(3, false)->T1Request(kProvT1RequestTuitionCarryForward + 1, &t1);
    EXPECT_EQ(tuition->GetAmount(ProvTuitionF::CarriedForward), 0);
    host.LoadProvince(3, false)->T1Request(kProvT1RequestTuitionCarryForward, &t1);
    double carried = 0;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtTuitionCarryForward, &carried));
    EXPECT_EQ(carried, 1800);
    EXPECT_EQ(tuition->GetAmount(ProvTuitionF::CarriedForward), 1800);
    TaxData_T1New other;
    MakeResident(other, 9, 30000);
    other.SetAmount(T1F::ProvTuitionCarryForward, 999);
    host.LoadProvince(3, false)->T1Request(kProvT1RequestTuitionCarryForward, &other);
    EXPECT_EQ(tuition->GetAmount(ProvTuitionF::CarriedForward), 1800);
    host.DeleteForm(tuition.get(), true);
}

// What only one spouse may claim: each spouse's module worked out its own
// return; the couple check names a claim both made and stays silent when
// one spouse leaves it to the other.
TEST_F(ProvincialDuties, CoupleChecksOfTheFamilysClaims)
{
    struct Case {
        const char* name;
        int province;
        int form479;
        DWORD leavesIt;  // the 479's answer that the spouse claims it
        double income;
        const char* message;
    } const cases[] = {
        // NS428: 13,000 each, family income 26,000: 600 - 5% x 11,000 = 50 each, on a tax of
        // 1,142.70 - 11,481 x 8.79% (1,009.18) = 133.52.
        {"family low-income reduction", 6, 0, 0, 13000, "NS428: both spouses claim the low-income tax reduction"},
        // NT479: 10,000 each, the supplement (700 less both basic credits) claimed twice.
        {"family cost of living supplement", 7, 67, Prov479F::SpouseClaimsSupplement, 10000,
         "NT479: both spouses claim the cost of living supplement"},
        // MB479: 10,000 each, the family's credit (195 + 195 less 1% of 20,000 = 190) claimed twice.
        {"family personal tax credit", 3, 87, Prov479F::SpouseClaimsPersonalCredit, 10000,
         "MB479: both spouses claim the personal tax credit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMultiProvsTaxMgr own(TRUE, nullptr), theirs(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(own, c.province));
        ASSERT_TRUE(LoadResidentModule(theirs, c.province));
        std::unique_ptr<CFieldForm> ownCredits, theirCredits;
        if (c.form479) {
            ownCredits.reset(dynamic_cast<CFieldForm*>(own.CreateForm(c.form479, true)));
            theirCredits.reset(dynamic_cast<CFieldForm*>(theirs.CreateForm(c.form479, true)));
        }
        TaxData_T1New t1, spouseT1;
        MakeResident(t1, c.province, c.income, MARITAL_MARRIED);
        MakeResident(spouseT1, c.province, c.income, MARITAL_MARRIED);
        t1.SetAmount(T1F::SpouseNetIncome, c.income);
        spouseT1.SetAmount(T1F::SpouseNetIncome, c.income);
        RunProvincialSteps(own, t1);
        RunProvincialSteps(theirs, spouseT1);
        CStringList messages;
        own.GetFirstManager()->ValidateCouple(messages, theirs.GetFirstManager());
        EXPECT_TRUE(Contains(messages, c.message));

        // The spouse leaves the claim to this person (the Nova Scotia
        // reduction: the spouse's own return claims nothing of it).
        if (theirCredits)
            theirCredits->SetFlag(c.leavesIt, true);
        else
            spouseT1.SetLineAmount(26000, 9000);  // no tax left to reduce
        RunProvincialSteps(theirs, spouseT1);
        messages.clear();
        own.GetFirstManager()->ValidateCouple(messages, theirs.GetFirstManager());
        EXPECT_FALSE(Contains(messages, c.message));
        if (ownCredits) {
            own.DeleteForm(ownCredits.get(), true);
            theirs.DeleteForm(theirCredits.get(), true);
        }
    }
}

// A form page hands the module its person's dependants record: the
// province's own amounts count the dependants from then on. Ontario, net
// income 20,000, two children under 18: ON428 tax 1,010.00 - 534.39 =
// 475.61; reduction 2 x (244 + 2 x 452) - 475.61 = 1,820.39, at most the tax.
// Without the record the reduction is 2 x 244 - 475.61 = 12.39.
TEST_F(ProvincialDuties, FormRequestGivesTheDependantsRecord)
{
    ResidentWithForm r(9, 24, 20000);
    ASSERT_NE(r.form, nullptr);
    r.Run();
    double reduction = -1;
    ASSERT_TRUE(r.host.GetProvincialAmount(kProvAmtTaxReduction, &reduction));
    EXPECT_NEAR(reduction, 12.39, 0.005);

    _DependantInfoStruct deps;
    deps.AllocData(2);
    for (DependantRecord& child : deps.m_data) {
        DependantRecord::SetName(child.firstName, "Kim");
        child.relationship = DEPREL_DAUGHTER;
        child.birthDate = COleDateTime(2012, 3, 1, 0, 0, 0);
    }
    r.host.GetFirstManager()->FormRequest(81, &deps);  // another province's form changes nothing
    r.Run();
    ASSERT_TRUE(r.host.GetProvincialAmount(kProvAmtTaxReduction, &reduction));
    EXPECT_NEAR(reduction, 12.39, 0.005);
    r.host.GetFirstManager()->FormRequest(24, &deps);
    r.Run();
    ASSERT_TRUE(r.host.GetProvincialAmount(kProvAmtTaxReduction, &reduction));
    EXPECT_NEAR(reduction, 475.61, 0.005);
}

namespace {

struct LeftOutCase {
    const char* name;
    int province;
    double taxableIncome;
    int marital;                 // 5 single, 0 married
    std::pair<int, double> line; // a line of the return claimed (0: none)
    const char* expected;        // part of the one message, or null for none
};

// A Part B amount of the return whose provincial counterpart the module
// does not work out is named (Yukon's form takes it from the return and
// Manitoba's worksheet works its own amounts for line 30450's dependants,
// so nothing is left out there); with a spouse, line 30425 is for the spouse,
// which not every form has a counterpart for. Newfoundland and Labrador's
// deficit reduction levy on taxable income over 50,000 is worked out, so
// nothing is named for it on either side of the threshold.
constexpr LeftOutCase kLeftOutCases[] = {
    {"ON infirm dependant", 9, 40000, 5, {30450, 3000}, "ON428: line 30450 of the return (Canada caregiver amount for other infirm dependants"},
    {"ON infirm eligible dependant", 9, 40000, 5, {30425, 2000}, "ON428: line 30425"},
    {"ON infirm spouse", 9, 40000, 0, {30425, 2000}, nullptr},
    {"BC transferred disability", 2, 40000, 5, {31800, 8416}, "BC428: line 31800"},
    {"YT copies the caregiver amount", 13, 40000, 5, {30450, 3000}, nullptr},
    {"MB works its dependants' amounts", 3, 40000, 5, {30450, 3000}, nullptr},
    {"MB infirm eligible dependant", 3, 40000, 5, {30425, 2000}, "MB428: line 30425"},
    {"ON nothing claimed", 9, 60000, 5, {0, 0}, nullptr},
    {"NL levy threshold", 5, 50000.00, 5, {0, 0}, nullptr},
    {"NL levy a cent above", 5, 50000.01, 5, {0, 0}, nullptr},
    {"NL levy charged", 5, 90000, 5, {0, 0}, nullptr},
    {"ON has no levy", 9, 90000, 5, {0, 0}, nullptr},
    // Every province's tax on split income is worked out (line 61510), so
    // federal tax on split income names nothing; the three territories
    // have no minimum tax carryover in their tables.
    {"ON split income", 9, 60000, 5, {40424, 495.00}, nullptr},
    {"NT minimum tax carryover", 7, 60000, 5, {40427, 300}, "NT428: the return claims a federal minimum tax carryover (line 40427)"},
    {"NT carryover of a cent", 7, 60000, 5, {40427, 0.01}, "NT428: the return claims a federal minimum tax carryover"},
    {"ON carryover worked out", 9, 60000, 5, {40427, 300}, nullptr},
    {"MB carryover worked out", 3, 60000, 5, {40427, 300}, nullptr},
};

}  // namespace

TEST_F(ProvincialDuties, AmountsTheProvincialTaxLeavesOutAreNamed)
{
    for (const LeftOutCase& c : kLeftOutCases) {
        SCOPED_TRACE(c.name);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, c.province));
        TaxData_T1New t1;
        MakeResident(t1, c.province, c.taxableIncome, c.marital);
        if (c.line.first)
            t1.SetLineAmount(c.line.first, c.line.second);
        TaxData_Sch11 sch11;
        CStringList messages = Validate(host, t1, &sch11);
        if (!c.expected) {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().c_str());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Contains(messages, c.expected)) << messages.front().c_str();
    }
}

// The federal additional tax for minimum tax purposes (Form T691: minimum
// amount, field 3, over the regular basic federal tax, field 20) and
// political contributions typed on the tax form are named where the
// province's table has no rate for them (Yukon's minimum tax, Prince Edward
// Island's political credit), and worked out without a message where it has
// (British Columbia's and Manitoba's minimum tax, Manitoba's political
// credit). The additional tax starts a cent
// above an equal minimum amount.
TEST_F(ProvincialDuties, MinimumTaxAndPoliticalContributionsLeftOutAreNamed)
{
    struct Case {
        const char* name;
        int province, form428;
        double minimumAmount, regularTax, contributions;
        const char* expected;
    } cases[] = {
        {"YT minimum amount equal to the regular tax", 13, 112, 4000.00, 4000.00, 0, nullptr},
        {"YT minimum amount a cent above", 13, 112, 4000.01, 4000.00, 0,
         "YT428: the return pays the federal additional tax for minimum tax purposes (Form T691), but the program does "
         "not work out the YT additional tax for minimum tax purposes"},
        {"MB additional tax worked out", 3, 86, 5000.00, 4000.00, 0, nullptr},
        {"BC additional tax worked out", 2, 41, 5000.00, 4000.00, 0, nullptr},
        {"PE political contributions", 10, 78, 0, 0, 100,
         "PE428: political contributions are entered on the form, but the program does not work out the PE political "
         "contribution tax credit; the PE tax on line 42800 leaves it out, so it may be too high."},
        {"BC political credit worked out", 2, 41, 0, 0, 100, nullptr},
        {"MB political credit worked out", 3, 86, 0, 0, 100, nullptr},
        {"NU political contributions on the tax form", 8, 74, 0, 0, 100,
         "NU428: political contributions are entered on the tax form, but the NU political contribution tax credit "
         "is claimed on Form NU479 (line 63991); the contributions on the NU428 give no credit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(c.province, c.form428, 60000);
        ASSERT_TRUE(r.loaded);
        ASSERT_NE(r.form, nullptr);
        r.form->SetAmount(Prov428F::PoliticalContributions, c.contributions);
        TaxData_T691New t691;
        t691.SetAmount(3, c.minimumAmount);
        t691.SetAmount(FedInput::T691RegularTax, c.regularTax);
        TaxData_Sch11 sch11;
        CStringList messages;
        r.host.Validate(messages, &r.t1, nullptr, nullptr, nullptr, &sch11, &t691, nullptr);
        if (!c.expected)
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().c_str());
        else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(Contains(messages, c.expected)) << messages.front().c_str();
        }
    }
}
