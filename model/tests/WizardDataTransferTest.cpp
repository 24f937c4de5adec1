// Wizard data to the forms and back.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/CalcTrace.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"

namespace {

class WizardDataTransferTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        StartTaxpayer(ret, PROV_ON);
    }
    CFieldForm& Wizard(int type) {
        if (!person().GetWizardData(type)) person().CreateWizardData(type);
        return Fields(person().GetWizardData(type));
    }
    CIndividualTaxData2004& person() { return ret.Taxpayer(); }
    CFieldForm& T1() { return Fields(person().GetForm(1)); }
    CTaxDataYear2004 ret;
};

TEST_F(WizardDataTransferTest, DependantsMoveBothWaysWithNamesCutAndWholeNumbersTruncated) {
    CFieldForm& wiz = Wizard(WIZARD_DEPENDANT);
    wiz.SetText(WizDependant::FirstName, CString(std::string(90, 'a').c_str()), 3);
    wiz.SetInt(WizDependant::Relationship, DEPREL_SON, 3);
    wiz.SetAmount(WizDependant::NetIncome, 99.5, 3);
    wiz.SetInt(WizDependant::WholeNumber, 4, 3);
    wiz.SetText(WizDependant::Text2, "note", 3);
    person().WizardDataToForms(WIZARD_DEPENDANT);
    const DependantRecord& r = *ret.Dependants().GetAt(3);
    EXPECT_EQ(std::string(r.firstName), std::string(79, 'a'));
    EXPECT_EQ(r.relationship, DEPREL_SON);
    EXPECT_DOUBLE_EQ(r.netIncome, 99.5);
    EXPECT_DOUBLE_EQ(r.wholeNumber, 4.0);
    EXPECT_EQ(r.text2.ToUtf8(), "note");

    for (auto [stored, shown] : {std::pair{2.9, 2}, std::pair{-2.9, -2}}) {
        ret.Dependants().GetAt(3)->wholeNumber = stored;
        person().FormsToWizardData(false);
        EXPECT_EQ(wiz.GetInt(WizDependant::WholeNumber, 3), shown) << stored;
    }
}

TEST_F(WizardDataTransferTest, DonationsMakeScheduleNineOnlyWhenPresent) {
    struct Case {
        double donation;
        bool makesSchedule;
    };
    for (Case c : {Case{0.0, false}, Case{0.008, false}, Case{0.01, true}, Case{-0.01, true}}) {
        CTaxDataYear2004 r;
        StartTaxpayer(r, PROV_ON);
        r.Taxpayer().CreateWizardData(WIZARD_GENERAL);
        CFieldForm& wiz = Fields(r.Taxpayer().GetWizardData(WIZARD_GENERAL));
        wiz.SetAmount(WizGeneral::CharitableDonations, c.donation);
        wiz.SetAmount(WizGeneral::Instalments, 300);
        wiz.SetInt(WizGeneral::EmailConsent, 1);
        r.Taxpayer().WizardDataToForms(WIZARD_GENERAL);
        EXPECT_EQ(r.Taxpayer().HasForm(9), c.makesSchedule) << c.donation;
        CFieldForm& t1 = Fields(r.Taxpayer().GetForm(1));
        EXPECT_DOUBLE_EQ(t1.GetAmount(47600), 300);
        EXPECT_TRUE(t1.GetFlag(T1F::EmailConsent));
    }
}

TEST_F(WizardDataTransferTest, GeneralAnswersSurviveTheRoundTripAndDonationsReadZeroWithoutScheduleNine) {
    CFieldForm& wiz = Wizard(WIZARD_GENERAL);
    wiz.SetInt(WizGeneral::CitizenAnswer, 1);
    wiz.SetAmount(WizGeneral::StudentLoanInterest, 45);
    wiz.SetAmount(WizGeneral::CharitableDonations, 120);
    person().WizardDataToForms(WIZARD_GENERAL);
    wiz.ClearAllFields();
    person().FormsToWizardData(false);
    EXPECT_EQ(wiz.GetInt(WizGeneral::CitizenAnswer), 1);
    EXPECT_DOUBLE_EQ(wiz.GetAmount(WizGeneral::StudentLoanInterest), 45);
    EXPECT_DOUBLE_EQ(wiz.GetAmount(WizGeneral::CharitableDonations), 120);

    person().RemoveForm(person().GetForm(9), true);
    person().FormsToWizardData(false);
    EXPECT_DOUBLE_EQ(wiz.GetAmount(WizGeneral::CharitableDonations), 0);
}

TEST_F(WizardDataTransferTest, MedicalExpensesGoToTheT1AndTheSpousesOnlyComeBackWhenTheSpouseCanBeClaimed) {
    CFieldForm& wiz = Wizard(WIZARD_MEDICAL);
    wiz.SetAmount(WizMedical::SelfMedical, 500);
    wiz.SetAmount(WizMedical::SpouseMedical, 250);
    wiz.SetAmount(WizMedical::DepMedical, 75, 2);
    person().WizardDataToForms(WIZARD_MEDICAL);
    EXPECT_DOUBLE_EQ(T1().GetAmount(T1F::SelfMedical), 500);
    EXPECT_DOUBLE_EQ(T1().GetAmount(T1F::DependantMedical, 2), 75);

    DependantRecord::SetName(ret.Dependants().GetAt(2)->firstName, "Kim");
    person().FormsToWizardData(false);
    EXPECT_DOUBLE_EQ(wiz.GetAmount(WizMedical::SpouseMedical), 0) << "a single person claims no spouse";
    EXPECT_EQ(wiz.GetText(WizMedical::FirstName).ToUtf8(), "Pat");
    EXPECT_EQ(wiz.GetText(WizMedical::DepFirstName, 2).ToUtf8(), "Kim");
    EXPECT_DOUBLE_EQ(wiz.GetAmount(WizMedical::DepMedical, 2), 75);
}

TEST_F(WizardDataTransferTest, RRSPAndLastYearAmountsReachScheduleSevenAndBack) {
    CFieldForm& rrsp = Wizard(WIZARD_RRSP);
    person().WizardDataToForms(WIZARD_RRSP);
    EXPECT_FALSE(person().HasForm(7)) << "nothing to claim";
    rrsp.SetAmount(WizRRSP::ContribMarchDec, 2000);
    person().WizardDataToForms(WIZARD_RRSP);
    ASSERT_TRUE(person().HasForm(7));
    EXPECT_DOUBLE_EQ(Fields(person().GetForm(7)).GetAmount(24500), 2000);

    CFieldForm& last = Wizard(WIZARD_LAST_YEAR);
    last.SetAmount(WizLastYear::RRSPDeductionLimit, 12000);
    last.SetAmount(WizLastYear::NetCapitalLosses, 300);
    person().WizardDataToForms(WIZARD_LAST_YEAR);
    EXPECT_DOUBLE_EQ(Fields(person().GetForm(7)).GetAmount(2), 12000);
    EXPECT_DOUBLE_EQ(T1().GetAmount(T1F::NetCapitalLossesClaim), 300);
    last.ClearAllFields();
    rrsp.ClearAllFields();
    person().FormsToWizardData(false);
    EXPECT_DOUBLE_EQ(last.GetAmount(WizLastYear::RRSPDeductionLimit), 12000);
    EXPECT_DOUBLE_EQ(last.GetAmount(WizLastYear::NetCapitalLosses), 300);
    EXPECT_DOUBLE_EQ(rrsp.GetAmount(WizRRSP::ContribMarchDec), 2000);
}

// Last year's amounts typed on the interview page of a return with none of
// Schedule 7, T1212 and T691 make the form that keeps them, so a refresh of the
// page from the forms (after every calculation and load) brings them back.
TEST_F(WizardDataTransferTest, LastYearAmountsWithoutTheirScheduleMakeItAndSurviveTheRefresh) {
    struct Case {
        int field;
        int form;
        int formField;
    };
    for (Case c : {Case{WizLastYear::RRSPDeductionLimit, kFormSch7, 2},
                   Case{WizLastYear::UnusedRRSPContributions, kFormSch7, 1},
                   Case{WizLastYear::DeferredSecurityOptions, kFormT1212, 1},
                   Case{WizLastYear::MinimumTaxCarryover, kFormT691, 4}}) {
        CTaxDataYear2004 r;
        StartTaxpayer(r, PROV_ON);
        CIndividualTaxData2004& p = r.Taxpayer();
        p.CreateWizardData(WIZARD_LAST_YEAR);
        CFieldForm& last = Fields(p.GetWizardData(WIZARD_LAST_YEAR));
        p.WizardDataToForms(WIZARD_LAST_YEAR);
        EXPECT_FALSE(p.HasForm(c.form)) << "nothing typed, no schedule: " << c.field;
        last.SetAmount(c.field, 1234.56);
        p.WizardDataToForms(WIZARD_LAST_YEAR);
        ASSERT_TRUE(p.HasForm(c.form)) << c.field;
        EXPECT_DOUBLE_EQ(Fields(p.GetForm(c.form)).GetAmount(c.formField), 1234.56) << c.field;
        last.ClearAllFields();
        p.FormsToWizardData(false);
        EXPECT_DOUBLE_EQ(last.GetAmount(c.field), 1234.56) << c.field;
        // Removed and added again, the form opens with the page's amount.
        p.RemoveForm(p.GetForm(c.form), true);
        ASSERT_FALSE(p.HasForm(c.form)) << c.field;
        EXPECT_DOUBLE_EQ(Fields(p.GetForm(c.form, true)).GetAmount(c.formField), 1234.56) << c.field;
    }
}

// The dependants page and the medical page show every dependant as the
// record holds it, after whatever changed since the last refresh: the
// record, either page, the pages themselves, the number of slots.
TEST_F(WizardDataTransferTest, ThePagesFollowEveryChangeOfTheDependants) {
    CFieldForm* dependants = &Wizard(WIZARD_DEPENDANT);
    CFieldForm* medical = &Wizard(WIZARD_MEDICAL);
    T1().SetAmount(T1F::DependantMedical, 40, 1);
    auto expectThePagesShowTheRecord = [&](const std::string& when) {
        person().FormsToWizardData(false);
        const _DependantInfoStruct& deps = ret.Dependants();
        for (int k = 0; k < deps.m_count; ++k) {
            const DependantRecord& r = *deps.GetAt(k);
            const std::string at = when + ", slot " + std::to_string(k);
            EXPECT_EQ(dependants->TextRef(WizDependant::FirstName, k), CString(r.firstName)) << at;
            EXPECT_EQ(dependants->TextRef(WizDependant::LastName, k), CString(r.lastName)) << at;
            EXPECT_EQ(dependants->GetDate(WizDependant::BirthDate, k), r.birthDate) << at;
            EXPECT_EQ(dependants->GetInt(WizDependant::Relationship, k), r.relationship) << at;
            EXPECT_EQ(dependants->GetAmount(WizDependant::NetIncome, k), r.netIncome) << at;
            EXPECT_EQ(dependants->GetInt(WizDependant::Infirm, k), r.infirm) << at;
            EXPECT_EQ(dependants->TextRef(WizDependant::Text1, k), r.text1) << at;
            EXPECT_EQ(dependants->TextRef(WizDependant::Text2, k), r.text2) << at;
            EXPECT_EQ(dependants->GetInt(WizDependant::WholeNumber, k), static_cast<LONG>(std::trunc(r.wholeNumber))) << at;
            EXPECT_EQ(dependants->GetInt(WizDependant::Disability, k), r.disability) << at;
            EXPECT_EQ(dependants->GetAmount(WizDependant::CareExpenses, k), r.careExpenses) << at;
            EXPECT_EQ(medical->TextRef(WizMedical::DepFirstName, k), CString(r.firstName)) << at;
            EXPECT_EQ(medical->TextRef(WizMedical::DepLastName, k), CString(r.lastName)) << at;
            EXPECT_EQ(medical->GetDate(WizMedical::DepBirthDate, k), r.birthDate) << at;
            EXPECT_EQ(medical->GetInt(WizMedical::DepRelationship, k), r.relationship) << at;
            EXPECT_EQ(medical->GetAmount(WizMedical::DepMedical, k), T1().GetAmount(T1F::DependantMedical, k)) << at;
        }
    };
    DependantRecord::SetName(ret.Dependants().GetAt(0)->firstName, "Kim");
    ret.Dependants().GetAt(0)->relationship = DEPREL_DAUGHTER;
    expectThePagesShowTheRecord("first refresh");
    expectThePagesShowTheRecord("nothing changed");

    const std::vector<std::pair<const char*, std::function<void(DependantRecord&)>>> recordChanges = {
        {"first name", [](DependantRecord& r) { DependantRecord::SetName(r.firstName, "Robin"); }},
        {"last name", [](DependantRecord& r) { DependantRecord::SetName(r.lastName, "Okafor"); }},
        {"birth date", [](DependantRecord& r) { r.birthDate = COleDateTime(2012, 5, 17, 0, 0, 0); }},
        {"relationship", [](DependantRecord& r) { r.relationship = DEPREL_SON; }},
        {"net income", [](DependantRecord& r) { r.netIncome = 1250.5; }},
        {"infirmity", [](DependantRecord& r) { r.infirm = DEPINFIRM_YES; }},
        {"first text", [](DependantRecord& r) { r.text1 = "lives with us"; }},
        {"second text", [](DependantRecord& r) { r.text2 = "student"; }},
        {"whole number", [](DependantRecord& r) { r.wholeNumber = 3.7; }},
        {"disability", [](DependantRecord& r) { r.disability = DEPDISABILITY_TAXPAYER_CLAIMS; }},
        {"care expenses", [](DependantRecord& r) { r.careExpenses = 4000; }},
    };
    for (const auto& [what, change] : recordChanges) {
        change(*ret.Dependants().GetAt(5));
        expectThePagesShowTheRecord(std::string("record's ") + what + " changed");
    }

    dependants->SetText(WizDependant::FirstName, CString("typed"), 5);
    dependants->SetAmount(WizDependant::CareExpenses, 9, 5);
    expectThePagesShowTheRecord("dependants page typed on");
    medical->SetText(WizMedical::DepLastName, CString("typed"), 0);
    medical->SetInt(WizMedical::DepRelationship, DEPREL_OTHER, 0);
    expectThePagesShowTheRecord("medical page typed on");
    T1().SetAmount(T1F::DependantMedical, 65, 5);
    expectThePagesShowTheRecord("a dependant's medical expenses changed on the T1");

    // Pages made anew hold nothing until the next refresh fills them.
    person().FreeAllData();
    StartTaxpayer(ret, PROV_ON);
    dependants = &Wizard(WIZARD_DEPENDANT);
    medical = &Wizard(WIZARD_MEDICAL);
    expectThePagesShowTheRecord("pages made anew");

    // A smaller record: the rows it no longer covers keep what they showed.
    ret.Dependants().AllocData(3);
    DependantRecord::SetName(ret.Dependants().GetAt(2)->firstName, "Lee");
    expectThePagesShowTheRecord("three slots");
    ret.Dependants().GetAt(1)->netIncome = 10;
    expectThePagesShowTheRecord("three slots, one changed");
}

// A traced refresh writes the dependants' amounts again, changed or not, so
// the trail sees them as it always did.
TEST_F(WizardDataTransferTest, ATracedRefreshWritesTheDependantsAmounts) {
    Wizard(WIZARD_DEPENDANT);
    ret.Dependants().GetAt(4)->netIncome = 321;
    person().FormsToWizardData(false);
    CalcTraceSink sink;
    CalcTraceSink* previous = SetCalcTraceSink(&sink);
    {
        CalcTraceScope scope(0, 5);
        person().FormsToWizardData(false);
    }
    SetCalcTraceSink(previous);
    int netIncomes = 0;
    for (const CalcTraceEntry& e : sink)
        if (e.formType == WIZARD_DEPENDANT && e.field == WizDependant::NetIncome) {
            ++netIncomes;
            EXPECT_EQ(e.value, e.row == 4 ? 321 : 0) << "row " << e.row;
        }
    EXPECT_EQ(netIncomes, _DependantInfoStruct::kMaxSlots);
}

}  // namespace
