// Whole provincial steps on a real T1, worked by hand from each
// jurisdiction's 2019 form 428 (lines in the comments), independently of
// the module's code.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "calc/tests/provinces/ProvincialTestSupport.h"

namespace {

class ProvincialReturns : public ::testing::Test {};

struct InvestorCase {
    int province;
    int form428;
    double dividendCredit;  // line 61520
    double tax;             // line 42800
};

// Taxable and net income 60,000, of which taxable dividends (line 12000)
// 8,050: 6,900 eligible and 1,150 other than eligible (line 12010).
// Line 61520 = 6,900 x eligible rate + 1,150 x other rate (worksheet 428);
// line 42800 = Part A tax - line 58040 x lowest rate - line 61520 (plus
// Newfoundland and Labrador's deficit reduction levy on 60,000: the band
// over 55,000, 100 + the lesser of 100 and 10% x 5,000 = 200).
// Part A in the column of 60,000: (60,000 - the column's bottom) x its rate,
// rounded to the cent, plus the column's constant (BC 1,485.56 + 2,059.77;
// NB 2,579.87 + 4,122.91; NL 3,249.31 + 3,270.42; SK 1,846.88 + 4,748.63).
constexpr InvestorCase kInvestors[] = {
    {1, 45, 715.07, 3348.03},   // AB: 6,000.00 - 1,936.90; 690.00 + 25.07
    {2, 41, 850.54, 2154.28},   // BC: 3,545.33 - 540.51; 828.00 + 22.54 (reduction 0 above 33,701)
    {3, 86, 561.01, 5412.32},   // MB: 7,012.94 - 1,039.61; 552.00 + 9.01
    {4, 98, 997.63, 4711.59},   // NB: 6,702.78 - 993.56; 966.00 + 31.63
    {5, 62, 412.85, 5487.86},   // NL: 6,519.73 - 819.02 + 200 levy; 372.60 + 40.25
    {6, 70, 645.04, 5691.73},   // NS: 7,161.36 - (8,481 + 3,000 - 6% x 35,000) x 8.79% (824.59); 610.65 + 34.39
    {7, 66, 862.50, 2258.95},   // NT: 3,995.30 - 873.85; 793.50 + 69.00
    {8, 74, 410.21, 1787.37},   // NU: 2,837.58 - 16,000 x 4% (640.00); 380.19 + 30.02
    {9, 24, 727.79, 3027.67},   // ON: 3,689.85 - 534.39 - 727.79 + 600 health premium
    {10, 78, 756.01, 5346.95},  // PE: 7,000.64 - 897.68; 724.50 + 31.51
    {12, 81, 797.66, 4111.02},  // SK: 6,595.51 - 1,686.83; 759.00 + 38.66
    {13, 112, 855.83, 2533.37}, // YT: 4,161.62 - 772.42; 829.38 + 26.45
};

}  // namespace

TEST_F(ProvincialReturns, InvestorWithBothKindsOfDividends)
{
    for (const InvestorCase& c : kInvestors) {
        SCOPED_TRACE(c.province);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, c.province));
        std::unique_ptr<CFieldForm> form(dynamic_cast<CFieldForm*>(host.CreateForm(c.form428, true)));
        ASSERT_NE(form, nullptr);
        TaxData_T1New t1;
        MakeResident(t1, c.province, 60000);
        t1.SetLineAmount(12000, 8050);
        t1.SetLineAmount(12010, 1150);
        RunProvincialSteps(host, t1);
        EXPECT_NEAR(form->GetLineAmount(61520), c.dividendCredit, 0.005);
        EXPECT_NEAR(t1.GetLineAmount(42800), c.tax, 0.005);
        host.DeleteForm(form.get(), true);
    }
}

// Ontario takes its dividend tax credit off after the surtax, which is
// worked on the tax before the credit (ON428 Part C). An Ontario resident
// with 13,800 of taxable eligible dividends (line 61520 = 1,380.00):
//   80,000: Part A 2,217.25 + 36,094 x 9.15% (3,302.60) = 5,519.85, less
//     534.39 = 4,985.46; surtax 20% x 245.46 = 49.09; 4,985.46 + 49.09 -
//     1,380 = 3,654.55; health premium 750: line 42800 4,404.55 (with the
//     credit taken first the tax would fall under 4,740 and pay no surtax).
//   150,000: Part A 6,234.74 + 62,187 x 11.16% (6,940.07) = 13,174.81, less
//     534.39 = 12,640.42; surtax 20% x 7,900.42 (1,580.08) + 36% x 6,573.42
//     (2,366.43) = 3,946.51; 12,640.42 + 3,946.51 - 1,380 = 15,206.93;
//     health premium 750: line 42800 15,956.93.
TEST_F(ProvincialReturns, OntarioSurtaxIsWorkedBeforeTheDividendCredit)
{
    struct Case {
        double income, surtax, tax;
    };
    for (const Case& c : {Case{80000, 49.09, 4404.55}, Case{150000, 3946.51, 15956.93}}) {
        SCOPED_TRACE(c.income);
        ResidentWithForm r(9, 24, c.income);
        ASSERT_TRUE(r.loaded);
        r.t1.SetLineAmount(12000, 13800);
        r.Run();
        EXPECT_NEAR(r.form->GetLineAmount(61520), 1380.00, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::Surtax), c.surtax, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
    }
}

TEST_F(ProvincialReturns, QuebecResidentGetsNoProvincialTaxHere)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 11));
    TaxData_T1New t1;
    MakeResident(t1, 11, 60000);
    t1.SetLineAmount(12000, 8050);
    RunProvincialSteps(host, t1);
    EXPECT_EQ(t1.GetLineAmount(42800), 0.0);
}

// Ontario donor with medical expenses, worked on ON428 2019:
// Schedule 9 claims 1,200 of gifts (line 34000); its federal credit (34500)
// is not the provincial base. Line 58969 = 200 x 5.05% + 1,000 x 11.16%
// = 10.10 + 111.60 = 121.70.
// Line 33099 holds the 3,000 of expenses, and so does line 58689; the next
// row takes off the lesser of 2,395 and 3% of 60,000 (1,800) once: 1,200.
TEST_F(ProvincialReturns, DonorWithMedicalExpensesUsesGiftsClaimedAndOneFloor)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    std::unique_ptr<CFieldForm> on428(dynamic_cast<CFieldForm*>(host.CreateForm(24, true)));
    TaxData_T1New t1;
    MakeResident(t1, 9, 60000);
    t1.SetLineAmount(33099, 3000);
    TaxData_Sch9 sch9;
    sch9.SetAmount(34000, 1200);
    sch9.SetAmount(34500, 342.00);  // the federal credit
    RunProvincialSteps(host, t1, nullptr, &sch9);
    EXPECT_NEAR(on428->GetLineAmount(58969), 121.70, 0.005);
    EXPECT_NEAR(on428->GetLineAmount(58689), 3000.00, 0.005);
    EXPECT_NEAR(on428->GetAmount(Prov428F::MedicalFloor), 1800.00, 0.005);
    EXPECT_NEAR(on428->GetAmount(Prov428F::MedicalAboveFloor), 1200.00, 0.005);
    EXPECT_NEAR(on428->GetLineAmount(58769), 1200.00, 0.005);
    // 58800 = 10,582 + 1,200 = 11,782; x 5.05% = 594.99; 61500 = 716.69.
    EXPECT_NEAR(on428->GetLineAmount(61500), 716.69, 0.005);
    // 3,689.85 - 716.69 = 2,973.16, plus the 600 health premium.
    EXPECT_NEAR(t1.GetLineAmount(42800), 3573.16, 0.005);
    host.DeleteForm(on428.get(), true);
}

// A single parent whose federal line 30400 is prorated (5,000): the
// provincial amount subtracts the dependant's own net income (2,000, from
// Schedule 5), not 12,069 less the federal line.
// ON428 2019 line 58160: 9,884 - 2,000 = 7,884 (maximum 8,985).
TEST_F(ProvincialReturns, EligibleDependantUsesTheDependantsOwnNetIncome)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    std::unique_ptr<CFieldForm> on428(dynamic_cast<CFieldForm*>(host.CreateForm(24, true)));
    TaxData_T1New t1;
    MakeResident(t1, 9, 40000);
    t1.SetLineAmount(30400, 5000);
    TaxData_Sch5 sch5;
    sch5.SetAmount(7, 2000);
    RunProvincialSteps(host, t1, &sch5);
    EXPECT_NEAR(on428->GetLineAmount(58160), 7884.00, 0.005);
    EXPECT_EQ(on428->GetLineAmount(58120), 0.0);
    host.DeleteForm(on428.get(), true);
}

// Each contribution has its own line of the 428 (SK428 2019 lines 58240,
// 58280, 58300 and 58305), and their total is in line 58800.
TEST_F(ProvincialReturns, ContributionsKeepTheirOwnLines)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 12));
    std::unique_ptr<CFieldForm> sk428(dynamic_cast<CFieldForm*>(host.CreateForm(81, true)));
    TaxData_T1New t1;
    MakeResident(t1, 12, 50000);
    t1.SetLineAmount(30800, 2000);
    t1.SetLineAmount(31000, 500);
    t1.SetLineAmount(31200, 800);
    t1.SetLineAmount(31217, 100);
    t1.SetLineAmount(31900, 250);
    RunProvincialSteps(host, t1);
    EXPECT_NEAR(sk428->GetLineAmount(58240), 2000, 0.005);
    EXPECT_NEAR(sk428->GetLineAmount(58280), 500, 0.005);
    EXPECT_NEAR(sk428->GetLineAmount(58300), 800, 0.005);
    EXPECT_NEAR(sk428->GetLineAmount(58305), 100, 0.005);
    EXPECT_NEAR(sk428->GetLineAmount(58520), 250, 0.005);
    EXPECT_EQ(sk428->GetLineAmount(58220), 0.0);  // under 65
    // 16,065 + 3,400 + 250 = 19,715
    EXPECT_NEAR(sk428->GetLineAmount(58800), 19715, 0.005);
    host.DeleteForm(sk428.get(), true);
}

namespace {

double Amount(CMultiProvsTaxMgr& host, int code)
{
    double value = -1;
    EXPECT_TRUE(host.GetProvincialAmount(code, &value));
    return value;
}

struct SeniorCase {
    const char* what;
    int province;
    double income;
    double credits;  // line 61500
    double tax;      // line 42800
};

// Seniors (65 or older).
// SK428 2019 at 40,000: 58040 16,065 + 58080 4,894 - 15% x 3,570 =
// 4,358.50 + 58220 1,292 = 21,715.50 x 10.5% = 2,280.13; Part A 4,200.00;
// tax 1,919.87.
// NS428 2019 at 30,000: 58040 8,481 + 3,000 - 6% x 5,000 = 11,181; 58080
// 4,141 + 1,465 - 300 = 5,306; 16,487 x 8.79% = 1,449.21; Part A 2,600.96
// + 61.30 = 2,662.26; basic tax 1,213.05; low-income reduction 300 - 5% x
// 15,000 = 0; no age tax credit (taxable income 24,000 or more).
constexpr SeniorCase kSeniors[] = {
    {"SK senior supplement on its own line", 12, 40000, 2280.13, 1919.87},
    {"NS senior above the age-credit limit", 6, 30000, 1449.21, 1213.05},
};

}  // namespace

TEST_F(ProvincialReturns, SeniorAmounts)
{
    for (const SeniorCase& c : kSeniors) {
        SCOPED_TRACE(c.what);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, c.province));
        host.SetProvincialAmount(kProvAmtTaxableIncome, c.income);
        host.SetProvincialAmount(kProvAmtNetIncome, c.income);
        host.SetProvincialAmount(kProvAmtAge65OrOlder, 1);
        EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), c.credits, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtProvincialTax), c.tax, 0.005);
    }
}

namespace {

struct NovaScotiaLowIncomeCase {
    const char* what;
    double income;
    bool senior;
    double reduction;  // low-income reduction
    double ageCredit;  // age tax credit
    double tax;        // line 42800
};

// NS428 2019, single person, taxable = net income. Part A 8.79%; 58040
// 8,481 + 3,000 (less 6% over 25,000); 58080 for a senior 4,141 + 1,465
// (less 6% of taxable income over 25,000). Low-income reduction 300 less
// 5% of family income over 15,000; age tax credit 1,000 below 24,000.
constexpr NovaScotiaLowIncomeCase kNovaScotia[] = {
    // 16,000: 1,406.40 - 11,481 x 8.79% (1,009.18) = 397.22; 300 - 50 = 250.
    {"reduction shrinks above 15,000", 16000, false, 250.00, 0, 147.22},
    // 15,000: 1,318.50 - 1,009.18 = 309.32; full 300.
    {"full reduction at the 15,000 base", 15000, false, 300.00, 0, 9.32},
    // 21,000: 1,845.90 - 1,009.18 = 836.72; 300 - 300 = 0.
    {"reduction gone at 21,000", 21000, false, 0.00, 0, 836.72},
    // 20,000: 1,758.00 - 1,009.18 = 748.82; 300 - 250 = 50.
    {"reduction just before it is gone", 20000, false, 50.00, 0, 698.82},
    // Senior at 23,999.99: Part A 2,109.60; credits 11,481 + 5,606 = 17,087
    // x 8.79% = 1,501.95; 607.65; reduction 300 - 450 = 0; age credit
    // 1,000 limited to the tax: 607.65.
    {"age credit a cent under 24,000", 23999.99, true, 0.00, 607.65, 0.00},
    // Senior at 24,000: Part A 2,109.60; 607.65; no age credit.
    {"no age credit at 24,000", 24000, true, 0.00, 0.00, 607.65},
};

}  // namespace

TEST_F(ProvincialReturns, NovaScotiaLowIncomeReductionAndAgeCredit)
{
    for (const NovaScotiaLowIncomeCase& c : kNovaScotia) {
        SCOPED_TRACE(c.what);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, 6));
        host.SetProvincialAmount(kProvAmtTaxableIncome, c.income);
        host.SetProvincialAmount(kProvAmtNetIncome, c.income);
        host.SetProvincialAmount(kProvAmtAge65OrOlder, c.senior ? 1 : 0);
        EXPECT_NEAR(Amount(host, kProvAmtTaxReduction), c.reduction, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtAgeTaxCredit), c.ageCredit, 0.005);
        EXPECT_NEAR(Amount(host, kProvAmtProvincialTax), c.tax, 0.005);
    }
}

namespace {

struct NovaScotiaPartnerCase {
    const char* what;
    double income;
    bool eligibleDependant;  // line 58160 rather than 58120
    double credits;          // line 61500
};

// NS428 2019: the spouse amount (line 58120) and the amount for an eligible
// dependant (line 58160) equal the basic personal amount of line 58040, its
// additional 3,000 less 6% of taxable income over 25,000 included, less the
// partner's net income (1,000 here). Taxable = net income; credits at 8.79%.
constexpr NovaScotiaPartnerCase kNovaScotiaPartners[] = {
    // 58040 8,481 + 3,000 = 11,481; 58120 11,481 - 1,000 = 10,481;
    // 21,962 x 8.79% = 1,930.46.
    {"spouse amount with the whole additional amount", 20000, false, 1930.46},
    // 3,000 - 6% x 15,000 = 2,100: 58040 10,581; 58120 9,581; 20,162 x 8.79%.
    {"spouse amount with the additional amount shrunk", 40000, false, 1772.24},
    // The same on line 58160.
    {"eligible dependant amount likewise", 40000, true, 1772.24},
    // 3,000 - 6% x 50,000 = 0: 58040 8,481; 58120 7,481; 15,962 x 8.79%.
    {"no additional amount at 75,000", 75000, false, 1403.06},
};

}  // namespace

TEST_F(ProvincialReturns, NovaScotiaPartnerAmountsTakeTheAdditionalBasicAmount)
{
    for (const NovaScotiaPartnerCase& c : kNovaScotiaPartners) {
        SCOPED_TRACE(c.what);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, 6));
        host.SetProvincialAmount(kProvAmtTaxableIncome, c.income);
        host.SetProvincialAmount(kProvAmtNetIncome, c.income);
        host.SetProvincialAmount(kProvAmtClaimsSpouseOrDependant, 1);
        host.SetProvincialAmount(kProvAmtClaimsEligibleDependant, c.eligibleDependant ? 1 : 0);
        host.SetProvincialAmount(kProvAmtSpouseOrDependantNetIncome, 1000);
        EXPECT_NEAR(Amount(host, kProvAmtNonRefundableCredits), c.credits, 0.005);
    }
}

// Medical expenses of other dependants (ON428 2019 line 58729): a 20-year-old
// with 5,000 of net income and 1,000 of expenses gives 1,000 less the lesser
// of 2,395 and 3% of 5,000 (150): 850. A child of 10 is in line 33099's
// family pool instead and adds nothing here.
TEST_F(ProvincialReturns, OtherDependantsMedicalUsesTheirOwnNetIncome)
{
    _DependantInfoStruct deps;
    deps.AllocData(12);
    DependantRecord* adult = deps.GetAt(0);
    DependantRecord::SetName(adult->firstName, "Sam");
    adult->birthDate = COleDateTime(1999, 3, 1, 0, 0, 0);
    adult->relationship = DEPREL_SON;
    adult->netIncome = 5000;
    DependantRecord* child = deps.GetAt(1);
    DependantRecord::SetName(child->firstName, "Kim");
    child->birthDate = COleDateTime(2009, 3, 1, 0, 0, 0);
    child->relationship = DEPREL_DAUGHTER;

    CMultiProvsTaxMgr host(TRUE, &deps);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    std::unique_ptr<CFieldForm> on428(dynamic_cast<CFieldForm*>(host.CreateForm(24, true)));
    TaxData_T1New t1;
    MakeResident(t1, 9, 60000);
    t1.SetAmount(T1F::DependantMedical, 1000, 0);
    t1.SetAmount(T1F::DependantMedical, 400, 1);
    RunProvincialSteps(host, t1);
    EXPECT_NEAR(on428->GetLineAmount(58729), 850.00, 0.005);
    EXPECT_NEAR(on428->GetLineAmount(58769), 850.00, 0.005);
    host.DeleteForm(on428.get(), true);
}

namespace {

// One resident's form 479, worked by hand from the 2019 form (lines in the
// comments). Net income is also the adjusted net income (no lines 24400,
// 25000 or treaty-exempt income).
struct CreditsCase {
    const char* name;
    int province;
    int form479;
    double netIncome;
    int birthYear;
    bool married;
    double spouseNetIncome;
    int spouseBirthYear;
    bool singleParent;
    double spouseLivingCostBasic;  // typed on the 479 (line 62480)
    bool spouseClaimsSupplement;
    double basic, supplement, personal, total;  // the form's fields and line 47900
};

constexpr CreditsCase kCredits[] = {
    // NU479 line 8: 2% of adjusted net income, at most 1,500.
    {"NU basic", 8, 75, 40000, 1980, false, 0, 0, false, 0, false, 800.00, 0, 0, 800.00},
    {"NU a cent under the maximum", 8, 75, 74999.50, 1980, false, 0, 0, false, 0, false, 1499.99, 0, 0, 1499.99},
    {"NU maximum", 8, 75, 75000.50, 1980, false, 0, 0, false, 0, false, 1500.00, 0, 0, 1500.00},
    // Lines 9 to 13: single parent, 2% over 60,000, at most 255.12.
    {"NU single parent at the base", 8, 75, 60000.00, 1980, false, 0, 0, true, 0, false, 1200.00, 0, 0, 1200.00},
    {"NU single parent just over the base", 8, 75, 60000.50, 1980, false, 0, 0, true, 0, false, 1200.01, 0.01, 0, 1200.02},
    {"NU single parent supplement capped", 8, 75, 72757.00, 1980, false, 0, 0, true, 0, false, 1455.14, 255.12, 0, 1710.26},
    {"NU not a single parent", 8, 75, 72757.00, 1980, false, 0, 0, false, 0, false, 1455.14, 0, 0, 1455.14},
    // NT479 line 62460: 2.6% of the first 12,000, 1.25% to 48,000, 1% to 66,000, at most 942;
    // supplement 350 (plus 350 with a spouse) less both basic credits.
    {"NT low income with supplement", 7, 67, 10000, 1980, false, 0, 0, false, 0, false, 260.00, 90.00, 0, 350.00},
    {"NT middle band", 7, 67, 30000, 1980, false, 0, 0, false, 0, false, 537.00, 0, 0, 537.00},
    {"NT a dollar under the maximum", 7, 67, 65999, 1980, false, 0, 0, false, 0, false, 941.99, 0, 0, 941.99},
    {"NT maximum", 7, 67, 70000, 1980, false, 0, 0, false, 0, false, 942.00, 0, 0, 942.00},
    {"NT couple", 7, 67, 10000, 1980, true, 5000, 1980, false, 200, false, 260.00, 240.00, 0, 500.00},
    {"NT spouse claims the supplement", 7, 67, 10000, 1980, true, 5000, 1980, false, 200, true, 260.00, 0, 0, 260.00},
    {"NT under 18 gets no supplement", 7, 67, 10000, 2003, false, 0, 0, false, 0, false, 260.00, 0, 0, 260.00},
    // MB479 personal tax credit: 195 self, 113 age, 195 spouse, 113 spouse's age,
    // less 1% of family income (line 6).
    {"MB senior", 3, 87, 20000, 1950, false, 0, 0, false, 0, false, 0, 0, 108.00, 108.00},
    {"MB a cent of credit left", 3, 87, 19499, 1980, false, 0, 0, false, 0, false, 0, 0, 0.01, 0.01},
    {"MB reduced to nothing", 3, 87, 19501, 1980, false, 0, 0, false, 0, false, 0, 0, 0, 0},
    {"MB couple with a senior spouse", 3, 87, 15000, 1980, true, 10000, 1950, false, 0, false, 0, 0, 253.00, 253.00},
};

}  // namespace

TEST_F(ProvincialReturns, CreditsFormReachesLine47900)
{
    for (const CreditsCase& c : kCredits) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(c.province, c.form479, c.netIncome, c.married ? MARITAL_MARRIED : MARITAL_SINGLE);
        ASSERT_NE(r.form, nullptr);
        r.Born(c.birthYear);
        if (c.married) {
            r.t1.SetAmount(T1F::SpouseNetIncome, c.spouseNetIncome);
            r.t1.SetDate(T1F::SpouseBirthDate, COleDateTime(c.spouseBirthYear, 6, 1, 0, 0, 0));
        }
        r.form->SetFlag(Prov479F::SingleParent, c.singleParent);
        r.form->SetAmount(Prov479F::SpouseLivingCostBasic, c.spouseLivingCostBasic);
        r.form->SetFlag(Prov479F::SpouseClaimsSupplement, c.spouseClaimsSupplement);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov479F::LivingCostBasic), c.basic, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov479F::LivingCostSupplement), c.supplement, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov479F::PersonalCredit), c.personal, 0.005);
        EXPECT_NEAR(r.form->GetLineAmount(47900), c.total, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(47900), c.total, 0.005);
        // A second pass gives the same line: the host clears it first.
        r.Run();
        EXPECT_NEAR(r.t1.GetLineAmount(47900), c.total, 0.005);
    }
}

// The adjusted net income leaves out lines 24400 and 25000 and the
// treaty-exempt foreign income typed on the form (line 62450):
// NU479 line 5 = 50,000 - 2,000 - 3,000 - 5,000 = 40,000; line 8 = 800.
// Without the form the credit is still allowed on the T1 (800 + 200 = 1,000
// on 50,000 less 2,000 and 3,000 gives 45,000 x 2% = 900).
TEST_F(ProvincialReturns, AdjustedNetIncomeLeavesOutDeductionsAndTreatyIncome)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 8));
    TaxData_T1New t1;
    MakeResident(t1, 8, 50000);
    t1.SetLineAmount(24400, 2000);
    t1.SetLineAmount(25000, 3000);
    RunProvincialSteps(host, t1);
    EXPECT_NEAR(t1.GetLineAmount(47900), 900.00, 0.005);
    std::unique_ptr<CFieldForm> form(dynamic_cast<CFieldForm*>(host.CreateForm(75, true)));
    form->SetAmount(Prov479F::TreatyExemptIncome, 5000);
    RunProvincialSteps(host, t1);
    EXPECT_NEAR(form->GetAmount(Prov479F::AdjustedNetIncome), 40000.00, 0.005);
    EXPECT_NEAR(t1.GetLineAmount(47900), 800.00, 0.005);
    host.DeleteForm(form.get(), true);
}

// A resident of another province gets none of Nunavut's credits, even
// with income allocated to Nunavut.
TEST_F(ProvincialReturns, CreditsAreForResidentsOnly)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    host.SetMainProvince(9);
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    ASSERT_NE(host.LoadProvince(8, true), nullptr);
    TaxData_T1New t1;
    MakeResident(t1, 9, 50000);
    RunProvincialSteps(host, t1);
    EXPECT_EQ(t1.GetLineAmount(47900), 0.0);
}

namespace {

// Manitoba family tax benefit, worked on Schedule MB428-A 2019 and MB428:
// line 61470 = 2,065 (basic, spouse, eligible dependant, each age amount)
// and 2,752 (each disability, disabled dependant, dependent child) less 9%
// of net income; it joins the credit amounts at 10.8%.
struct FamilyBenefitCase {
    const char* name;
    double netIncome;
    int birthYear;
    bool married;
    int spouseBirthYear;
    bool spouseDisability;
    double benefit;  // line 61470
    double tax;      // line 42800
    double credits;  // line 47900 (MB479 personal tax credit)
};

constexpr FamilyBenefitCase kFamilyBenefit[] = {
    // 2,065 - 1,800 = 265; tax 2,160.00 - (9,626 + 265) x 10.8% (1,068.23) = 1,091.77;
    // MB479: 195 - 200, nil.
    {"single", 20000, 1980, false, 0, false, 265.00, 1091.77, 0},
    // 9% of 22,944.33 = 2,064.99: 0.01 left; tax 2,477.99 - 9,626.01 x 10.8% (1,039.61).
    {"a cent of benefit", 22944.33, 1980, false, 0, false, 0.01, 1438.38, 0},
    // 9% of 22,944.56 = 2,065.01: nothing; tax 2,478.01 - 9,626 x 10.8% (1,039.61).
    {"no benefit", 22944.56, 1980, false, 0, false, 0, 1438.40, 0},
    // Senior: 2 x 2,065 - 2,700 = 1,430; age amount 3,728 - 15% x (30,000 - 27,749) = 3,390.35;
    // tax 3,240 - (9,626 + 3,390.35 + 1,430) x 10.8% (1,560.21) = 1,679.79;
    // MB479: 195 + 113 - 300, 8.
    {"senior", 30000, 1950, false, 0, false, 1430.00, 1679.79, 8.00},
    // Spouse 66 without income, entitled to the disability amount: 3 x 2,065 + 2,752 - 2,700
    // = 6,247; spouse amount 9,134; tax 3,240 - (9,626 + 9,134 + 6,247) x 10.8% (2,700.76) = 539.24;
    // MB479: 195 + 195 + 113 + 113 - 1% x 30,000 = 316.
    {"couple, spouse senior with a disability", 30000, 1980, true, 1953, true, 6247.00, 539.24, 316.00},
};

}  // namespace

TEST_F(ProvincialReturns, ManitobaFamilyTaxBenefit)
{
    for (const FamilyBenefitCase& c : kFamilyBenefit) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(3, 86, c.netIncome, c.married ? MARITAL_MARRIED : MARITAL_SINGLE);
        ASSERT_NE(r.form, nullptr);
        r.Born(c.birthYear);
        if (c.married) {
            r.t1.SetAmount(T1F::SpouseNetIncome, 0);
            r.t1.SetDate(T1F::SpouseBirthDate, COleDateTime(c.spouseBirthYear, 6, 1, 0, 0, 0));
        }
        r.form->SetFlag(Prov428F::SpouseDisability, c.spouseDisability);
        r.Run();
        EXPECT_NEAR(r.form->GetLineAmount(61470), c.benefit, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(47900), c.credits, 0.005);
    }
}

namespace {

// PE428 2019 Part C, low-income tax reduction: 350 basic, 250 for each of
// self and spouse 65 or older, 350 for a spouse or eligible dependant, 300
// per other dependent child, less 5% of adjusted family income over
// 17,000. Part A 9.8% up to 31,984; 58040 9,160; 58120 7,780 (base 8,558).
struct PeiCase {
    const char* name;
    double netIncome;
    int birthYear;
    bool married;
    double reduction;
    double tax;  // line 42800
};

constexpr PeiCase kPei[] = {
    // 15,000: 1,470.00 - 9,160 x 9.8% (897.68) = 572.32; full 350.
    {"single below the base", 15000, 1980, false, 350.00, 222.32},
    // 17,000: 1,666.00 - 897.68 = 768.32; full 350 at the base.
    {"at the base", 17000, 1980, false, 350.00, 418.32},
    // 17,000.20: 1,666.02 - 897.68 = 768.34; 350 - 5% x 0.20 (0.01) = 349.99.
    {"a cent of reduction gone", 17000.20, 1980, false, 349.99, 418.35},
    // 24,000: 2,352.00 - 897.68 = 1,454.32; 350 - 350 = 0.
    {"reduction gone", 24000, 1980, false, 0, 1454.32},
    // Senior at 20,000: age amount 3,764 (below 28,019); credits 12,924 x 9.8% = 1,266.55;
    // 1,960.00 - 1,266.55 = 693.45; 350 + 250 - 150 = 450.
    {"senior", 20000, 1950, false, 450.00, 243.45},
    // Couple, spouse without income: 2,940.00 - (9,160 + 7,780) x 9.8% (1,660.12) = 1,279.88;
    // 350 + 350 - 5% x 13,000 (650) = 50.
    {"couple", 30000, 1980, true, 50.00, 1229.88},
};

}  // namespace

TEST_F(ProvincialReturns, PrinceEdwardIslandLowIncomeReduction)
{
    for (const PeiCase& c : kPei) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(10, 0, c.netIncome, c.married ? MARITAL_MARRIED : MARITAL_SINGLE);
        ASSERT_TRUE(r.loaded);
        r.Born(c.birthYear);
        if (c.married) {
            r.t1.SetAmount(T1F::SpouseNetIncome, 0);
            r.t1.SetDate(T1F::SpouseBirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        }
        r.Run();
        EXPECT_NEAR(Amount(r.host, kProvAmtTaxReduction), c.reduction, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
    }
}

// A married Prince Edward Island return filed without the spouse's, net
// income 30,000, the spouse without income (tax 1,279.88, the family's
// reduction 50, as above). When the form says the spouse claims the
// reduction, this return takes only the spouse's unused part typed on it;
// a return that claims the reduction itself leaves the typed part out and
// is told so.
TEST_F(ProvincialReturns, PrinceEdwardIslandReductionLeftToTheSpouse)
{
    struct Case {
        const char* name;
        bool spouseClaims;
        double spouseUnused;
        double ownReduction, tax;
        bool named;
    } const cases[] = {
        {"the spouse claims it and leaves 100", true, 100.00, 0.00, 1179.88, false},
        {"the spouse claims it and leaves nothing", true, 0.00, 0.00, 1279.88, false},
        {"this return claims it", false, 0.00, 50.00, 1229.88, false},
        {"this return claims it, an unused part typed", false, 100.00, 50.00, 1229.88, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(10, 78, 30000, MARITAL_MARRIED);
        ASSERT_TRUE(r.loaded && r.form);
        r.Born(1980);
        r.t1.SetAmount(T1F::SpouseNetIncome, 0);
        r.t1.SetDate(T1F::SpouseBirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        r.form->SetFlag(Prov428F::SpouseClaimsReduction, c.spouseClaims);
        r.form->SetAmount(Prov428F::SpouseUnusedReduction, c.spouseUnused);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov428F::TaxReduction), c.ownReduction, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
        CStringList messages;
        r.host.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const bool named = std::any_of(messages.begin(), messages.end(), [](const CString& m) {
            return m.Find("PE428: an unused low-income tax reduction of the spouse") == 0;
        });
        EXPECT_EQ(named, c.named);
    }
}

// Provincial foreign tax credit (Form T2036), an Ontario resident with
// taxable and net income 60,000 of which 6,000 is foreign non-business
// income (T2209). ON428: 3,689.85 - 534.39 = 3,155.46 tax otherwise payable
// (no surtax, no reduction); the share of it for the country is
// 6,000 / 60,000 x 3,155.46 = 315.55. The credit is the lesser of that and
// the foreign tax the federal credit left; the health premium (600)
// follows it.
TEST_F(ProvincialReturns, ProvincialForeignTaxCreditOnFormT2036)
{
    struct Case {
        const char* name;
        double taxPaid, federalCredit;
        double credit, tax;
    } const cases[] = {
        {"left-over foreign tax is the credit", 750, 500, 250.00, 3505.46},
        {"the share of provincial tax limits it", 900, 300, 315.55, 3439.91},
        {"federal credit took it all", 500, 500, 0, 3755.46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        ASSERT_TRUE(LoadResidentModule(host, 9));
        std::unique_ptr<CFieldForm> on428(dynamic_cast<CFieldForm*>(host.CreateForm(24, true)));
        TaxData_T1New t1;
        MakeResident(t1, 9, 60000);
        TaxData_T2209_2036 t2209;
        t2209.SetAmount(2, 6000);                 // net foreign non-business income
        t2209.SetAmount(3, c.taxPaid);            // tax paid to the country
        t2209.SetAmount(5, c.federalCredit);      // federal credit allowed
        t2209.SetAmount(20, 60000);               // net income base
        ProvincialForeignTaxForms t2209s{&t2209};
        ProvincialCalcRequest request;
        request.t1 = &t1;
        request.t2209s = &t2209s;
        host.SetTaxFormInfo(&t1, nullptr);
        host.CalculateProvincialPart1(request);
        EXPECT_NEAR(on428->GetAmount(Prov428F::ForeignTaxCredit), c.credit, 0.005);
        EXPECT_NEAR(t1.GetLineAmount(42800), c.tax, 0.005);
        host.DeleteForm(on428.get(), true);
    }
}

// The 479 credits on expenses the preparer types: British Columbia's and
// New Brunswick's seniors' home renovation credits (10% of up to 10,000)
// and Yukon's children's fitness credit (6.4% of the fees).
TEST_F(ProvincialReturns, CreditsOnTypedExpenses)
{
    struct Case {
        const char* name;
        int province;
        int form479;
        DWORD field;
        double expenses;
        double credit;
    } const cases[] = {
        {"BC renovation", 2, 42, Prov479F::HomeRenovationExpenses, 2500, 250.00},
        {"BC renovation above the limit", 2, 42, Prov479F::HomeRenovationExpenses, 12000, 1000.00},
        {"NB renovation a dime under the limit", 4, 99, Prov479F::HomeRenovationExpenses, 9999.90, 999.99},
        {"NB renovation a cent over the limit", 4, 99, Prov479F::HomeRenovationExpenses, 10000.01, 1000.00},
        {"YT fitness fees", 13, 108, Prov479F::FitnessFees, 500, 32.00},
        {"fitness fees are not a BC credit", 2, 42, Prov479F::FitnessFees, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(c.province, c.form479, 40000);
        ASSERT_NE(r.form, nullptr);
        r.Born(1950);
        r.form->SetAmount(c.field, c.expenses);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov479F::ExpenseCredits), c.credit, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(47900), c.credit, 0.005);
    }
}
