// T1-M, T1223 and T2222 worked from the 2019 forms, a cent either side of
// each limit.
#include <gtest/gtest.h>

#include "platform/fedcalc/DeductionForms.h"

using namespace fedcalc;

TEST(DeductionForms, MovingExpensesUpToTheIncomeAtTheNewLocation) {
    struct Case {
        const char* name;
        double expenses, reimbursed, unused, income, oldKm, newKm;
        double deduction, carried;
    } cases[] = {
        {"income a cent below the expenses: a cent carried", 5000, 0, 0, 4999.99, 0, 0, 4999.99, 0.01},
        {"income equal to the expenses", 5000, 0, 0, 5000, 0, 0, 5000, 0},
        {"income a cent above: everything deducted", 5000, 0, 0, 5000.01, 0, 0, 5000, 0},
        {"reimbursement comes off, unused of 2018 comes in", 5000, 1500, 700, 10000, 0, 0, 4200, 0},
        {"no income at the new location: all carried", 3000, 0, 0, 0, 0, 0, 0, 3000},
        {"exactly 40 km closer", 3000, 0, 0, 10000, 50, 10, 3000, 0},
        {"39.99 km closer: not eligible", 3000, 0, 0, 10000, 49.99, 10, 0, 0},
        {"one distance missing: not tested", 3000, 0, 0, 10000, 50, 0, 3000, 0},
    };
    for (const Case& c : cases) {
        const T1M out = CalculateT1M({c.expenses, c.reimbursed, c.unused, c.income, c.oldKm, c.newKm});
        EXPECT_NEAR(out.l21900, c.deduction, 0.001) << c.name;
        EXPECT_NEAR(out.carryForward, c.carried, 0.001) << c.name;
    }
}

TEST(DeductionForms, ClergyResidenceThroughPartC) {
    struct Case {
        const char* name;
        double remuneration, deductions, provided, rent, others;
        int months;
        double partB, deduction;
    } cases[] = {
        // 1/3 of 30,000 = 10,000: equal to the fixed amount
        {"a third equal to $10,000", 30000, 0, 0, 15000, 0, 12, 10000, 10000},
        // 1/3 of 30,000.03 = 10,000.01 > 10,000
        {"a third a cent above $10,000", 30000.03, 0, 0, 15000, 0, 12, 10000.01, 10000.01},
        // 1/3 of 29,999.97 = 9,999.99 < 10,000
        {"a third a cent below: $10,000", 29999.97, 0, 0, 15000, 0, 12, 10000, 10000},
        {"rent is the limit", 60000, 0, 0, 12000, 0, 12, 12000, 12000},
        {"six months: $6,000 against a third of 15,000", 15000, 0, 0, 12000, 0, 6, 6000, 6000},
        {"deductions lower the third", 60000, 3000, 0, 30000, 0, 12, 19000, 19000},
        {"others' claims lower the rent", 60000, 0, 0, 12000, 2000, 12, 10000, 10000},
        {"provided residence and owned part, at most the remuneration", 9000, 0, 4000, 12000, 0, 12, 10000, 9000},
        {"no months entered: the whole year", 30000, 0, 0, 15000, 0, 0, 10000, 10000},
    };
    for (const Case& c : cases) {
        T1223Input in;
        in.remuneration = c.remuneration;
        in.employmentDeductions = c.deductions;
        in.providedResidence = c.provided;
        in.rentOrFairRentalValue = c.rent;
        in.otherClaims = c.others;
        in.months = c.months;
        const T1223 out = CalculateT1223(in);
        EXPECT_NEAR(out.partB, c.partB, 0.001) << c.name;
        EXPECT_NEAR(out.l23100, c.deduction, 0.001) << c.name;
    }
}

TEST(DeductionForms, NorthernResidentsByZone) {
    struct Case {
        const char* name;
        int zone, days, additional;
        double box31, netIncome, travelBenefits, travelCosts;
        double residency, travel, deduction;
    } cases[] = {
        // Zone A: 365 x 11 + 365 x 11 = 8,030; 20% of 40,150 = 8,030
        {"zone A at the 20% limit", 1, 365, 365, 0, 40150, 0, 0, 8030, 0, 8030},
        {"a cent below the net income that covers it", 1, 365, 365, 0, 40149.99, 0, 0, 8030.00, 0, 8030.00},
        {"five cents below", 1, 365, 365, 0, 40149.95, 0, 0, 8029.99, 0, 8029.99},
        {"zone A, basic only", 1, 200, 0, 0, 100000, 0, 0, 2200, 0, 2200},
        // Zone B: 365 x 5.50 x 2 = 4,015
        {"zone B at half the rates", 2, 365, 365, 0, 100000, 0, 0, 4015, 0, 4015},
        {"special work site benefits come off", 1, 365, 0, 1000, 100000, 0, 0, 3015, 0, 3015},
        {"additional days at most the days", 1, 100, 200, 0, 100000, 0, 0, 2200, 0, 2200},
        {"zone A travel: lesser of benefit and costs", 1, 0, 0, 0, 100000, 1200, 900, 0, 900, 900},
        {"zone B travel: half", 2, 0, 0, 0, 100000, 1200, 1500, 0, 600, 600},
        {"no zone: nothing", 0, 365, 365, 0, 100000, 1200, 1500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        T2222Input in;
        in.zone = c.zone;
        in.days = c.days;
        in.additionalDays = c.additional;
        in.specialWorkSiteBenefits = c.box31;
        in.l23600 = c.netIncome;
        in.travelBenefits = c.travelBenefits;
        in.travelCosts = c.travelCosts;
        const T2222 out = CalculateT2222(in);
        EXPECT_NEAR(out.residencyDeduction, c.residency, 0.001) << c.name;
        EXPECT_NEAR(out.travelDeduction, c.travel, 0.001) << c.name;
        EXPECT_NEAR(out.l25500, c.deduction, 0.001) << c.name;
    }
}

TEST(DeductionForms, RefundOfUnusedContributionsUpToWhatWasNotDeducted) {
    EXPECT_NEAR(T746Deduction23200(5000, 5000, 0), 5000, 0.001);
    EXPECT_NEAR(T746Deduction23200(5000, 5000.01, 0.02), 4999.99, 0.001) << "a cent deducted before";
    EXPECT_NEAR(T746Deduction23200(4999.99, 5000, 0), 4999.99, 0.001) << "the refund is the limit";
    EXPECT_EQ(T746Deduction23200(5000, 3000, 4000), 0) << "more deducted than contributed";
}
