// The provincial tuition schedule (S11) and spouse transfer schedule (S2)
// on whole returns recalculated through the installed recalculation,
// worked by hand from the 2019 British Columbia forms.
//
// The student has one T4: box 14 $20,000, CPP 841.50 ((20,000 - 3,500) x
// 5.1%) and EI 324.00 (20,000 x 1.62%), no tax deducted.
//   Enhanced CPP deduction (22215) 16,500 x 0.15% = 24.75; line 30800 816.75
//   23600 = 26000 = 20,000 - 24.75 = 19,975.25
//   BC(S11): taxable income 19,975.25 (within the lowest bracket, 40,707)
//     less lines 58040 to 58520 of BC428 (10,682 + 816.75 + 324.00 = 11,822.75)
//     = 8,152.50 the student can use; carried forward 5,000 claimed first,
//     then 3,152.50 of the 6,000 of 2019: line 58560 8,152.50
//   BC428: tax 19,975.25 x 5.06% = 1,010.75; credits 19,975.25 x 5.06% = 1,010.75; 42800 0
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "calc/ReturnChecksInstall.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kBritishColumbia = 2;

class ProvincialSchedulesReturn : public RecalculatedReturnTest {
protected:
    // The student of the file's comment, with 5,000 carried forward and
    // 6,000 of 2019 on the provincial tuition schedule.
    static CFieldForm& MakeStudent(CIndividualTaxData2004& p) {
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1998, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, 20000, 841.50, 324.00, 0);
        CFieldForm& tuition = FormOf(p, TuitionFormOf(kBritishColumbia));
        tuition.SetAmount(ProvTuitionF::CarriedForward, 5000);
        tuition.SetAmount(ProvTuitionF::ThisYear, 6000);
        return tuition;
    }
};

// The student claims only what brings the BC tax to nothing and keeps the
// rest for later years: 11,000 - 8,152.50 = 2,847.50 carried forward.
TEST_F(ProvincialSchedulesReturn, StudentKeepsTheTuitionNotNeededForLaterYears) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, kBritishColumbia);
    CIndividualTaxData2004& student = ret.Taxpayer();
    CFieldForm& tuition = MakeStudent(student);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(student).GetAmount(26000), 19975.25, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::Available), 11000.00, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::CarriedForwardClaimed), 5000.00, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::ThisYearClaimed), 3152.50, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::Claimed), 8152.50, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::Unused), 2847.50, 0.001);
    auto& bc428 = FormOf(student, 41);
    EXPECT_NEAR(bc428.GetLineAmount(58560), 8152.50, 0.001);
    EXPECT_NEAR(bc428.GetLineAmount(58800), 19975.25, 0.001);
    EXPECT_NEAR(T1Of(student).GetAmount(42800), 0.0, 0.001);
}

// A British Columbia couple: the taxpayer the usual employee (T4 box 14
// 60,000.05, CPP and EI at their maxima, 11,000 deducted), the spouse the
// student above, who designates 2,000 of the 2019 tuition to the taxpayer.
//   Student's BC(S11): 6,000 - 3,152.50 claimed = 2,847.50 transferable;
//     2,000 transferred; 847.50 carried forward
//   Taxpayer's BC(S2), from the student's return: tuition 2,000 (59090);
//     the student's taxable income 19,975.25 less their own amounts
//     (10,682 + 816.75 + 324.00 + 8,152.50 = 19,975.25) = 0 (59120);
//     line 58640 = 2,000 - 0 = 2,000
//   Taxpayer's BC428: tax 3,539.11; credits (10,682 + 2,668.05 + 860.22 +
//     2,000) = 16,210.27 x 5.06% = 820.24; 42800 = 2,718.87 (the spouse
//     amount is nil: 10,062 less the student's 19,975.25)
TEST_F(ProvincialSchedulesReturn, CoupleTransfersTheStudentsTuitionThroughScheduleTwo) {
    CTaxDataYear2004 ret;
    StartCouple(ret, kBritishColumbia);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(t);
    AddT4(t, 60000.05, 2748.90, 860.22, 11000);
    t.GetForm(3, true);  // Schedule 2: its provincial pair is added by the calculation
    CFieldForm& tuition = MakeStudent(s);
    tuition.SetAmount(ProvTuitionF::DesignatedToSpouse, 2000);
    RecalculateReturn(ret, -1, nullptr);

    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::Claimed), 8152.50, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::TransferredToSpouse), 2000.00, 0.001);
    EXPECT_NEAR(tuition.GetAmount(ProvTuitionF::Unused), 847.50, 0.001);
    auto* s2 = dynamic_cast<CFieldForm*>(t.GetForm(TransferFormOf(kBritishColumbia)));
    ASSERT_NE(s2, nullptr);
    EXPECT_NEAR(s2->GetAmount(ProvTransferF::Tuition), 2000.00, 0.001);
    EXPECT_NEAR(s2->GetAmount(ProvTransferF::SpouseIncome), 19975.25, 0.001);
    EXPECT_NEAR(s2->GetAmount(ProvTransferF::SpouseOwnAmounts), 19975.25, 0.001);
    EXPECT_NEAR(s2->GetAmount(ProvTransferF::AdjustedTaxableIncome), 0.0, 0.001);
    EXPECT_NEAR(s2->GetAmount(kProvTransferFromSpouse), 2000.00, 0.001);
    EXPECT_NEAR(FormOf(t, 41).GetLineAmount(58640), 2000.00, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(42800), 2718.87, 0.001);
    EXPECT_NEAR(T1Of(s).GetAmount(42800), 0.0, 0.001);
}

}  // namespace

namespace {

constexpr int kNorthwestTerritories = 7;
constexpr int kNT479 = 67;

// A Northwest Territories couple, each with a T4 and nothing deducted: the
// taxpayer earns 10,000, the spouse 5,000 and leaves the family's cost of
// living supplement to the taxpayer. NT479 2019:
//   basic credits (2.6% of the first 12,000): taxpayer 260.00, spouse 130.00
//   taxpayer's supplement: 350 + 350 less both basic credits (the spouse's
//     from the spouse's return, line 62480) = 700 - 390 = 310.00
//   line 47900: taxpayer 570.00, spouse 130.00
TEST_F(ProvincialSchedulesReturn, CoupleSupplementTakesTheSpousesBasicCreditFromTheirReturn) {
    CTaxDataYear2004 ret;
    StartCouple(ret, kNorthwestTerritories);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    for (auto [p, income] : {std::pair{&t, 10000.0}, std::pair{&s, 5000.0}}) {
        T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(*p);
        AddT4(*p, income, 0, 0, 0);
    }
    CFieldForm& own = FormOf(t, kNT479);
    FormOf(s, kNT479).SetFlag(Prov479F::SpouseClaimsSupplement, true);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(own.GetAmount(Prov479F::SpouseLivingCostBasic), 130.00, 0.001);
    EXPECT_NEAR(own.GetAmount(Prov479F::LivingCostSupplement), 310.00, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(47900), 570.00, 0.001);
    EXPECT_NEAR(T1Of(s).GetAmount(47900), 130.00, 0.001);
}

}  // namespace

namespace {

// The usual Nova Scotia employee (owing 2,153.64) who was an eligible
// volunteer firefighter: NS479 2019 line 62400 claims 500, line 47900 500,
// and the balance owing drops to 1,653.64. Without the answer nothing.
TEST_F(ProvincialSchedulesReturn, VolunteerFirefighterAnswerReachesLine47900) {
    for (bool volunteer : {false, true}) {
        SCOPED_TRACE(volunteer);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 6);
        CFieldForm& ns479 = FormOf(p, 85);
        ns479.SetFlag(Prov479F::VolunteerFirefighter, volunteer);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(ns479.GetAmount(Prov479F::AnswerCredits), volunteer ? 500.00 : 0.0, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(47900), volunteer ? 500.00 : 0.0, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(48500), volunteer ? 1653.64 : 2153.64, 0.001);
    }
}

}  // namespace

namespace {

struct AdjustmentCase {
    const char* name;
    int formType;  // T224 173, T225 174
    double entered, applied, l42800;
};

// The usual Ontario employee (42800 3,569.89) with a provincial tax
// adjustment form: the resident's module applies the amount entered to line
// 42800, never below nothing.
constexpr AdjustmentCase kAdjustments[] = {
    {"T225 adds", 174, 100.00, 100.00, 3669.89},
    {"T224 takes off", 173, -69.89, -69.89, 3500.00},
    {"never below nothing", 174, -5000.00, -3569.89, 0.0},
};

TEST_F(ProvincialSchedulesReturn, ProvincialTaxAdjustmentFormsReachLine42800) {
    for (const AdjustmentCase& c : kAdjustments) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 9);
        CFieldForm& adjustment = FormOf(p, c.formType);
        adjustment.SetAmount(1, c.entered);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(adjustment.GetAmount(2), c.applied, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(42800), c.l42800, 0.001);
        EXPECT_NEAR(FormOf(p, 24).GetLineAmount(42800), c.l42800, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(43500), 7140.90 + c.l42800, 0.001);
    }
}

}  // namespace

namespace {

// The ON-BEN application's amounts are the return's own: they survive a
// recalculation and a save and load unchanged.
TEST_F(ProvincialSchedulesReturn, OntarioBenefitApplicationAmountsAreKept) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    CFieldForm& onBen = FormOf(p, kFormOntarioBen);
    onBen.SetAmount(OnBenF::RentPaid, 14400.00);
    onBen.SetAmount(OnBenF::PropertyTaxPaid, 0.00);
    onBen.SetFlag(OnBenF::StudentResidence, true);
    onBen.SetAmount(OnBenF::NonProfitCareHome, 1234.56);
    RecalculateReturn(ret, -1, nullptr);
    CTaxDataYear2004 loaded;
    ASSERT_GE(RoundTrip(ret, loaded), 0);
    auto* again = dynamic_cast<CFieldForm*>(loaded.Taxpayer().GetForm(kFormOntarioBen));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetAmount(OnBenF::RentPaid), 14400.00);
    EXPECT_TRUE(again->GetFlag(OnBenF::StudentResidence));
    EXPECT_EQ(again->GetAmount(OnBenF::NonProfitCareHome), 1234.56);
}

}  // namespace

namespace {

// Amounts only one spouse of a couple may claim: the couple's exchange lets
// one return claim them, so the return's own couple check, which names
// them when both returns claim them, stays silent. Each spouse has a T4 and
// nothing deducted.
//   NS428 2019: both earn 13,000, family income 26,000: the family's
//     low-income reduction is 600 - 5% x (26,000 - 15,000) = 50, on a tax of
//     1,142.70 - 1,009.18 = 133.52; on equal taxes the taxpayer's return
//     claims it. When the spouse earns 11,000 (below the basic amount of
//     11,481, no tax to reduce) the taxpayer claims it too: the spouse
//     amount 11,481 - 11,000 = 481 leaves a tax of 1,142.70 - 11,962 x
//     8.79% (1,051.46) = 91.24, all of it reduced from the family's
//     600 - 5% x 9,000 = 150.
//   NT479 2019: both earn 10,000; the taxpayer's return claims the family's
//     cost of living supplement, whether or not the spouse's says so.
struct FamilyClaimCase {
    const char* name;
    int province;
    int form479;  // 0: none
    double income, spouseIncome;
    bool spouseLeavesIt;
    const char* message;
    bool named;
};

constexpr FamilyClaimCase kFamilyClaims[] = {
    {"NS: equal taxes, one claims the reduction", 6, 0, 13000, 13000, false,
     "NS428: both spouses claim the low-income tax reduction", false},
    {"NS: only the taxpayer claims it", 6, 0, 13000, 11000, false,
     "NS428: both spouses claim the low-income tax reduction", false},
    {"NT: nobody says who claims the supplement", 7, kNT479, 10000, 10000, false,
     "NT479: both spouses claim the cost of living supplement", false},
    {"NT: the spouse leaves it to the taxpayer", 7, kNT479, 10000, 10000, true,
     "NT479: both spouses claim the cost of living supplement", false},
};

TEST_F(ProvincialSchedulesReturn, CoupleCheckNamesAFamilyAmountClaimedTwice) {
    InstallReturnChecks();
    struct Uninstall {
        ~Uninstall() { SetReturnChecks({}); }
    } uninstall;
    for (const FamilyClaimCase& c : kFamilyClaims) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartCouple(ret, c.province);
        CIndividualTaxData2004& t = ret.Taxpayer();
        CIndividualTaxData2004& s = ret.Spouse();
        for (auto [p, income] : {std::pair{&t, c.income}, std::pair{&s, c.spouseIncome}}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
            AddT4(*p, income, 0, 0, 0);
            if (c.form479)
                FormOf(*p, c.form479);
        }
        if (c.spouseLeavesIt)
            FormOf(s, c.form479).SetFlag(Prov479F::SpouseClaimsSupplement, true);
        RecalculateReturn(ret, -1, nullptr);
        if (c.province == 6) {
            double reduction = 0;
            ASSERT_TRUE(t.GetProvsTaxMgr().GetProvincialAmount(kProvAmtTaxReduction, &reduction));
            EXPECT_NEAR(reduction, c.spouseIncome == c.income ? 50.00 : 91.24, 0.001);
        }
        for (bool spouseFirst : {false, true})
            EXPECT_EQ(CoupleCheckNames(ret, spouseFirst, c.message), c.named) << "spouse first: " << spouseFirst;
    }
}

}  // namespace
