#include <gtest/gtest.h>

#include "platform/fedcalc/T1Return.h"

using namespace fedcalc;

TEST(T1Return, TotalNetAndTaxableIncome) {
    T1TotalIncomeInput income;
    income.l10100 = 50000;
    income.l12100 = 100;
    income.l13500 = -2000;
    income.l14500 = 1000;
    T1TotalIncome total = CalculateTotalIncome(income);
    EXPECT_NEAR(total.l14700, 1000, 0.001);
    EXPECT_NEAR(total.l15000, 49100, 0.001) << "a business loss reduces total income";

    T1NetIncomeInput deductions;
    deductions.l15000 = total.l15000;
    deductions.l20800 = 5000;
    deductions.l21200 = 600;
    T1NetIncome net = CalculateNetIncomeBeforeAdjustments(deductions);
    EXPECT_NEAR(net.l23300, 5600, 0.001);
    EXPECT_NEAR(net.l23400, 43500, 0.001);
    deductions.l20800 = 60000;
    EXPECT_EQ(CalculateNetIncomeBeforeAdjustments(deductions).l23400, 0) << "never negative";

    T1TaxableIncomeInput taxable;
    taxable.l23600 = 43500;
    taxable.l25000 = OtherPaymentsDeduction25000(0, 1000, 0);
    EXPECT_NEAR(CalculateTaxableIncome(taxable).l26000, 42500, 0.001);
}

TEST(T1Return, SocialBenefitsRepayment) {
    SocialBenefitsRepaymentInput oas;
    oas.oasReceived = 7000;
    oas.l23400 = 90000;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(oas).l23500, 1863, 0.001) << "(90000 - 77580) x 15%";
    oas.l23400 = 77580;
    EXPECT_EQ(CalculateSocialBenefitsRepayment(oas).l23500, 0);
    oas.l23400 = 77581;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(oas).l23500, 0.15, 0.001);
    oas.l23400 = 140000;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(oas).l23500, 7000, 0.001) << "never more than received";

    SocialBenefitsRepaymentInput ei;
    ei.eiBenefitsSubjectToRepayment = 10000;
    ei.l23400 = 70000;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(ei).eiRepayment, 1087.50, 0.001) << "(70000 - 66375) x 30%";
    ei.l23400 = 66375;
    EXPECT_EQ(CalculateSocialBenefitsRepayment(ei).eiRepayment, 0) << "at the 66375 base";
    ei.l23400 = 66376;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(ei).eiRepayment, 0.30, 0.001) << "1 x 30%";
    ei.l23400 = 120000;
    EXPECT_NEAR(CalculateSocialBenefitsRepayment(ei).eiRepayment, 3000, 0.001) << "30% of the benefits at most";

    SocialBenefitsRepaymentInput both;
    both.eiBenefitsSubjectToRepayment = 10000;
    both.oasReceived = 7000;
    both.l23400 = 90000;
    SocialBenefitsRepayment r = CalculateSocialBenefitsRepayment(both);
    EXPECT_NEAR(r.eiRepayment, 3000, 0.001);
    EXPECT_NEAR(r.oasRepayment, 1413, 0.001) << "(90000 - 3000 - 77580) x 15%: EI comes first";
    EXPECT_NEAR(NetIncome23600(90000, r.l23500), 85587, 0.001);
}

TEST(T1Return, RefundOrBalanceOwing) {
    T1BalanceInput in;
    in.l42000 = 5000;
    in.l42800 = 2000;
    in.l43700 = 8000;
    T1Balance out = CalculateBalance(in);
    EXPECT_NEAR(out.l43500, 7000, 0.001);
    EXPECT_NEAR(out.l48400, 1000, 0.001);
    EXPECT_EQ(out.l48500, 0);
    in.l43700 = 6000;
    out = CalculateBalance(in);
    EXPECT_EQ(out.l48400, 0);
    EXPECT_NEAR(out.l48500, 1000, 0.001);
    in.l43700 = 7000;
    out = CalculateBalance(in);
    EXPECT_EQ(out.l48400, 0);
    EXPECT_EQ(out.l48500, 0);
}
