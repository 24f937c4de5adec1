/*
 * Tests how FillSummaryForm fills a person's summary form (form 93) from their T1 and other forms,
 * and which people IsEligibleForBenefitEstimates accepts. The fixture builds a married couple who
 * share one dependant list, with a fixed clock in the environment. Each test sets T1 lines or
 * other forms, then calls FillSummaryForm for one person or both, and reads the summary back. When
 * both are filled, each call gets the other person as partner, plus a flag that is true for the
 * spouse. The benefit estimate tests check which summary shows the GST/HST credit and CCB
 * estimates, and the amounts, traced in comments.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/CalcEnvironment.h"
#include "calc/SummaryForm.h"
#include "model/BenefitEstimators.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/SummaryFields.h"

namespace {

// ---------------------------------------------------------------- the summary of a person

class SummaryTest : public ::testing::Test {
protected:
    SummaryTest() {
        // Twelve dependant records are allocated up front so that AddChild can index into them
        // directly; env.now fixes the clock so date results can be compared exactly.
        deps.AllocData(12);
        env.now = COleDateTime(2020, 3, 15, 10, 0, 0);
        // Both people start married, born in 1985, in province 9, each with a T1 and a summary
        // form. The summary is created here because FillSummaryForm does not create one; see
        // NothingWithoutASummaryForm.
        for (CIndividualTaxData2004* p : {&taxpayer, &spouse}) {
            p->SetProvinceValue(9);
            T1(*p)->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
            T1(*p)->SetDate(T1F::BirthDate, COleDateTime(1985, 1, 1, 0, 0, 0));
            p->GetForm(93, true);
        }
    }
    // Passing true creates the T1 if it is missing. Summary passes no such flag, so it only
    // returns an existing form 93, and the cast yields null if the form is of another type.
    static TaxData_T1New* T1(CIndividualTaxData2004& p) { return dynamic_cast<TaxData_T1New*>(p.GetForm(1, true)); }
    static CFieldForm* Summary(CIndividualTaxData2004& p) { return dynamic_cast<CFieldForm*>(p.GetForm(93)); }
    // The index must be below the 12 records allocated in the constructor. Because the dependant
    // list is shared, one call gives the child to both spouses.
    void AddChild(int index, int birthYear) {
        DependantRecord& r = *deps.GetAt(index);
        std::strcpy(r.firstName, "Kid");
        r.relationship = DEPREL_SON;
        r.birthDate = COleDateTime(birthYear, 6, 1, 0, 0, 0);
    }
    // Net incomes as the exchange of stage 2 leaves them.
    void SetNetIncomes(double taxpayerIncome, double spouseIncome) {
        T1(taxpayer)->SetAmount(23600, taxpayerIncome);
        T1(spouse)->SetAmount(23600, spouseIncome);
        T1(taxpayer)->SetAmount(T1F::SpouseNetIncome, spouseIncome);
        T1(spouse)->SetAmount(T1F::SpouseNetIncome, taxpayerIncome);
    }
    // The taxpayer is filled first with the spouse flag false, then the spouse with it true, each
    // given the other as partner.
    void FillBoth() {
        FillSummaryForm(taxpayer, &spouse, false, env);
        FillSummaryForm(spouse, &taxpayer, true, env);
    }

    _DependantInfoStruct deps;
    // Both people point at the same dependant list, so a child added once counts for both of them.
    CIndividualTaxData2004 taxpayer{TRUE, &deps};
    CIndividualTaxData2004 spouse{TRUE, &deps};
    FixedCalcEnvironment env;
};

// The summary shows the mailing address as the T1 holds it: the street line
// with its care-of, box and route parts, then the second line on its own.
TEST_F(SummaryTest, MailingAddressKeepsItsSecondLine) {
    T1(taxpayer)->SetText(T1F::Address, "12 Elm Street");
    T1(taxpayer)->SetText(T1F::Address2, "Unit 4");
    FillBoth();
    EXPECT_EQ(Summary(taxpayer)->GetText(T1KSF::AddressExtra), CString("Unit 4"));
    EXPECT_EQ(Summary(spouse)->GetText(T1KSF::AddressExtra), CString());
    T1(taxpayer)->SetText(T1F::Address2, "");
    FillBoth();
    EXPECT_EQ(Summary(taxpayer)->GetText(T1KSF::AddressExtra), CString());
}

// The spouse has the lower net income (20,000 against 50,000), so only the spouse's summary
// carries the estimates and the taxpayer's stays at zero.
TEST_F(SummaryTest, EstimatesGoToTheSpouseWithTheLowerIncomeOnTheFamilyIncome) {
    AddChild(0, 2016);
    SetNetIncomes(50000, 20000);
    FillBoth();
    EXPECT_EQ(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 0);
    EXPECT_EQ(Summary(taxpayer)->GetAmount(T1KSF::CCBEstimate), 0);
    // Family net income 70,000, one child under 6:
    //   GST/HST credit 284 + 284 + 149 = 717 less 5% x (70,000 - 36,976)
    //   = 1,651.20: nothing
    //   CCB 6,496 less 7% x (65,975 - 30,450) = 2,486.75 and 3.2% x
    //   (70,000 - 65,975) = 128.80: 3,880.45
    EXPECT_NEAR(Summary(spouse)->GetAmount(T1KSF::GSTCreditEstimate), 0, 0.001);
    EXPECT_NEAR(Summary(spouse)->GetAmount(T1KSF::CCBEstimate), 3880.45, 0.001);
}

TEST_F(SummaryTest, EqualIncomesShowTheFamilysEstimatesOnceOnTheTaxpayersSummary) {
    AddChild(0, 2016);
    // The two incomes differ by half a cent, which counts as equal. On a tie the estimates go to
    // the taxpayer only, so the family's amounts are not shown twice.
    SetNetIncomes(15000, 15000.005);  // equal within the cent tolerance
    FillBoth();
    // Family net income 30,000.005, below both thresholds: CCB 6,496 for
    // the child under 6; GST/HST credit 284 + 284 + 149 = 717.
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::CCBEstimate), 6496, 0.001);
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 717, 0.001);
    EXPECT_EQ(Summary(spouse)->GetAmount(T1KSF::CCBEstimate), 0);
    EXPECT_EQ(Summary(spouse)->GetAmount(T1KSF::GSTCreditEstimate), 0);
}

TEST_F(SummaryTest, OverrideMovesTheEstimatesToTheHigherIncome) {
    SetNetIncomes(25000, 10000);
    // The override is set on both summaries before filling, which reverses the usual choice: the
    // taxpayer, with the higher income of 25,000, now gets the estimate. With no child, the credit
    // is only the two adult amounts.
    Summary(taxpayer)->SetFlag(T1KSF::OverrideEstimates, true);
    Summary(spouse)->SetFlag(T1KSF::OverrideEstimates, true);
    FillBoth();
    // 284 + 284, family income 35,000 below 36,976: 568.
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 568, 0.001);
    EXPECT_EQ(Summary(spouse)->GetAmount(T1KSF::GSTCreditEstimate), 0);
}

TEST_F(SummaryTest, SingleParentClaimsTheEligibleDependantWithNoFurtherChild) {
    T1(taxpayer)->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    AddChild(0, 2012);
    T1(taxpayer)->SetAmount(23600, 25000);
    // A null partner is passed for a single parent; the child born in 2012 takes the eligible
    // dependant amount that a spouse would otherwise take.
    FillSummaryForm(taxpayer, nullptr, false, env);
    // 284 + 284 for the child claimed as eligible dependant + the single
    // supplement 149 = 717; CCB 5,481 for a child of 7, below 30,450.
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 717, 0.001);
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::CCBEstimate), 5481, 0.001);
}

TEST_F(SummaryTest, SixteenYearOldGetsEstimatesOnlyWithAChild) {
    TaxData_T1New& t1 = *T1(taxpayer);
    t1.SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    t1.SetDate(T1F::BirthDate, COleDateTime(2003, 2, 1, 0, 0, 0));
    t1.SetAmount(23600, 12000);
    // Born in 2003, this person counts as 16 for tax year 2019, so without a child they are not
    // eligible and the filled estimate stays zero.
    EXPECT_FALSE(IsEligibleForBenefitEstimates(taxpayer));
    FillSummaryForm(taxpayer, nullptr, false, env);
    EXPECT_EQ(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 0);
    // A child added afterwards makes the same 16-year-old eligible, so eligibility depends on the
    // dependant list as well as on age.
    AddChild(0, 2019);
    EXPECT_TRUE(IsEligibleForBenefitEstimates(taxpayer));
    FillSummaryForm(taxpayer, nullptr, false, env);
    // A single parent has the whole single supplement, even below its
    // phase-in income (2% x (12,000 - 9,209) would be 55.82):
    // 284 + 284 + 149 = 717.
    EXPECT_NEAR(Summary(taxpayer)->GetAmount(T1KSF::GSTCreditEstimate), 717, 0.001);
}

TEST_F(SummaryTest, AgeTwoBelowNineteenIsTheLimit) {
    T1(taxpayer)->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    // A birth at the very end of 2002 still counts as 17, while one on the first day of 2003
    // counts as 16, so age goes by birth year against the tax year.
    T1(taxpayer)->SetDate(T1F::BirthDate, COleDateTime(2002, 12, 31, 0, 0, 0));  // 17: 17 + 2 = 19
    EXPECT_TRUE(IsEligibleForBenefitEstimates(taxpayer));
    T1(taxpayer)->SetDate(T1F::BirthDate, COleDateTime(2003, 1, 1, 0, 0, 0));  // 16
    EXPECT_FALSE(IsEligibleForBenefitEstimates(taxpayer));
}

TEST_F(SummaryTest, RefundFlagRrspRoomAndAverageRate) {
    TaxData_T1New& t1 = *T1(taxpayer);
    t1.SetAmount(10100, 200000);
    t1.SetAmount(20600, 5000);
    t1.SetAmount(15000, 200000);
    t1.SetAmount(43500, 50000);
    t1.SetAmount(48500, 0);
    FillSummaryForm(taxpayer, nullptr, false, env);
    CFieldForm& s = *Summary(taxpayer);
    EXPECT_EQ(s.GetInt(T1KSF::RefundFlag), 1) << "a balance of exactly 0 is no balance owing";
    EXPECT_EQ(s.GetAmount(T1KSF::RRSPLimitNextYear), 22230);  // min(36000, 27230) - 5000
    EXPECT_EQ(s.GetAmount(T1KSF::AverageRate), 25);
    EXPECT_EQ(s.GetAmount(10100), 200000) << "every T1 line is copied";
    EXPECT_EQ(s.GetText(T1KSF::TaxYear), CString("2019"));

    t1.SetAmount(48500, 0.01);
    FillSummaryForm(taxpayer, nullptr, false, env);
    EXPECT_EQ(s.GetInt(T1KSF::RefundFlag), 0);
}

TEST_F(SummaryTest, ScheduleAndMovingAmountsAndTheirDates) {
    auto* sch3 = dynamic_cast<CFieldForm*>(taxpayer.GetForm(4, true));
    sch3->SetAmount(19700, -1200);
    // Two type-102 forms are inserted. The first leaves 5000 - 3500 = 1500; the second leaves 1000
    // - 1800 = -800, which is dropped rather than netted, so the remainder is 1500.
    auto* t1m = dynamic_cast<CFieldForm*>(taxpayer.InsertForm(102, taxpayer.NewId(), true, 0, false)->form);
    t1m->SetAmount(7, 5000);
    t1m->SetAmount(9, 3500);
    auto* t1mSpent = dynamic_cast<CFieldForm*>(taxpayer.InsertForm(102, taxpayer.NewId(), true, 0, false)->form);
    t1mSpent->SetAmount(7, 1000);
    t1mSpent->SetAmount(9, 1800);
    FillSummaryForm(taxpayer, nullptr, false, env);
    CFieldForm& s = *Summary(taxpayer);
    EXPECT_EQ(s.GetAmount(T1KSF::CapitalLoss), 1200);
    EXPECT_EQ(s.GetAmount(T1KSF::T1MRemainder), 1500) << "a negative remainder adds nothing";
    // With no form 39, the T1A date stays at the zero COleDateTime, 30 December 1899.
    EXPECT_EQ(s.GetDate(T1KSF::T1ADate), COleDateTime(1899, 12, 30, 0, 0, 0));

    // Once form 39 exists with 700 in field 2, the capital loss comes from it instead of from
    // schedule 3, and the T1A date is taken from env.now.
    dynamic_cast<CFieldForm*>(taxpayer.GetForm(39, true))->SetAmount(2, 700);
    FillSummaryForm(taxpayer, nullptr, false, env);
    EXPECT_EQ(s.GetAmount(T1KSF::CapitalLoss), 700);
    EXPECT_EQ(s.GetDate(T1KSF::T1ADate), env.now) << "the date comes from the environment's clock";
}

// Every value of the schedule part names a field of its form of the same
// kind, reaches the summary, and is cleared when its form goes.
TEST_F(SummaryTest, SchedulePartCopiesEachFormsValueAndClearsItWithoutTheForm) {
    const FieldTable& summaryTable = Summary(taxpayer)->GetFieldTable();
    int n = 0;
    for (const T1KSF::ScheduleCopy& copy : T1KSF::kSummaryScheduleCopies) {
        // Each copy entry has its source form created, its source and summary fields checked to
        // exist with the same kind, and a distinct value written from the running counter n, so a
        // copy from the wrong field would show up as a mismatch.
        auto* source = dynamic_cast<CFieldForm*>(taxpayer.GetForm(copy.formType, true));
        ASSERT_NE(source, nullptr) << copy.formType;
        const int from = source->GetFieldTable().IndexOfId(copy.sourceId);
        const int to = summaryTable.IndexOfId(copy.summaryId);
        ASSERT_GE(from, 0) << "form " << copy.formType << " has no field " << copy.sourceId;
        ASSERT_GE(to, 0) << copy.summaryId;
        const FieldKind kind = summaryTable.At(static_cast<size_t>(to)).kind;
        EXPECT_EQ(source->GetFieldTable().At(static_cast<size_t>(from)).kind, kind) << copy.summaryId;
        if (kind == FieldKind::Text)
            source->SetText(copy.sourceId, CString("T") + CString(std::to_string(++n).c_str()));
        else
            source->SetAmount(copy.sourceId, 100.0 + ++n);
    }
    auto* t778 = dynamic_cast<CFieldForm*>(taxpayer.GetForm(13, true));
    // Form 13 field 6 is the net income the spouses are compared on. Part C is copied as the
    // claimant amount only once field 31 is flagged.
    t778->SetAmount(6, 61000.0);  // the net income the spouses are compared on
    t778->SetAmount(81, 2500.0);  // Part C
    FillSummaryForm(taxpayer, nullptr, false, env);
    CFieldForm& s = *Summary(taxpayer);
    n = 0;
    for (const T1KSF::ScheduleCopy& copy : T1KSF::kSummaryScheduleCopies) {
        // Passing false fetches the form created in the first loop without creating another.
        const auto* source = dynamic_cast<CFieldForm*>(taxpayer.GetForm(copy.formType, false));
        if (summaryTable.At(static_cast<size_t>(summaryTable.IndexOfId(copy.summaryId))).kind == FieldKind::Text)
            EXPECT_EQ(s.GetText(copy.summaryId), source->GetText(copy.sourceId)) << copy.summaryId;
        else
            EXPECT_EQ(s.GetAmount(copy.summaryId), source->GetAmount(copy.sourceId)) << copy.summaryId;
    }
    EXPECT_EQ(s.GetAmount(T1KSF::T778Claimant), 0.0) << "not the higher-income spouse's claim";
    t778->SetFlag(31, true);
    FillSummaryForm(taxpayer, nullptr, false, env);
    EXPECT_EQ(s.GetAmount(T1KSF::T778Claimant), 2500.0);

    // Each source form is removed if present, since GetForm with false returns null for a missing
    // form; form 13 is then removed so the claimant amount must also clear.
    for (const T1KSF::ScheduleCopy& copy : T1KSF::kSummaryScheduleCopies)
        if (CTaxData_Form* f = taxpayer.GetForm(copy.formType, false)) taxpayer.RemoveForm(f, true);
    taxpayer.RemoveForm(t778, true);
    FillSummaryForm(taxpayer, nullptr, false, env);
    for (const T1KSF::ScheduleCopy& copy : T1KSF::kSummaryScheduleCopies) {
        if (summaryTable.At(static_cast<size_t>(summaryTable.IndexOfId(copy.summaryId))).kind == FieldKind::Text)
            EXPECT_TRUE(s.GetText(copy.summaryId).IsEmpty()) << copy.summaryId;
        else
            EXPECT_EQ(s.GetAmount(copy.summaryId), 0.0) << copy.summaryId;
    }
    EXPECT_EQ(s.GetAmount(T1KSF::T778Claimant), 0.0);
}

TEST_F(SummaryTest, NothingWithoutASummaryForm) {
    taxpayer.RemoveForm(taxpayer.GetForm(93), true);
    // With form 93 removed, FillSummaryForm neither fails nor recreates it, so HasForm stays
    // false.
    FillSummaryForm(taxpayer, nullptr, false, env);
    EXPECT_FALSE(taxpayer.HasForm(93));
}

}  // namespace
