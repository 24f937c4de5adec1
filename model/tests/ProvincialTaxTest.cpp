// Provincial tax on taxable income with only the basic personal amount,
// at and around each 2019 bracket limit, through each province's module.
// Expected figures are worked out by hand from each province's 2019 form
// 428 (Part A rates and limits, line 58040 times the lowest rate); Nova
// Scotia's line 58040 includes its additional amount below 75,000.
// Part A is worked in the income's column: (income - bottom) x rate rounded
// to the cent plus the column's constant (the earlier columns, each rounded
// to the cent), so a column whose constant has a fraction of a cent gives a
// cent less or more than rounding the whole tax once.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/MultiProvsTaxMgr.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"

namespace {

struct BracketCase {
    int province;
    const char* code;
    double taxableIncome;
    double basicTax;  // bracket tax less the basic personal credit
};

constexpr BracketCase kBracketCases[] = {
    {5, "NL", 37590.99, 2451.40},
    {5, "NL", 37591, 2451.40},
    {5, "NL", 37591.01, 2451.40},
    {5, "NL", 75180.99, 7901.95},
    {5, "NL", 75181, 7901.95},
    {5, "NL", 75181.01, 7901.95},
    {5, "NL", 134223.99, 17230.74},
    {5, "NL", 134224, 17230.74},
    {5, "NL", 134224.01, 17230.74},
    {5, "NL", 187912.99, 26518.94},
    {5, "NL", 187913, 26518.94},
    {5, "NL", 187913.01, 26518.94},
    {5, "NL", 5000, 0.00},
    {5, "NL", 600000, 101930.86},
    {10, "PE", 31983.99, 2236.75},
    {10, "PE", 31984, 2236.75},
    {10, "PE", 31984.01, 2236.75},
    {10, "PE", 63968.99, 6650.68},
    {10, "PE", 63969, 6650.68},
    {10, "PE", 63969.01, 6650.68},
    {10, "PE", 5000, 0.00},
    {10, "PE", 600000, 96167.86},
    {6, "NS", 29589.99, 1615.99},
    {6, "NS", 29590, 1615.99},
    {6, "NS", 29590.01, 1615.99},
    {6, "NS", 59179.99, 6195.75},
    {6, "NS", 59180, 6195.76},
    {6, "NS", 59180.01, 6195.76},
    {6, "NS", 92999.99, 11916.98},
    {6, "NS", 93000, 11916.98},
    {6, "NS", 93000.01, 11916.98},
    {6, "NS", 149999.99, 21891.98},
    {6, "NS", 150000, 21891.98},
    {6, "NS", 150000.01, 21891.98},
    {6, "NS", 5000, 0.00},
    {6, "NS", 600000, 116391.98},
    {4, "NB", 42591.99, 3129.34},
    {4, "NB", 42592, 3129.35},
    {4, "NB", 42592.01, 3129.35},
    {4, "NB", 85183.99, 9441.48},
    {4, "NB", 85184, 9441.48},
    {4, "NB", 85184.01, 9441.48},
    {4, "NB", 138490.99, 18247.79},
    {4, "NB", 138491, 18247.80},
    {4, "NB", 138491.01, 18247.80},
    {4, "NB", 157777.99, 21688.60},
    {4, "NB", 157778, 21688.60},
    {4, "NB", 157778.01, 21688.60},
    {4, "NB", 5000, 0.00},
    {4, "NB", 600000, 111459.67},
    {9, "ON", 43905.99, 1682.86},
    {9, "ON", 43906, 1682.86},
    {9, "ON", 43906.01, 1682.86},
    {9, "ON", 87812.99, 5700.35},
    {9, "ON", 87813, 5700.35},
    {9, "ON", 87813.01, 5700.35},
    {9, "ON", 149999.99, 12640.42},
    {9, "ON", 150000, 12640.42},
    {9, "ON", 150000.01, 12640.42},
    {9, "ON", 219999.99, 21152.42},
    {9, "ON", 220000, 21152.42},
    {9, "ON", 220000.01, 21152.42},
    {9, "ON", 5000, 0.00},
    {9, "ON", 600000, 71160.42},
    {3, "MB", 32669.99, 2488.75},
    {3, "MB", 32670, 2488.75},
    {3, "MB", 32670.01, 2488.75},
    {3, "MB", 70609.99, 7326.10},
    {3, "MB", 70610, 7326.10},
    {3, "MB", 70610.01, 7326.10},
    {3, "MB", 5000, 0.00},
    {3, "MB", 600000, 99439.96},
    {12, "SK", 45224.99, 3061.79},
    {12, "SK", 45225, 3061.80},
    {12, "SK", 45225.01, 3061.80},
    {12, "SK", 129213.99, 13560.42},
    {12, "SK", 129214, 13560.43},
    {12, "SK", 129214.01, 13560.43},
    {12, "SK", 5000, 0.00},
    {12, "SK", 600000, 81824.40},
    {1, "AB", 131219.99, 11185.10},
    {1, "AB", 131220, 11185.10},
    {1, "AB", 131220.01, 11185.10},
    {1, "AB", 157463.99, 14334.38},
    {1, "AB", 157464, 14334.38},
    {1, "AB", 157464.01, 14334.38},
    {1, "AB", 209951.99, 21157.82},
    {1, "AB", 209952, 21157.82},
    {1, "AB", 209952.01, 21157.82},
    {1, "AB", 314927.99, 35854.46},
    {1, "AB", 314928, 35854.46},
    {1, "AB", 314928.01, 35854.46},
    {1, "AB", 5000, 0.00},
    {1, "AB", 600000, 78615.26},
    {2, "BC", 40706.99, 1519.26},
    {2, "BC", 40707, 1519.26},
    {2, "BC", 40707.01, 1519.26},
    {2, "BC", 81415.99, 4653.85},
    {2, "BC", 81416, 4653.85},
    {2, "BC", 81416.01, 4653.85},
    {2, "BC", 93475.99, 5920.15},
    {2, "BC", 93476, 5920.15},
    {2, "BC", 93476.01, 5920.15},
    {2, "BC", 113505.99, 8381.84},
    {2, "BC", 113506, 8381.84},
    {2, "BC", 113506.01, 8381.84},
    {2, "BC", 153899.99, 14319.76},
    {2, "BC", 153900, 14319.76},
    {2, "BC", 153900.01, 14319.76},
    {2, "BC", 5000, 0.00},
    {2, "BC", 600000, 89264.56},
    {13, "YT", 47629.99, 2275.90},
    {13, "YT", 47630, 2275.90},
    {13, "YT", 47630.01, 2275.90},
    {13, "YT", 95258.99, 6562.51},
    {13, "YT", 95259, 6562.51},
    {13, "YT", 95259.01, 6562.51},
    {13, "YT", 147666.99, 12274.98},
    {13, "YT", 147667, 12274.98},
    {13, "YT", 147667.01, 12274.98},
    {13, "YT", 499999.99, 57373.60},
    {13, "YT", 500000, 57373.60},
    {13, "YT", 500000.01, 57373.60},
    {13, "YT", 5000, 0.00},
    {13, "YT", 600000, 72373.60},
    {7, "NT", 43136.99, 1671.23},
    {7, "NT", 43137, 1671.23},
    {7, "NT", 43137.01, 1671.23},
    {7, "NT", 86276.99, 5381.27},
    {7, "NT", 86277, 5381.27},
    {7, "NT", 86277.01, 5381.27},
    {7, "NT", 140266.99, 11968.05},
    {7, "NT", 140267, 11968.05},
    {7, "NT", 140267.01, 11968.05},
    {7, "NT", 5000, 0.00},
    {7, "NT", 600000, 76560.54},
    {8, "NU", 45413.99, 1176.56},
    {8, "NU", 45414, 1176.56},
    {8, "NU", 45414.01, 1176.56},
    {8, "NU", 90828.99, 4355.61},
    {8, "NU", 90829, 4355.61},
    {8, "NU", 90829.01, 4355.61},
    {8, "NU", 147666.99, 9471.03},
    {8, "NU", 147667, 9471.03},
    {8, "NU", 147667.01, 9471.03},
    {8, "NU", 5000, 0.00},
    {8, "NU", 600000, 61489.33},
    {5, "NL", 38591, 2596.40},
    {5, "NL", 76181, 8059.95},
    {5, "NL", 135224, 17403.74},
    {5, "NL", 188913, 26701.94},
    {10, "PE", 32984, 2374.75},
    {10, "PE", 64969, 6817.68},
    {6, "NS", 30590, 1770.76},
    {6, "NS", 60180, 6367.73},
    {6, "NS", 94000, 12091.98},
    {6, "NS", 151000, 22101.98},
    {4, "NB", 43592, 3277.55},
    {4, "NB", 86184, 9606.68},
    {4, "NB", 139491, 18426.20},
    {4, "NB", 158778, 21891.60},
    {9, "ON", 44906, 1774.36},
    {9, "ON", 88813, 5811.95},
    {9, "ON", 151000, 12762.02},
    {9, "ON", 221000, 21284.02},
    {3, "MB", 33670, 2616.25},
    {3, "MB", 71610, 7500.10},
    {12, "SK", 46225, 3186.80},
    {12, "SK", 130214, 13705.43},
    {1, "AB", 132220, 11305.10},
    {1, "AB", 158464, 14464.38},
    {1, "AB", 210952, 21297.82},
    {1, "AB", 315928, 36004.46},
    {2, "BC", 41707, 1596.26},
    {2, "BC", 82416, 4758.85},
    {2, "BC", 94476, 6043.05},
    {2, "BC", 114506, 8528.84},
    {2, "BC", 154900, 14487.76},
    {13, "YT", 48630, 2365.90},
    {13, "YT", 96259, 6671.51},
    {13, "YT", 148667, 12402.98},
    {13, "YT", 501000, 57523.60},
    {7, "NT", 44137, 1757.23},
    {7, "NT", 87277, 5503.27},
    {7, "NT", 141267, 12108.55},
    {8, "NU", 46414, 1246.56},
    {8, "NU", 91829, 4445.61},
    {8, "NU", 148667, 9586.03},
};

class ProvincialTaxTest : public ::testing::Test {
protected:
    void SetUp() override { CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR); }

    // A resident of province with net income equal to taxable income and
    // nothing else claimed.
    static void Resident(CMultiProvsTaxMgr& host, int province, double income)
    {
        host.SetMainProvince(province);
        ASSERT_NE(host.LoadProvince(province, true), nullptr) << host.GetLastLoadErrorText();
        host.SetProvincialAmount(kProvAmtTaxableIncome, income);
        host.SetProvincialAmount(kProvAmtNetIncome, income);
    }

    static double Amount(CMultiProvsTaxMgr& host, int code)
    {
        double value = -1;
        EXPECT_TRUE(host.GetProvincialAmount(code, &value));
        return value;
    }
};

TEST_F(ProvincialTaxTest, BasicTaxAtAndAroundEachBracketLimit)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    for (const BracketCase& c : kBracketCases) {
        SCOPED_TRACE(::testing::Message() << c.code << " taxable income " << c.taxableIncome);
        Resident(host, c.province, c.taxableIncome);
        EXPECT_NEAR(Amount(host, kProvAmtBasicTax), c.basicTax, 0.005);
    }
}

TEST_F(ProvincialTaxTest, QuebecComputesNoTax)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    Resident(host, 11, 150000);
    EXPECT_EQ(Amount(host, kProvAmtProvincialTax), 0.0);
    EXPECT_EQ(Amount(host, kProvAmtBracketTax), 0.0);
}

struct OntarioCase {
    const char* name;
    double taxableIncome;
    double employmentIncome;
    int dependentChildren;
    double spouseNetIncome;  // < 0: no spouse
    double surtax;
    double reduction;
    double lift;
    double healthPremium;
    double tax;  // line 42800
};

// ON428 2019: basic tax, surtax (20% over 4,740, 36% over 6,067), tax
// reduction (2 x (244 + 452 a child) less the tax), LIFT credit (5.05% of
// employment income up to 850, less 10% of net income over 30,000 or of
// family net income over 60,000), then the health premium.
constexpr OntarioCase kOntarioCases[] = {
    {"low income, partial tax reduction", 20000, 0, 0, -1, 0, 12.39, 0, 0, 463.22},
    {"reduction with one child", 35000, 0, 1, -1, 0, 158.89, 0, 300, 1374.22},
    {"LIFT takes all the tax", 25000, 25000, 0, -1, 0, 0, 728.11, 300, 300.00},
    {"LIFT reduced by individual income", 34000, 34000, 0, -1, 0, 0, 450.00, 300, 1032.61},
    {"LIFT reduced by family income", 28000, 28000, 0, 40000, 0, 0, 50.00, 300, 1129.61},
    {"both surtax steps", 100000, 0, 0, -1, 821.71, 0, 0, 750, 8632.13},
    {"top bracket, top premium", 250000, 0, 0, -1, 10924.11, 0, 0, 900, 36924.53},
    {"credits exceed tax", 4500, 0, 0, -1, 0, 0, 0, 0, 0},
};

TEST_F(ProvincialTaxTest, OntarioSurtaxReductionLiftAndHealthPremium)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    for (const OntarioCase& c : kOntarioCases) {
        SCOPED_TRACE(c.name);
        Resident(host, 9, c.taxableIncome);
        host.SetProvincialAmount(kProvAmtEmploymentIncome, c.employmentIncome);
        host.SetProvincialAmount(kProvAmtDependentChildren, c.dependentChildren);
        host.SetProvincialAmount(kProvAmtHasSpouse, c.spouseNetIncome >= 0 ? 1 : 0);
        host.SetProvincialAmount(kProvAmtSpouseNetIncome, c.spouseNetIncome >= 0 ? c.spouseNetIncome : 0);
        EXPECT_NEAR(Amount(host, kProvAmtSurtax), c.surtax, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtTaxReduction), c.reduction, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtWorkersCredit), c.lift, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtHealthPremium), c.healthPremium, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtProvincialTax), c.tax, 0.005);
    }
}

struct ReductionCase {
    int province;
    const char* name;
    double income;
    double basicTax;
    double addition;   // surtax (PE) or minus the reduction (BC)
    double tax;
};

// BC428 2019: 464 less 3.56% of net income over 20,668, at most the tax.
// PE428 2019: surtax of 10% of PEI tax over 12,500.
constexpr ReductionCase kReductionCases[] = {
    {2, "BC reduction takes all the tax", 15000, 218.49, -218.49, 0},
    {2, "BC reduction partly used", 25000, 724.49, -309.78, 414.71},
    {2, "BC reduction last cents", 33701, 1164.76, -0.03, 1164.73},
    {2, "BC reduction gone", 33702, 1164.81, 0, 1164.81},
    {10, "PE surtax small", 100000, 12667.86, 16.79, 12684.65},
    {10, "PE surtax", 150000, 21017.86, 851.79, 21869.65},
};

TEST_F(ProvincialTaxTest, BritishColumbiaReductionAndPrinceEdwardIslandSurtax)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    for (const ReductionCase& c : kReductionCases) {
        SCOPED_TRACE(c.name);
        Resident(host, c.province, c.income);
        EXPECT_NEAR(Amount(host, kProvAmtBasicTax), c.basicTax, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtSurtax) - Amount(host, kProvAmtTaxReduction), c.addition, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtProvincialTax), c.tax, 0.005);
    }
}

// NS428 2019: the additional 3,000 shrinks by 6% of taxable income over
// 25,000 and is gone at 75,000.
TEST_F(ProvincialTaxTest, NovaScotiaAdditionalBasicPersonalAmount)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    const struct {
        double income;
        double basicTax;
    } cases[] = {{20000, 748.82}, {50000, 4774.93}, {75000, 8916.38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.income);
        Resident(host, 6, c.income);
        EXPECT_NEAR(Amount(host, kProvAmtBasicTax), c.basicTax, 0.005);
    }
}

struct CreditCase {
    const char* name;
    double netIncome;
    std::vector<std::pair<int, double>> amounts;
    double credits;  // Ontario non-refundable tax credits
};

// ON428 2019 Part B at 5.05%, one credit at a time beside the basic
// personal amount (10,582); taxable income 60,000.
const CreditCase kCreditCases[] = {
    {"basic personal amount only", 60000, {}, 534.39},
    {"age amount reduced by 15% of net income over 38,463", 50000, {{kProvAmtAge65OrOlder, 1}}, 707.88},
    {"full age amount 5,166", 30000, {{kProvAmtAge65OrOlder, 1}}, 795.27},
    {"age amount gone at 72,903", 72903, {{kProvAmtAge65OrOlder, 1}}, 534.39},
    {"spouse amount from base 9,884",
     60000,
     {{kProvAmtClaimsSpouseOrDependant, 1}, {kProvAmtSpouseOrDependantNetIncome, 2000}},
     932.53},
    {"spouse amount at most 8,985",
     60000,
     {{kProvAmtClaimsSpouseOrDependant, 1}, {kProvAmtSpouseOrDependantNetIncome, 500}},
     988.13},
    {"pension amount at most 1,463", 60000, {{kProvAmtPensionIncome, 3000}}, 608.27},
    {"pension amount below the maximum", 60000, {{kProvAmtPensionIncome, 800}}, 574.79},
    {"disability amount 8,549", 60000, {{kProvAmtDisability, 1}}, 966.12},
    {"CPP and EI lines add up", 60000, {{kProvAmtCppEmployment, 2748.90}, {kProvAmtEiEmployment, 860.22}}, 716.65},
    {"tuition", 60000, {{kProvAmtTuition, 1000}}, 584.89},
    {"medical over 3% of net income", 60000, {{kProvAmtMedicalExpenses, 3000}}, 594.99},
    {"medical over the 2,395 floor", 100000, {{kProvAmtMedicalExpenses, 3000}}, 564.94},
    {"donations under 200 at 5.05%", 60000, {{kProvAmtDonations, 160}}, 542.47},
    {"donations over 200 at 11.16%", 60000, {{kProvAmtDonations, 1200}}, 656.09},
};

TEST_F(ProvincialTaxTest, OntarioNonRefundableCredits)
{
    for (const CreditCase& c : kCreditCases) {
        SCOPED_TRACE(c.name);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        Resident(host, 9, 60000);
        host.SetProvincialAmount(kProvAmtNetIncome, c.netIncome);
        for (const auto& [code, value] : c.amounts)
            host.SetProvincialAmount(code, value);
        EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), c.credits, 0.005);
    }
}

// SK428 2019: senior supplementary amount 1,292 beside the age amount.
// NS428 2019: age amount supplement 1,465 less 6% of taxable income over
// 25,000, beside the additional basic personal amount.
TEST_F(ProvincialTaxTest, AgeSupplementsOfSaskatchewanAndNovaScotia)
{
    const struct {
        int province;
        double income;
        double credits;
    } cases[] = {
        {12, 40000, 2280.13},  // (16,065 + 4,358.50 + 1,292) x 10.5%
        {6, 40000, 1222.79},   // (8,481 + 2,100 + 2,765.20 + 565) x 8.79%
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.province);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        Resident(host, c.province, c.income);
        host.SetProvincialAmount(kProvAmtAge65OrOlder, 1);
        EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), c.credits, 0.005);
    }
}

// NU428 2019 line 58230: 1,200 for each child under 6, at 4%.
TEST_F(ProvincialTaxTest, NunavutAmountForYoungChildren)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    Resident(host, 8, 60000);
    EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), 640.00, 0.005);  // 16,000 x 4%
    host.SetProvincialAmount(kProvAmtChildrenUnder6, 2);
    EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), 736.00, 0.005);  // 18,400 x 4%
}

// Line 58969 of each 2019 form 428: the first 200 of gifts at the lowest
// rate, the rest at the province's higher rate; beside the basic personal
// credit, at a taxable income of 200,000.
TEST_F(ProvincialTaxTest, DonationsAtEachProvincesTwoRates)
{
    const struct {
        int province;
        const char* code;
        double credits;
    } cases[] = {
        {1, "AB", 2166.90},   // (19,369 + 200) x 10% + 1,000 x 21%
        {2, "BC", 718.63},    // (10,682 + 200) x 5.06% + 1,000 x 16.8%
        {3, "MB", 1235.21},   // (9,626 + 200) x 10.8% + 1,000 x 17.4%
        {4, "NB", 1192.42},   // (10,264 + 200) x 9.68% + 1,000 x 17.95%
        {5, "NL", 1019.42},   // (9,414 + 200) x 8.7% + 1,000 x 18.3%
        {6, "NS", 973.06},    // (8,481 + 200) x 8.79% + 1,000 x 21%
        {7, "NT", 1026.15},   // (14,811 + 200) x 5.9% + 1,000 x 14.05%
        {8, "NU", 763.00},    // (16,000 + 200) x 4% + 1,000 x 11.5%
        {9, "ON", 656.09},    // (10,582 + 200) x 5.05% + 1,000 x 11.16%
        {10, "PE", 1084.28},  // (9,160 + 200) x 9.8% + 1,000 x 16.7%
        {12, "SK", 1852.83},  // (16,065 + 200) x 10.5% + 1,000 x 14.5%
        {13, "YT", 913.22},   // (12,069 + 200) x 6.4% + 1,000 x 12.8%
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        Resident(host, c.province, 200000);
        host.SetProvincialAmount(kProvAmtDonations, 1200);
        EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), c.credits, 0.005);
    }
}

}  // namespace
