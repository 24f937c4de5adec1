#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/fedcalc/Fed2019.h"

using namespace fedcalc;

namespace {

double F(Fed k) { return fed2019(k); }

}  // namespace

TEST(Fed2019Table, EveryRowIsInKeyOrderWithAUniqueNameAndA2019Source) {
    std::set<std::string> names;
    int i = 0;
    for (const Fed2019Row& row : Fed2019Table()) {
        EXPECT_EQ(static_cast<int>(row.key), i++) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
        const std::string source = row.source;
        EXPECT_NE(source.find("2019"), std::string::npos) << row.name << ": " << source;
    }
    EXPECT_EQ(i, static_cast<int>(Fed::Count));
}

// Figures that the CRA prints separately but that follow from others: a typo
// in one of them shows here.
TEST(Fed2019Table, DerivedFiguresAgreeWithTheirParts) {
    EXPECT_NEAR(F(Fed::TaxOnBracket2Base), F(Fed::TaxBracket1Top) * F(Fed::TaxRate1), 0.005);
    EXPECT_NEAR(F(Fed::TaxOnBracket3Base),
                F(Fed::TaxOnBracket2Base) + (F(Fed::TaxBracket2Top) - F(Fed::TaxBracket1Top)) * F(Fed::TaxRate2), 0.01);
    EXPECT_NEAR(F(Fed::TaxOnBracket4Base),
                F(Fed::TaxOnBracket3Base) + (F(Fed::TaxBracket3Top) - F(Fed::TaxBracket2Top)) * F(Fed::TaxRate3), 0.01);
    EXPECT_NEAR(F(Fed::TaxOnBracket5Base),
                F(Fed::TaxOnBracket4Base) + (F(Fed::TaxBracket4Top) - F(Fed::TaxBracket3Top)) * F(Fed::TaxRate4), 0.01);
    // The capital gains deduction limits are half the lifetime exemptions.
    EXPECT_NEAR(F(Fed::CapitalGainsDeductionLimit),
                F(Fed::CapitalGainsExemption2019) * F(Fed::CapitalGainsInclusionRate), 0.005);
    EXPECT_NEAR(F(Fed::CapitalGainsDeductionLimitFarmFish),
                F(Fed::CapitalGainsExemptionFarmFish) * F(Fed::CapitalGainsInclusionRate), 0.005);
    // (57,400 - 3,500) x 5.1% = 2,748.90; x 10.2% = 5,497.80; QPP x 5.55% = 2,991.45
    const double contributory = F(Fed::CppMaxPensionableEarnings) - F(Fed::CppBasicExemption);
    EXPECT_NEAR(F(Fed::CppMaxEmployeeContribution), contributory * F(Fed::CppRate), 0.005);
    EXPECT_NEAR(F(Fed::CppMaxSelfEmployedContribution), contributory * F(Fed::CppSelfEmployedRate), 0.005);
    EXPECT_NEAR(F(Fed::QppMaxEmployeeContribution), contributory * F(Fed::QppRate), 0.005);
    EXPECT_NEAR(F(Fed::CppRate), F(Fed::CppBaseRate) + F(Fed::CppEnhancedRate), 1e-12);
    EXPECT_NEAR(F(Fed::QppRate), F(Fed::QppBaseRate) + F(Fed::CppEnhancedRate), 1e-12);
    // 53,100 x 1.62% = 860.22; x 1.25% = 663.75
    EXPECT_NEAR(F(Fed::EiMaxPremium), F(Fed::EiMaxInsurableEarnings) * F(Fed::EiRate), 0.005);
    EXPECT_NEAR(F(Fed::EiMaxPremiumQuebec), F(Fed::EiMaxInsurableEarnings) * F(Fed::EiRateQuebec), 0.005);
    EXPECT_NEAR(F(Fed::PpipMaxSelfEmployedPremium), F(Fed::PpipMaxInsurableEarnings) * F(Fed::PpipSelfEmployedRate),
                0.005);
    // 66,375 = 1.25 x 53,100 (the EI benefit repayment base)
    EXPECT_DOUBLE_EQ(F(Fed::EiRepaymentThreshold), 1.25 * F(Fed::EiMaxInsurableEarnings));
    // 14,299 = 12,069 + 2,230; 23,906 = 16,766 + 7,140
    EXPECT_DOUBLE_EQ(F(Fed::SpouseAmountBase) + F(Fed::CaregiverAdditionForSpouseOrDependant), 14299.0);
    EXPECT_DOUBLE_EQ(F(Fed::CaregiverIncomeBase), 16766.0 + F(Fed::CaregiverAmountMax));
    // The CWB basic amount ends at 12,820 + 1,355 / 12% = 24,111.67 (single)
    // and 17,025 + 2,335 / 12% = 36,483.33 (family): the supplement's bases.
    EXPECT_NEAR(F(Fed::CwbPhaseOutBaseSingle) + F(Fed::CwbMaxSingle) / F(Fed::CwbPhaseOutRate),
                F(Fed::CwbDisabilityPhaseOutBaseSingle), 1.0);
    EXPECT_NEAR(F(Fed::CwbPhaseOutBaseFamily) + F(Fed::CwbMaxFamily) / F(Fed::CwbPhaseOutRate),
                F(Fed::CwbDisabilityPhaseOutBaseFamily), 1.0);
    // Alberta and Nunavut: each supplement starts to fall where the
    // province's basic amount ends: 13,200 + 1,453 / 12% = 25,308.33;
    // 17,950 + 2,175 / 12% = 36,075; 21,250 + 1,065 / 4% = 47,875;
    // 29,000 + 1,600 / 8% = 49,000.
    EXPECT_NEAR(F(Fed::CwbAbPhaseOutBaseSingle) + F(Fed::CwbAbMaxSingle) / F(Fed::CwbPhaseOutRate),
                F(Fed::CwbAbDisabilityPhaseOutBaseSingle), 1.0);
    EXPECT_NEAR(F(Fed::CwbAbPhaseOutBaseFamily) + F(Fed::CwbAbMaxFamily) / F(Fed::CwbPhaseOutRate),
                F(Fed::CwbAbDisabilityPhaseOutBaseFamily), 1.0);
    EXPECT_NEAR(F(Fed::CwbNuPhaseOutBaseSingle) + F(Fed::CwbNuMaxSingle) / F(Fed::CwbNuPhaseOutRateSingle),
                F(Fed::CwbNuDisabilityPhaseOutBaseSingle), 1.0);
    EXPECT_NEAR(F(Fed::CwbNuPhaseOutBaseFamily) + F(Fed::CwbNuMaxFamily) / F(Fed::CwbNuPhaseOutRateFamily),
                F(Fed::CwbNuDisabilityPhaseOutBaseFamily), 1.0);
    // Quebec: the maximum is reached at working income 10,720 (single, single
    // parent) and 16,584 (couples): 2,400 + 2,279.68 / 27.4%; 2,400 + 1,248 /
    // 15%; 3,600 + 3,557.62 / 27.4%; 3,600 + 1,817.76 / 14%.
    EXPECT_NEAR(F(Fed::CwbQcWorkingIncomeBaseSingle) + F(Fed::CwbQcMaxSingle) / F(Fed::CwbQcPhaseInRate), 10720, 0.5);
    EXPECT_NEAR(F(Fed::CwbQcWorkingIncomeBaseSingle) + F(Fed::CwbQcMaxSingleParent) / F(Fed::CwbQcPhaseInRateSingleParent),
                10720, 0.5);
    EXPECT_NEAR(F(Fed::CwbQcWorkingIncomeBaseCouple) + F(Fed::CwbQcMaxCouple) / F(Fed::CwbQcPhaseInRate), 16584, 0.5);
    EXPECT_NEAR(F(Fed::CwbQcWorkingIncomeBaseCouple) +
                    F(Fed::CwbQcMaxCoupleWithDependant) / F(Fed::CwbQcPhaseInRateCoupleWithDependant),
                16584, 0.5);
    // The donation top rate starts where the 33% bracket starts.
    EXPECT_DOUBLE_EQ(F(Fed::TaxRate5), F(Fed::DonationRateTop));
}
