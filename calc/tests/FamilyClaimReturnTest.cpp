// What a couple claims once for the family, on whole couple's returns
// recalculated through the installed recalculation: which spouse's return
// claims it, and the part of the low-income reduction the claimant cannot
// use passing to the other. Each spouse was born in 1980 and has one T4
// with nothing deducted, so net and taxable income are the T4's box 14.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/ReturnChecksInstall.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kManitoba = 3, kNovaScotia = 6, kNorthwestTerritories = 7, kOntario = 9, kPrinceEdwardIsland = 10;
constexpr int kMB479 = 87, kNS428 = 70, kNT479 = 67, kON428 = 24, kPE428 = 78;

class FamilyClaimReturn : public RecalculatedReturnTest {
protected:
    // A couple of the province earning the two amounts, recalculated once.
    void Earn(CTaxDataYear2004& ret, int province, double taxpayerIncome, double spouseIncome) {
        StartCouple(ret, province);
        for (auto [p, income] : {std::pair{&ret.Taxpayer(), taxpayerIncome}, std::pair{&ret.Spouse(), spouseIncome}}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
            AddT4(*p, income, 0, 0, 0);
        }
    }
    static void AddChild(CTaxDataYear2004& ret, int slot, int birthYear) {
        DependantRecord& child = *ret.Dependants().GetAt(slot);
        DependantRecord::SetName(child.firstName, slot == 0 ? "Ada" : "Ben");
        DependantRecord::SetName(child.lastName, "Payer");
        child.relationship = DEPREL_DAUGHTER;
        child.birthDate = COleDateTime(birthYear, 3, 1, 0, 0, 0);
    }
};

// PE428 2019, Part C. Tax before the reduction: 9.8% of the income less
// 9,160 x 9.8% = 897.68 (no spouse amount: each earns more than 8,558).
// The family's reduction: 350 + 350 less 5% of the family income over
// 17,000. The taxpayer's tax is the higher, so the taxpayer claims it; the
// spouse claims the part the taxpayer does not need, before any reduction
// of their own.
//   taxpayer 13,000: 1,274.00 - 897.68 = 376.32
//   spouse 10,473.40: 1,026.39 - 897.68 = 128.71; reduction 700 - 323.67 =
//     376.33: 0.01 unused, the spouse owes 128.70
//   spouse 10,473.60: 128.73; reduction 376.32, all used: 128.73
//   spouse 10,473.80: 128.75; reduction 376.31: the taxpayer owes 0.01
//   taxpayer 12,000 (278.32), spouse 11,000 (180.32): reduction 700 - 300 =
//     400; 121.68 unused, the spouse owes 58.64
//   taxpayer 12,000, spouse 9,500 (33.32): reduction 475, 196.68 unused, of
//     which the spouse needs only 33.32
struct UnusedReductionCase {
    double taxpayerIncome, spouseIncome;
    double taxpayerTax, unused, spouseTax;
};

constexpr UnusedReductionCase kUnusedReduction[] = {
    {13000, 10473.40, 0.00, 0.01, 128.70},
    {13000, 10473.60, 0.00, 0.00, 128.73},
    {13000, 10473.80, 0.01, 0.00, 128.75},
    {12000, 11000.00, 0.00, 121.68, 58.64},
    {12000, 9500.00, 0.00, 196.68, 0.00},
};

TEST_F(FamilyClaimReturn, PrinceEdwardIslandSpouseClaimsTheReductionTheClaimantLeavesUnused) {
    for (const UnusedReductionCase& c : kUnusedReduction) {
        for (bool spouseCurrent : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.taxpayerIncome << " / " << c.spouseIncome << ", spouse current "
                                            << spouseCurrent);
            CTaxDataYear2004 ret;
            Earn(ret, kPrinceEdwardIsland, c.taxpayerIncome, c.spouseIncome);
            ret.SetSpouseCurrent(spouseCurrent);
            RecalculateReturn(ret, -1, nullptr);
            CFieldForm& claimant = FormOf(ret.Taxpayer(), kPE428);
            CFieldForm& other = FormOf(ret.Spouse(), kPE428);
            EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), c.taxpayerTax, 0.001);
            EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(42800), c.spouseTax, 0.001);
            EXPECT_NEAR(claimant.GetAmount(Prov428F::UnusedReduction), c.unused, 0.001);
            EXPECT_NEAR(other.GetAmount(Prov428F::SpouseUnusedReduction), c.unused, 0.001);
            EXPECT_NEAR(other.GetAmount(Prov428F::TaxReduction), 0.0, 0.001);
            EXPECT_NEAR(other.GetLineAmount(42800), c.spouseTax, 0.001);
        }
    }
}

// The preparer's answer is kept in the couple's file: the taxpayer's PE428
// says the spouse claims the reduction. Opened and recalculated by the
// return itself: the spouse (11,000, tax 180.32) claims the family's 400 and
// leaves 219.68, which brings the taxpayer's 278.32 down to 58.64.
TEST_F(FamilyClaimReturn, AnswerKeptInTheFileDecidesAfterOpening) {
    InstallRecalculation();
    CTaxDataYear2004 ret;
    Earn(ret, kPrinceEdwardIsland, 12000, 11000);
    FormOf(ret.Taxpayer(), kPE428).SetFlag(Prov428F::SpouseClaimsReduction, true);
    CTaxDataYear2004 opened;
    ASSERT_GE(RoundTrip(ret, opened), 0);
    opened.Recalculate(-1, nullptr);
    EXPECT_NEAR(T1Of(opened.Spouse()).GetAmount(42800), 0.00, 0.001);
    EXPECT_NEAR(FormOf(opened.Spouse(), kPE428).GetAmount(Prov428F::UnusedReduction), 219.68, 0.001);
    EXPECT_NEAR(FormOf(opened.Taxpayer(), kPE428).GetAmount(Prov428F::SpouseUnusedReduction), 219.68, 0.001);
    EXPECT_NEAR(T1Of(opened.Taxpayer()).GetAmount(42800), 58.64, 0.001);
}

// NS428 2019, Part C: the family's reduction is claimed once, and nothing
// of it passes. Tax before it: 8.79% of the income less 11,481 x 8.79% =
// 1,009.18; taxpayer 12,000: 45.62, spouse 13,000: 133.52. Family income
// 25,000: 600 - 5% x 10,000 = 100.
//   the spouse's tax is the higher: the spouse claims it and owes 33.52
//   the spouse's return says the taxpayer claims it: the taxpayer owes 0
//   equal incomes of 13,000 (reduction 50): the taxpayer's return claims it
struct NovaScotiaCase {
    const char* name;
    double taxpayerIncome, spouseIncome;
    bool spouseLeavesIt;
    double taxpayerTax, spouseTax;
};

constexpr NovaScotiaCase kNovaScotiaClaims[] = {
    {"the higher tax claims it", 12000, 13000, false, 45.62, 33.52},
    {"the spouse leaves it to the taxpayer", 12000, 13000, true, 0.00, 133.52},
    {"equal: the taxpayer claims it", 13000, 13000, false, 83.52, 133.52},
};

TEST_F(FamilyClaimReturn, NovaScotiaReductionIsClaimedOnOneReturn) {
    for (const NovaScotiaCase& c : kNovaScotiaClaims) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        Earn(ret, kNovaScotia, c.taxpayerIncome, c.spouseIncome);
        if (c.spouseLeavesIt)
            FormOf(ret.Spouse(), kNS428).SetFlag(Prov428F::SpouseClaimsReduction, true);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), c.taxpayerTax, 0.001);
        EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(42800), c.spouseTax, 0.001);
    }
}

// A decision of the couple's exchange is forgotten once the spouse's return
// is no longer in the province: the taxpayer's return (12,000, with a spouse
// of 13,000 who claimed the reduction) claims its own again: 45.62 less the
// whole 45.62 of the family's 100.
TEST_F(FamilyClaimReturn, SpouseMovingAwayGivesTheReductionBack) {
    CTaxDataYear2004 ret;
    Earn(ret, kNovaScotia, 12000, 13000);
    RecalculateReturn(ret, -1, nullptr);
    ASSERT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), 45.62, 0.001);
    ret.Spouse().SetProvince(kNovaScotia, 4);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(FormOf(ret.Taxpayer(), kNS428).GetAmount(Prov428F::TaxReduction), 45.62, 0.001);
    EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), 0.0, 0.001);
}

// ON428 2019, Part C, two children under 18: only the spouse with the
// higher net income claims them (lines 60969 and 60970). At 20,000 each the
// tax is 1,010.00 - 534.39 = 475.61; with the children the reduction is
// 2 x (244 + 2 x 452) - 475.61, at most the tax (475.61); without them
// 488 - 475.61 = 12.39. A cent of net income decides; on equal incomes the
// taxpayer's return claims them.
//   taxpayer 50,000: tax 2,774.85 - 534.39 = 2,240.46, reduction 2,296 -
//     2,240.46 = 55.54; spouse 20,000 keeps only the basic 12.39 and owes
//     463.22 (no LIFT credit: family income 70,000)
struct OntarioCase {
    double taxpayerIncome, spouseIncome;
    double taxpayerReduction, spouseReduction;
};

constexpr OntarioCase kOntarioDependants[] = {
    {20000.01, 20000.00, 475.61, 12.39},
    {20000.00, 20000.00, 475.61, 12.39},
    {19999.99, 20000.00, 12.39, 475.61},
    {50000.00, 20000.00, 55.54, 12.39},
};

TEST_F(FamilyClaimReturn, OntarioDependantsGoWithTheHigherNetIncome) {
    for (const OntarioCase& c : kOntarioDependants) {
        SCOPED_TRACE(testing::Message() << c.taxpayerIncome << " / " << c.spouseIncome);
        CTaxDataYear2004 ret;
        Earn(ret, kOntario, c.taxpayerIncome, c.spouseIncome);
        AddChild(ret, 0, 2010);
        AddChild(ret, 1, 2012);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(FormOf(ret.Taxpayer(), kON428).GetAmount(Prov428F::TaxReduction), c.taxpayerReduction, 0.001);
        EXPECT_NEAR(FormOf(ret.Spouse(), kON428).GetAmount(Prov428F::TaxReduction), c.spouseReduction, 0.001);
    }
    CTaxDataYear2004 ret;
    Earn(ret, kOntario, 50000, 20000);
    AddChild(ret, 0, 2010);
    AddChild(ret, 1, 2012);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(42800), 463.22, 0.001);
}

// MB479 2019, personal tax credit: one return claims it for the family,
// the basic credit for self (195) and for the spouse (195), less 1% of the
// family income (taxpayer 20,000 + spouse 10,000): 390 - 300 = 90 on one
// line 47900. The taxpayer's return claims it unless it says the spouse's
// return does.
TEST_F(FamilyClaimReturn, ManitobaPersonalTaxCreditIsClaimedOnce) {
    for (bool taxpayerLeavesIt : {false, true}) {
        SCOPED_TRACE(taxpayerLeavesIt);
        CTaxDataYear2004 ret;
        Earn(ret, kManitoba, 20000, 10000);
        FormOf(ret.Taxpayer(), kMB479).SetFlag(Prov479F::SpouseClaimsPersonalCredit, taxpayerLeavesIt);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(47900), taxpayerLeavesIt ? 0.0 : 90.00, 0.001);
        EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(47900), taxpayerLeavesIt ? 90.00 : 0.0, 0.001);
        EXPECT_NEAR(FormOf(ret.Taxpayer(), kMB479).GetAmount(Prov479F::PersonalCredit), taxpayerLeavesIt ? 0.0 : 90.00,
                    0.001);
    }
}

// NT479 2019: both earn 10,000 (basic credits 260 each) and neither return
// says who claims the supplement: the taxpayer's return claims it, 700 less
// both basic credits = 180 (line 47900 440); the spouse's has its basic
// credit only.
TEST_F(FamilyClaimReturn, NorthwestTerritoriesSupplementIsClaimedOnce) {
    CTaxDataYear2004 ret;
    Earn(ret, kNorthwestTerritories, 10000, 10000);
    CFieldForm& own = FormOf(ret.Taxpayer(), kNT479);
    CFieldForm& theirs = FormOf(ret.Spouse(), kNT479);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(own.GetAmount(Prov479F::LivingCostSupplement), 180.00, 0.001);
    EXPECT_NEAR(theirs.GetAmount(Prov479F::LivingCostSupplement), 0.0, 0.001);
    EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(47900), 440.00, 0.001);
    EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(47900), 260.00, 0.001);
}

// The couple check stays silent when the exchange settled who claims, and
// names a family amount neither return claims because each says the other
// does. PE428 at 10,000 each: tax 980.00 - 897.68 = 82.32; the family's
// reduction 700 - 5% x 3,000 = 550 wipes out the claimant's tax and the
// 467.68 left over the other's; when each leaves it to the other, nobody's
// tax is reduced.
struct CoupleCheckCase {
    const char* name;
    int province;
    int form;       // where the answer is
    DWORD answer;   // "the spouse claims it"
    bool taxpayerLeaves, spouseLeaves;
    const char* message;
    bool named;
    double tax;  // each spouse's line 42800 (-1: not looked at)
};

constexpr CoupleCheckCase kCoupleChecks[] = {
    {"NS, nobody answered", kNovaScotia, kNS428, Prov428F::SpouseClaimsReduction, false, false,
     "NS428: both spouses claim", false, -1},
    {"NS, each leaves it to the other", kNovaScotia, kNS428, Prov428F::SpouseClaimsReduction, true, true,
     "NS428: each spouse's return says the other claims the low-income tax reduction", true, -1},
    {"PE, each leaves it to the other", kPrinceEdwardIsland, kPE428, Prov428F::SpouseClaimsReduction, true, true,
     "PE428: each spouse's return says the other claims the low-income tax reduction", true, 82.32},
    {"PE, the spouse leaves it", kPrinceEdwardIsland, kPE428, Prov428F::SpouseClaimsReduction, false, true,
     "PE428: each spouse's return says", false, 0.00},
    {"MB, nobody answered", kManitoba, kMB479, Prov479F::SpouseClaimsPersonalCredit, false, false,
     "MB479: both spouses claim the personal tax credit", false, -1},
    {"MB, each leaves it to the other", kManitoba, kMB479, Prov479F::SpouseClaimsPersonalCredit, true, true,
     "MB479: each spouse's return says the other claims the personal tax credit", true, -1},
    {"NT, nobody answered", kNorthwestTerritories, kNT479, Prov479F::SpouseClaimsSupplement, false, false,
     "NT479: both spouses claim the cost of living supplement", false, -1},
    {"NT, each leaves it to the other", kNorthwestTerritories, kNT479, Prov479F::SpouseClaimsSupplement, true, true,
     "NT479: each spouse's return says the other claims the cost of living supplement", true, -1},
};

TEST_F(FamilyClaimReturn, CoupleCheckNamesAFamilyAmountNobodyClaims) {
    InstallReturnChecks();
    struct Uninstall {
        ~Uninstall() { SetReturnChecks({}); }
    } uninstall;
    for (const CoupleCheckCase& c : kCoupleChecks) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        Earn(ret, c.province, 10000, 10000);
        FormOf(ret.Taxpayer(), c.form).SetFlag(c.answer, c.taxpayerLeaves);
        FormOf(ret.Spouse(), c.form).SetFlag(c.answer, c.spouseLeaves);
        RecalculateReturn(ret, -1, nullptr);
        for (bool spouseFirst : {false, true})
            EXPECT_EQ(CoupleCheckNames(ret, spouseFirst, c.message), c.named) << "spouse first: " << spouseFirst;
        if (c.tax >= 0) {
            EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), c.tax, 0.001);
            EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(42800), c.tax, 0.001);
        }
    }
}

// Schedule 14 (2019): the climate action incentive is claimed once for the
// family, for the claimant, an eligible spouse and every qualified
// dependant -- a dependant under 19 at the end of the year (born in 2001 or
// later) who lives with the family, as the dependants page lists them. A
// single parent's first child takes the spouse's amount. Each case types
// the dependants on the dependants page only; the return whose Schedule 14
// claims the incentive shows line 44900.
//   Ontario couple, child born 2012: 224 + 112 (spouse) + 56 = 392, the
//     same whichever spouse claims it or is current
//   Ontario single parent, children born 2012, 2001 (18) and 2000 (19, not
//     qualified), a mother born 1950 (not qualified): 224 + 112 (first
//     child) + 56 (second) = 392
//   Alberta single parent outside a census metropolitan area, a son born in
//     2019: (444 + 222) x 110% = 732.60
//   Saskatchewan couple, no dependants: 405 + 202 = 607
struct IncentiveCase {
    const char* name;
    int province;
    bool couple, spouseClaims, spouseCurrent, rural;
    std::vector<std::pair<int, int>> dependants;  // (relationship, birth year)
    double l44900;
};

TEST_F(FamilyClaimReturn, ClimateActionIncentiveCountsTheFamilysQualifiedDependants) {
    const IncentiveCase cases[] = {
        {"Ontario couple, taxpayer claims", kOntario, true, false, false, false, {{DEPREL_SON, 2012}}, 392.00},
        {"Ontario couple, spouse claims", kOntario, true, true, false, false, {{DEPREL_SON, 2012}}, 392.00},
        {"Ontario couple, spouse current", kOntario, true, false, true, false, {{DEPREL_SON, 2012}}, 392.00},
        {"Ontario single parent",
         kOntario,
         false,
         false,
         false,
         false,
         {{DEPREL_DAUGHTER, 2012}, {DEPREL_SON, 2001}, {DEPREL_SON, 2000}, {DEPREL_PARENT, 1950}},
         392.00},
        {"Alberta rural single parent", 1, false, false, false, true, {{DEPREL_SON, 2019}}, 732.60},
        {"Saskatchewan couple without dependants", 12, true, false, false, false, {}, 607.00},
    };
    for (const IncentiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        if (c.couple) {
            Earn(ret, c.province, 50000, 20000);
        } else {
            StartTaxpayer(ret, c.province);
            T1Of(ret.Taxpayer()).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(ret.Taxpayer());
            AddT4(ret.Taxpayer(), 50000, 0, 0, 0);
        }
        for (size_t slot = 0; slot < c.dependants.size(); ++slot) {
            DependantRecord& d = *ret.Dependants().GetAt(static_cast<int>(slot));
            DependantRecord::SetName(d.firstName, "Kim");
            DependantRecord::SetName(d.lastName, "Payer");
            d.relationship = c.dependants[slot].first;
            d.birthDate = COleDateTime(c.dependants[slot].second, 3, 1, 0, 0, 0);
        }
        CIndividualTaxData2004& claimant = c.spouseClaims ? ret.Spouse() : ret.Taxpayer();
        FormOf(claimant, kFormSch14).SetFlag(1, c.rural);
        ret.SetSpouseCurrent(c.spouseCurrent);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(claimant).GetAmount(44900), c.l44900, 0.001);
        if (c.couple) {
            CIndividualTaxData2004& other = c.spouseClaims ? ret.Taxpayer() : ret.Spouse();
            EXPECT_NEAR(T1Of(other).GetAmount(44900), 0.0, 0.001);
        }
    }
}

}  // namespace
