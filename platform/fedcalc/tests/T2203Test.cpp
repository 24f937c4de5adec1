// T2203 Part 1 and the federal part, worked from the 2019 form.
#include <gtest/gtest.h>

#include "platform/fedcalc/T2203.h"

using namespace fedcalc;

namespace {

constexpr int kAB = 1, kON = 9, kQC = 11;

struct AllocationCase {
    const char* name;
    int residence;
    double netIncome, taxableIncome, basicFederalTax;
    std::vector<std::pair<int, double>> business;          // allocated to the jurisdiction
    std::vector<std::pair<int, double>> expectedPercent;   // percentages, the others 0
    double expectedQuebecAbatement;
    bool multiple;
};

void PrintTo(const AllocationCase& c, std::ostream* os) { *os << c.name; }

class T2203Allocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(T2203Allocation, PercentagesTaxableIncomeAndAbatement) {
    const AllocationCase& c = GetParam();
    T2203Input in;
    in.residence = c.residence;
    in.netIncome = c.netIncome;
    in.taxableIncome = c.taxableIncome;
    in.basicFederalTax = c.basicFederalTax;
    in.federalTax = c.basicFederalTax;
    for (auto [j, amount] : c.business) in.businessIncome[static_cast<size_t>(j)] = amount;
    const T2203 out = CalculateT2203(in);
    double total = 0;
    for (int j = 1; j < kT2203Jurisdictions; ++j) {
        double want = 0;
        for (auto [k, percent] : c.expectedPercent)
            if (k == j) want = percent;
        EXPECT_NEAR(out.percentage[static_cast<size_t>(j)] * 100, want, 0.0001) << "jurisdiction " << j;
        total += out.percentage[static_cast<size_t>(j)];
    }
    EXPECT_NEAR(total, 1.0, 1e-12) << "the percentages share all of taxable income";
    EXPECT_NEAR(out.l44000, c.expectedQuebecAbatement, 0.001);
    EXPECT_EQ(out.multipleJurisdictions, c.multiple);
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, T2203Allocation,
    ::testing::Values(
        // Quebec resident, all income in Quebec: 16.5% x 10,000.00 = 1,650.00
        AllocationCase{"QuebecOnly", kQC, 50000, 50000, 10000, {}, {{kQC, 100}}, 1650.00, false},
        // Ontario resident, 12,500 of business income at a Quebec establishment:
        // Quebec 12,500 / 50,000 = 25%, abatement 16.5% x 25% x 10,000.00 = 412.50
        AllocationCase{"OntarioResidentWithAQuebecEstablishment", kON, 50000, 48000, 10000, {{kQC, 12500}},
                       {{kON, 75}, {kQC, 25}}, 412.50, true},
        // Quebec resident with an Alberta establishment earning 20,000 of 80,000:
        // Quebec keeps 75%, abatement 16.5% x 75% x 12,345.67 = 1,527.78
        AllocationCase{"QuebecResidentWithAnAlbertaEstablishment", kQC, 80000, 80000, 12345.67, {{kAB, 20000}},
                       {{kAB, 25}, {kQC, 75}}, 1527.78, true},
        // Business income elsewhere above net income (losses at home): the
        // residence earns nothing and the shares follow the incomes' total:
        // Alberta 30,000 and Quebec 10,000 of 40,000; abatement 16.5% x 25% x 1,000 = 41.25
        AllocationCase{"BusinessIncomeAboveNetIncome", kON, 20000, 20000, 1000, {{kAB, 30000}, {kQC, 10000}},
                       {{kAB, 75}, {kQC, 25}}, 41.25, true},
        // A loss at another establishment allocates nothing there.
        AllocationCase{"LossElsewhereStaysAtHome", kON, 40000, 40000, 5000, {{kAB, -3000}}, {{kON, 100}}, 0, false},
        // No income at all: the residence takes everything.
        AllocationCase{"NoIncome", kAB, 0, 0, 0, {}, {{kAB, 100}}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(T2203, TaxableIncomeIsAllocatedByThePercentages) {
    T2203Input in;
    in.residence = kON;
    in.netIncome = 79919.20;
    in.taxableIncome = 70000.00;
    in.businessIncome[kAB] = 20000;
    const T2203 out = CalculateT2203(in);
    // 70,000 x 20,000 / 79,919.20 = 17,517.69; 70,000 x 59,919.20 / 79,919.20 = 52,482.31
    EXPECT_NEAR(out.incomeEarned[kAB], 20000.00, 0.001);
    EXPECT_NEAR(out.incomeEarned[kON], 59919.20, 0.001);
    EXPECT_NEAR(out.taxableIncome[kAB], 17517.69, 0.001);
    EXPECT_NEAR(out.taxableIncome[kON], 52482.31, 0.001);
}

}  // namespace
