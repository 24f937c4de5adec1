#include <gtest/gtest.h>

#include "calc/PersonCalcSupport.h"
#include "calc/tests/TestPerson.h"
#include "platform/forms/T1CalcFields.h"

namespace {

class PersonCalcSupportTest : public ::testing::Test {
protected:
    PersonCalcSupportTest() {
        t1 = person.Add<TaxData_T1New>(1);
        t1->SetDate(T1F::BirthDate, COleDateTime(1960, 3, 1, 0, 0, 0));
        t1->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    }
    CFieldForm* T4(int province, double box14, double box16, double box17, double box26) {
        CFieldForm* slip = person.AddSlip(1);
        slip->SetInt(10, province);
        slip->SetLineAmount(14, box14);
        slip->SetLineAmount(16, box16);
        slip->SetLineAmount(17, box17);
        slip->SetLineAmount(26, box26);
        return slip;
    }

    CallLog log;
    TestPerson person{log};
    PersonCalcSupport support{person};
    TaxData_T1New* t1 = nullptr;
};

TEST_F(PersonCalcSupportTest, PensionableEarningsFromTheT4Slips) {
    T4(9, 60000, 2748.90, 0, 60000);    // Ontario: capped at 57400
    T4(11, 70000, 2748.90, 0, 70000);   // Quebec employer with CPP: capped too
    T4(11, 30000, 0, 1600, 30000);      // QPP: counts for Quebec only
    T4(1, 20000, 0, 0, 0)->SetInt(4, 1);  // exempt, no election
    EXPECT_DOUBLE_EQ(support.GetCPPPensionableEarnings(), 57400 + 57400);
    EXPECT_DOUBLE_EQ(support.GetQuebecQPPEarnings(57400), 30000);
    EXPECT_DOUBLE_EQ(support.GetQuebecQPPEarnings(20000), 20000);
}

TEST_F(PersonCalcSupportTest, ForeignTaxAdjustmentSumsEveryT2209) {
    // The T2209's own arithmetic is tested with the form; here its result
    // field is set by hand and the method bodies are skipped.
    RecordingFormCalls calls(log, false);
    PersonCalcSupport support(person, calls);
    t1->SetAmount(T1F::ForeignTaxAdjustment, 999);
    person.Add(35)->SetAmount(65, 12.5);  // the tax above 15% of the property income
    person.Add(35)->SetAmount(65, 7.25);
    support.AdjustForeignTax15Percent();
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1F::ForeignTaxAdjustment), 19.75);
    std::vector<CTaxData_Form*> forms;
    support.GetForeignTaxForms(forms);
    EXPECT_EQ(forms.size(), 2u);
}

TEST_F(PersonCalcSupportTest, SelfEmploymentNetIncomeCountsOnlyPositiveStatements) {
    person.Add(125)->SetAmount(9946, 1000);
    person.Add(131)->SetAmount(9946, -200);
    person.Add(21)->SetAmount(9946, 500);
    person.Add(15)->SetAmount(9946, 0.008);
    person.Add(51)->SetAmount(9946, 300);
    person.Add(12)->SetAmount(9946, 4000);  // rental income is not self-employment
    EXPECT_DOUBLE_EQ(support.GetSelfEmploymentNetIncome(), 1800);
    t1->SetAmount(13500, 1000);
    t1->SetAmount(14100, -50);
    EXPECT_DOUBLE_EQ(support.GetSelfEmploymentIncomeBeyondT1(1800), 800);
    // Child care earned income reads the T1's lines, not the statements:
    // line 13500's 1,000 counts, line 14100's loss does not.
    EXPECT_DOUBLE_EQ(support.GetChildCareEarnedIncome(), 1000);
    EXPECT_DOUBLE_EQ(support.GetChildCareOtherEarnedIncome(), 0) << "no T778";
}

TEST_F(PersonCalcSupportTest, CWBFiguresComeFromTheT1) {
    t1->SetAmount(10100, 2000);
    t1->SetAmount(23600, 15000);
    t1->SetAmount(11700, 1000);
    person.Add(125)->SetAmount(9946, 1000);
    const calc::CWBPerson p = support.GetCWBPerson();
    EXPECT_DOUBLE_EQ(p.workingIncome, 3000);
    EXPECT_DOUBLE_EQ(p.adjustedNetIncome, 14000);
    EXPECT_EQ(p.province, 9);
    EXPECT_TRUE(support.CheckCWBThresholds());

    t1->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
    t1->SetAmount(T1F::SpouseNetIncome, 30000);
    EXPECT_FALSE(support.CheckCWBThresholds()) << "family adjusted net income 44000";

    t1->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    CallLog otherLog;
    TestPerson spouse(otherLog);
    auto* spouseT1 = spouse.Add<TaxData_T1New>(1);
    spouseT1->SetAmount(23600, 1000);
    PersonCalcSupport spouseSupport(spouse);
    EXPECT_TRUE(IsFamilyEligibleForCWB(support, &spouseSupport));
    spouse.Add(119);  // the spouse already claims Schedule 6
    EXPECT_FALSE(IsFamilyEligibleForCWB(support, &spouseSupport));
    EXPECT_TRUE(IsFamilyEligibleForCWB(support, nullptr));
}

TEST_F(PersonCalcSupportTest, PensionSplitAfterTaxCapsThePensionAmount) {
    RecordingFormCalls calls(log, false);  // T1032 results are set by hand below
    PersonCalcSupport support(person, calls);
    auto* t1032 = person.Add(118);
    t1032->SetInt(1, 0);
    t1032->SetAmount(8, 3500);
    t1032->SetAmount(7, 800);
    t1->SetAmount(21000, 5000);  // the split deducted before it is taxed
    support.ApplyPensionSplitAmounts();
    EXPECT_DOUBLE_EQ(t1->GetAmount(31400), 2000);
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1F::TransferredTax), -800);

    t1032->SetInt(1, 1);
    t1032->SetAmount(9, 1500);
    t1->SetAmount(11600, 5000);  // the split reported
    support.ApplyPensionSplitAmounts();
    EXPECT_DOUBLE_EQ(t1->GetAmount(31400), 1500);
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1F::TransferredTax), 800);

    person.RemoveForm(t1032, false);
    t1->SetAmount(21000, 10);
    support.ApplyPensionSplitAmounts();
    EXPECT_DOUBLE_EQ(t1->GetAmount(21000), 0);
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1F::TransferredTax), 0);
}

TEST_F(PersonCalcSupportTest, BusinessIncomeByProvinceFillsTheT2203) {
    auto* t2203 = person.Add(156);
    auto* business = person.Add(125);
    business->SetText(60, "M5V 2T6");
    business->SetAmount(9946, 10000);
    t1->SetAmount(23600, 52000);
    t1->SetAmount(13500, 10000);
    t1->SetAmount(T1F::OtherNetIncome, 700);
    support.AllocateBusinessIncomeByProvince();
    EXPECT_DOUBLE_EQ(t2203->GetAmount(1), 52000);
    EXPECT_DOUBLE_EQ(t2203->GetAmount(60), 10700);
}

TEST_F(PersonCalcSupportTest, CreditsAllUsedAsksTheProvincesOnlyAfterTheT1) {
    person.provincesCreditsAllUsed = false;
    const bool federal = t1->IsNonRefTaxCreditAllUsed();
    EXPECT_FALSE(support.IsNonRefTaxCreditAllUsed());
    const bool asked = !log.Entries().empty();
    EXPECT_EQ(asked, federal) << "the provinces are asked only when the T1 has used its credits";
}

TEST_F(PersonCalcSupportTest, MaritalStatusAndDependants) {
    support.SetMaritalStatus(MARITAL_COMMON_LAW);
    EXPECT_EQ(support.GetMaritalStatus(), MARITAL_COMMON_LAW);
    EXPECT_TRUE(support.HasSpouseOrWidowed());
    support.SetMaritalStatus(MARITAL_DIVORCED);
    EXPECT_FALSE(support.HasSpouseOrWidowed());
    DependantRecord* child = person.m_deps.GetAt(0);
    child->relationship = DEPREL_SON;
    child->birthDate = COleDateTime(2010, 1, 1, 0, 0, 0);
    DependantRecord::SetName(child->firstName, "Kid");
    EXPECT_EQ(support.GetDependantCount0To18(), 1);
}

}  // namespace

namespace {

TEST_F(PersonCalcSupportTest, MinimumTaxMarkersGoToTheT691OrElseTheT1) {
    t1->SetAmount(12700, 500);    // taxable capital gains
    t1->SetAmount(12600, -300);   // rental loss
    support.SetMinimumTaxMarkers();
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1C::MinTaxMarker1), 1.0);
    EXPECT_DOUBLE_EQ(t1->GetAmount(T1C::MinTaxMarker2), 1.0);

    auto* t691 = person.Add(31);
    t691->SetAmount(60, 2.0);     // already marked: stays
    t1->SetAmount(25400, 1000);   // capital gains deduction
    support.SetMinimumTaxMarkers();
    EXPECT_DOUBLE_EQ(t691->GetAmount(60), 2.0);
    EXPECT_DOUBLE_EQ(t691->GetAmount(61), 1.0);
    EXPECT_DOUBLE_EQ(t691->GetAmount(62), 1.0);
}

TEST_F(PersonCalcSupportTest, ProvincialForeignTaxInputsTakeTheMinimumTaxWhenThereIsOne) {
    auto* t2209 = person.Add(35);
    t2209->SetAmount(2, 1000);
    t2209->SetAmount(3, 150);
    t2209->SetAmount(5, 140);
    support.PrepareProvincialForeignTaxCredits();
    EXPECT_DOUBLE_EQ(t2209->GetAmount(6), 1000);
    EXPECT_DOUBLE_EQ(t2209->GetAmount(7), 150);
    EXPECT_DOUBLE_EQ(t2209->GetAmount(8), 140);
    EXPECT_DOUBLE_EQ(t2209->GetAmount(60), 140);
    person.Add(31)->SetAmount(3, 90);
    support.PrepareProvincialForeignTaxCredits();
    EXPECT_DOUBLE_EQ(t2209->GetAmount(60), 90);
}

}  // namespace

namespace {

TEST_F(PersonCalcSupportTest, ForeignTaxCreditsGetTheNetIncomeBaseAndFederalTax) {
    auto* t2209 = person.Add(35);
    t1->SetAmount(23600, 80000);
    t1->SetAmount(25300, 3000);  // net capital losses of other years
    t1->SetAmount(24400, 1000);
    t1->SetAmount(42900, 9000);
    t2209->SetAmount(2, 1000);
    t2209->SetAmount(3, 100);
    support.CalculateForeignTaxCredits();
    EXPECT_DOUBLE_EQ(t2209->GetAmount(20), 76000);
    EXPECT_DOUBLE_EQ(t2209->GetAmount(21), 9000);
    // Foreign non-business income 1,000 with 100 of tax paid (below 15%):
    // the credit is the lesser of 100 and 9,000 x 1,000 / 76,000 = 118.42.
    EXPECT_NEAR(t2209->GetAmount(5), 100, 0.001);
    EXPECT_NEAR(t1->GetAmount(40500), 100, 0.001);
}

}  // namespace
