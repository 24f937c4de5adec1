// Every module's 2019 figure table: each row names its 2019 form and line,
// and the figures that follow from others agree with them.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "platform/fedcalc/Fed2019.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/forms/FormLayout.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "platform/provinces/common/ProvincialLayouts.h"
#include "platform/provinces/common/ProvincialModuleEntry.h"
#include "platform/provinces/common/ProvincialTaxCalculator.h"

namespace {

ProvincialFigures LoadFigures(const ProvinceTableRow& row)
{
    std::string path = std::string(PW_MODULE_DIR) + "/" + row.module;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return {};
    auto get = reinterpret_cast<GetProvincialFiguresFunc>(dlsym(handle, PW_PROVINCIAL_FIGURES_SYMBOL));
    std::size_t count = 0;
    const FigureRow* rows = get ? get(&count) : nullptr;
    dlclose(handle);
    return rows ? ProvincialFigures(rows, count) : ProvincialFigures{};
}

// The table of the province with that number, or none.
ProvincialFigures FiguresOf(int provinceNumber)
{
    for (const ProvinceTableRow& province : kProvinceTable)
        if (province.province == provinceNumber)
            return LoadFigures(province);
    return {};
}

double TopRate(ProvincialFigures figures)
{
    std::vector<const FigureRow*> brackets = FindFigures(figures, Fig::Bracket);
    return brackets.empty() ? 0.0 : brackets.back()->b;
}

}  // namespace

TEST(ProvincialTables, EveryRowNamesItsTwentyNineteenFormLine)
{
    for (const ProvinceTableRow& province : kProvinceTable) {
        ProvincialFigures figures = LoadFigures(province);
        if (province.form428 == 0) {
            EXPECT_TRUE(figures.empty()) << province.code << " computes no tax here";
            continue;
        }
        ASSERT_FALSE(figures.empty()) << province.code;
        const std::string form = std::string(province.code) + "428";
        const std::string credits = std::string(province.code) + "479";
        for (const FigureRow& row : figures) {
            std::string source = row.source ? row.source : "";
            EXPECT_NE(source.find("2019"), std::string::npos) << province.code << ": " << source;
            EXPECT_TRUE(source.rfind(form, 0) == 0 || (province.form479 != 0 && source.rfind(credits, 0) == 0))
                << province.code << " row must name " << form << " or its 479: " << source;
            EXPECT_TRUE(source.find("line") != std::string::npos || source.find("Part") != std::string::npos)
                << province.code << " row names no line: " << source;
        }
    }
}

TEST(ProvincialTables, DerivedFiguresAgree)
{
    for (const ProvinceTableRow& province : kProvinceTable) {
        ProvincialFigures figures = LoadFigures(province);
        if (figures.empty())
            continue;
        SCOPED_TRACE(province.code);
        // Part A: limits start at 0 and rise, and so do the rates.
        std::vector<const FigureRow*> brackets = FindFigures(figures, Fig::Bracket);
        ASSERT_GE(brackets.size(), 3u);
        EXPECT_EQ(brackets.front()->a, 0.0);
        for (size_t i = 1; i < brackets.size(); ++i) {
            EXPECT_GT(brackets[i]->a, brackets[i - 1]->a);
            EXPECT_GT(brackets[i]->b, brackets[i - 1]->b);
        }
        // Every 2019 worksheet reduces the age amount by 15% of net income.
        const FigureRow* age = FindFigure(figures, Fig::AgeAmount);
        ASSERT_NE(age, nullptr);
        EXPECT_DOUBLE_EQ(age->c, 0.15);
        // The spouse amount never exceeds its base.
        const FigureRow* spouse = FindFigure(figures, Fig::SpouseAmount);
        ASSERT_NE(spouse, nullptr);
        EXPECT_LE(spouse->a, spouse->b);
        // Medical floor: the lesser of the fixed amount and 3% of net income.
        const FigureRow* medical = FindFigure(figures, Fig::MedicalFloor);
        ASSERT_NE(medical, nullptr);
        EXPECT_DOUBLE_EQ(medical->b, 0.03);
        // Donations: the first 200 at the lowest rate, the rest at a higher
        // rate (Alberta's 21% is above its top bracket; the others are not).
        EXPECT_EQ(FigureValue(figures, Fig::DonationLowLimit), 200.0);
        double high = FigureValue(figures, Fig::DonationHighRate);
        EXPECT_GT(high, brackets.front()->b);
        if (province.province != 1) {
            EXPECT_LE(high, TopRate(figures));
        }
        // Dividend tax credit: both rates, each below the top rate.
        const FigureRow* dividends = FindFigure(figures, Fig::DividendCredit);
        ASSERT_NE(dividends, nullptr);
        EXPECT_GT(dividends->a, dividends->b);
        EXPECT_GT(dividends->b, 0.0);
        EXPECT_LT(dividends->a, TopRate(figures));
        // Surtax steps rise.
        std::vector<const FigureRow*> surtax = FindFigures(figures, Fig::Surtax);
        for (size_t i = 1; i < surtax.size(); ++i)
            EXPECT_GT(surtax[i]->a, surtax[i - 1]->a);
        // Cost-of-living credit: the bands rise and reach the maximum the
        // form prints (NT479 942 at 66,000; NU479 1,500 at 75,000); the
        // Northwest Territories supplement keeps to the same maximum.
        std::vector<const FigureRow*> bands = FindFigures(figures, Fig::LivingCostBand);
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_GT(bands[i]->a, bands[i - 1]->a);
        // Only the two territories have the credit; for them the checks
        // below always run.
        const bool livingCostCredit = province.province == 7 || province.province == 8;
        EXPECT_EQ(FindFigure(figures, Fig::LivingCostMaximum) != nullptr, livingCostCredit);
        EXPECT_EQ(FindFigure(figures, Fig::LivingCostSupplement) != nullptr, province.province == 7);
        if (const FigureRow* maximum = FindFigure(figures, Fig::LivingCostMaximum)) {
            ASSERT_FALSE(bands.empty());
            const double reachedAt = province.province == 7 ? 66000 : 75000;
            EXPECT_NEAR(LivingCostBasicCredit(figures, reachedAt), maximum->a, 0.005);
            EXPECT_LT(LivingCostBasicCredit(figures, reachedAt - 100), maximum->a);
            if (const FigureRow* supplement = FindFigure(figures, Fig::LivingCostSupplement)) {
                EXPECT_EQ(supplement->c, maximum->a);
            }
        }
        // An amount copied from a line of the return lands on a line the tax
        // form has (else it would count in the total without being shown),
        // and the row's source names both lines.
        for (const FigureRow* copy : FindFigures(figures, Fig::ReturnLineCopy)) {
            const std::string source = copy->source;
            EXPECT_GE(FieldsProvincial428().IndexOfLine(static_cast<int>(copy->b)), 0) << source;
            EXPECT_NE(source.find(std::to_string(static_cast<int>(copy->a))), std::string::npos) << source;
            EXPECT_NE(source.find(std::to_string(static_cast<int>(copy->b))), std::string::npos) << source;
        }
        // A dependant's worksheet amount goes on line 58200 or 58400 of the
        // tax form, one row each, and the source names the line and both
        // figures; the caregiver amount, which needs the dependant to live
        // with the person, is never smaller than the other.
        const std::vector<const FigureRow*> dependantRows = FindFigures(figures, Fig::DependantAmount);
        const FigureRow* infirmRow = nullptr;
        const FigureRow* caregiverRow = nullptr;
        for (const FigureRow* row : dependantRows) {
            const std::string source = row->source;
            const int line = static_cast<int>(row->c);
            EXPECT_TRUE(line == 58200 || line == 58400) << source;
            EXPECT_GE(FieldsProvincial428().IndexOfLine(line), 0) << source;
            EXPECT_NE(source.find(std::to_string(line)), std::string::npos) << source;
            for (double figure : {row->a, row->b}) {
                std::string digits = std::to_string(static_cast<int>(figure));
                digits.insert(digits.size() - 3, ",");
                EXPECT_NE(source.find(digits), std::string::npos) << source;
            }
            (line == 58400 ? caregiverRow : infirmRow) = row;
        }
        EXPECT_LE(dependantRows.size(), 2u);
        if (infirmRow && caregiverRow) {
            EXPECT_NE(infirmRow, caregiverRow);
            EXPECT_GE(caregiverRow->a + caregiverRow->b, infirmRow->a + infirmRow->b);
        }
        // A minimum tax rate is a share of the federal amounts, one a province.
        std::vector<const FigureRow*> minimumTax = FindFigures(figures, Fig::MinimumTaxRate);
        EXPECT_LE(minimumTax.size(), 1u);
        for (const FigureRow* rate : minimumTax) {
            EXPECT_GT(rate->a, 0.0);
            EXPECT_LT(rate->a, 1.0);
        }
        // Political contribution credit: the bands rise while their rates
        // fall, and the maximum lies above what the last band starts from.
        std::vector<const FigureRow*> political = FindFigures(figures, Fig::PoliticalContributionBand);
        for (size_t i = 1; i < political.size(); ++i) {
            EXPECT_GT(political[i]->a, political[i - 1]->a);
            EXPECT_LT(political[i]->b, political[i - 1]->b);
        }
        if (!political.empty()) {
            const FigureRow* maximum = FindFigure(figures, Fig::PoliticalContributionMaximum);
            ASSERT_NE(maximum, nullptr);
            EXPECT_LT(PoliticalContributionCredit(figures, political.back()->a), maximum->a);
        }
        // A credit claimed on the 479 needs its bands and the province's 479.
        if (FindFigure(figures, Fig::PoliticalCreditOn479)) {
            EXPECT_FALSE(political.empty()) << province.code;
            EXPECT_NE(province.form479, 0) << province.code;
        }
        // Deficit reduction levy: the bands rise, and each band's constant is
        // what the band below it reaches at its start, so the chart has no
        // step at a band's edge.
        std::vector<const FigureRow*> levy = FindFigures(figures, Fig::DeficitReductionLevyBand);
        if (!levy.empty()) {
            const FigureRow* phaseIn = FindFigure(figures, Fig::DeficitReductionLevyPhaseIn);
            ASSERT_NE(phaseIn, nullptr);
            EXPECT_EQ(levy.front()->b, 0.0);
            for (size_t i = 1; i < levy.size(); ++i) {
                EXPECT_GT(levy[i]->a, levy[i - 1]->a);
                EXPECT_NEAR(levy[i]->b,
                            levy[i - 1]->b + std::min(phaseIn->b, (levy[i]->a - levy[i - 1]->a) * phaseIn->a), 0.005)
                    << "band over " << levy[i]->a;
            }
        }
        // A low-income reduction is gone at its base plus the full reduction
        // over the rate; every base is a positive family income.
        if (const FigureRow* income = FindFigure(figures, Fig::FamilyReductionIncome)) {
            EXPECT_GT(income->a, 0.0);
            EXPECT_GT(income->b, 0.0);
            EXPECT_NE(FindFigure(figures, Fig::FamilyReduction), nullptr);
        }
    }
}

// Part A works in the column of the taxable income: (income - bottom) x rate
// rounded to the cent, plus the column's constant, itself the earlier
// columns each rounded to the cent. British Columbia's constants, by hand:
//   column 2: 40,707 x 5.06% = 2,059.7742 -> 2,059.77
//   column 3: 2,059.77 + 40,709 x 7.7% (3,134.593 -> 3,134.59) = 5,194.36
//   column 4: 5,194.36 + 12,060 x 10.5% (1,266.30) = 6,460.66
//   column 5: 6,460.66 + 20,030 x 12.29% (2,461.687 -> 2,461.69) = 8,922.35
//   column 6: 8,922.35 + 40,394 x 14.7% (5,937.918 -> 5,937.92) = 14,860.27
// Rounding the whole tax once instead keeps the constants' fractions of a
// cent and gives a cent more in the cases marked.
TEST(ProvincialTables, TaxOnTaxableIncomeRoundsEachColumnAsTheFormDoes)
{
    ProvincialFigures figures = FiguresOf(2);
    ASSERT_FALSE(figures.empty());

    const STRUCT_TAX_STAIRS_JURISDICTION chart = ProvincialTaxChart(figures);
    const std::vector<double> constants{0, 2059.77, 5194.36, 6460.66, 8922.35, 14860.27};
    ASSERT_EQ(chart.steps.size(), constants.size());
    for (size_t i = 0; i < constants.size(); ++i)
        EXPECT_DOUBLE_EQ(chart.steps[i].taxBelow, constants[i]) << "column " << i + 1;

    struct Case {
        double taxableIncome;
        double tax;
        const char* why;
    } cases[] = {
        {0, 0, "nothing taxable"},
        {10000.50, 506.03, "column 1: 10,000.50 x 5.06% = 506.0253"},
        {40707, 2059.77, "the top of column 1 stays in it"},
        {40709, 2059.92, "column 2: 2 x 7.7% = 0.154 -> 0.15, + 2,059.77 (once: 2,059.93)"},
        {81418, 5194.57, "column 3: 2 x 10.5% = 0.21, + 5,194.36 (once: 5,194.58)"},
        {153903, 14860.77, "column 6: 3 x 16.8% = 0.504 -> 0.50, + 14,860.27 (once: 14,860.78)"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BracketTax(figures, c.taxableIncome), c.tax) << c.why;
}

// The same column rule gives the constants the federal Schedule 1 chart
// prints (7,144.50; 16,908.45; 30,534.53; 48,718.69), so the provinces'
// constants follow the forms' own convention.
TEST(ProvincialTables, ColumnConstantsFollowTheFederalChartsConvention)
{
    using fedcalc::fed2019;
    using fedcalc::Fed;
    const FigureRow federal[] = {
        {Fig::Bracket, 0, fed2019(Fed::TaxRate1), 0, "Schedule 1"},
        {Fig::Bracket, fed2019(Fed::TaxBracket1Top), fed2019(Fed::TaxRate2), 0, "Schedule 1"},
        {Fig::Bracket, fed2019(Fed::TaxBracket2Top), fed2019(Fed::TaxRate3), 0, "Schedule 1"},
        {Fig::Bracket, fed2019(Fed::TaxBracket3Top), fed2019(Fed::TaxRate4), 0, "Schedule 1"},
        {Fig::Bracket, fed2019(Fed::TaxBracket4Top), fed2019(Fed::TaxRate5), 0, "Schedule 1"},
    };
    const STRUCT_TAX_STAIRS_JURISDICTION derived = ProvincialTaxChart(federal);
    const STRUCT_TAX_STAIRS_JURISDICTION printed;  // the federal chart with its sourced constants
    ASSERT_EQ(derived.steps.size(), printed.steps.size());
    for (size_t i = 0; i < printed.steps.size(); ++i)
        EXPECT_DOUBLE_EQ(derived.steps[i].taxBelow, printed.steps[i].taxBelow) << "column " << i + 1;
}

// Newfoundland and Labrador's temporary deficit reduction levy against the
// points the province published (55,000 pays 100, 100,000 pays 700, 625,000
// pays 1,800) and a cent either side of band edges: a band covers incomes
// over its start up to the next band's start, and the charge only grows
// with income. Not charged to a person who did not live in the province at
// the end of the year.
TEST(ProvincialTables, NewfoundlandDeficitReductionLevyChart)
{
    ProvincialFigures figures = FiguresOf(5);
    ASSERT_FALSE(figures.empty());

    struct Case {
        double taxableIncome;
        double levy;
        const char* why;
    } cases[] = {
        {0, 0, "no income"},
        {50000.00, 0, "50,000 or less pays none"},
        {50000.01, 0, "over 50,000: 10% of a cent rounds to nothing"},
        {50000.10, 0.01, "10% of 0.10"},
        {50500.00, 50.00, "first band: 10% of 500"},
        {50987.65, 98.77, "first band: 10% of 987.65 = 98.765 -> 98.77"},
        {51234.56, 100.00, "first band: 10% of 1,234.56 = 123.456, at most 100"},
        {55000.00, 100.00, "published: 55,000 pays 100 (top of the first band)"},
        {55000.01, 100.00, "second band starts: 100 + nothing"},
        {80000.00, 600.00, "top of the 75,000 band: 500 + 100"},
        {80000.01, 600.00, "the 80,000 band starts at 600"},
        {90000.00, 700.00, "80,000 band: 600 + the lesser of 100 and 1,000"},
        {100000.00, 700.00, "published: 100,000 pays 700"},
        {100000.01, 700.00, "the 100,000 band starts at 700"},
        {100500.00, 750.00, "100,000 band: 700 + 10% of 500"},
        {600000.00, 1700.00, "top of the 550,000 band: 1,600 + 100"},
        {600000.01, 1700.00, "the last band starts at 1,700"},
        {625000.00, 1800.00, "published: 625,000 pays 1,800"},
        {5000000.00, 1800.00, "the last band is open and stays at its most"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DeficitReductionLevy(figures, c.taxableIncome), c.levy, 0.001) << c.why;

    ProvincialTaxInput resident;
    resident.taxableIncome = resident.netIncome = 100000;
    EXPECT_NEAR(CalculateProvincialTax(figures, resident).deficitReductionLevy, 700.00, 0.001);
    ProvincialTaxInput elsewhere = resident;
    elsewhere.resident = false;
    elsewhere.allocationShare = 0.25;
    const ProvincialTaxResult r = CalculateProvincialTax(figures, elsewhere);
    EXPECT_EQ(r.deficitReductionLevy, 0.0);
    EXPECT_NEAR(r.provincialTax, r.basicTax + r.surtax, 0.001);
}

// The tax on split income: one row for every jurisdiction with a 428, on
// line 61510 of its form; the rate is the top bracket's, except where the
// row says the surtax is built in, which needs surtax steps (Ontario's
// 13.16% with 20% and 36%: 20.53%, the rate of Form T1206's chart).
TEST(ProvincialTables, TaxOnSplitIncomeRows)
{
    const FieldTable& form428 = FieldsProvincial428();
    ASSERT_GE(form428.IndexOfLine(61510), 0);
    EXPECT_EQ(form428.At(static_cast<size_t>(form428.IndexOfLine(61510))).id, Prov428F::SplitIncomeTax);
    for (const ProvinceTableRow& province : kProvinceTable) {
        ProvincialFigures figures = LoadFigures(province);
        if (figures.empty())
            continue;
        SCOPED_TRACE(province.code);
        const std::vector<const FigureRow*> rows = FindFigures(figures, Fig::SplitIncomeTax);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NE(std::string(rows.front()->source).find("line 61510"), std::string::npos);
        if (rows.front()->a == 1) {
            EXPECT_FALSE(FindFigures(figures, Fig::Surtax).empty());
        } else {
            EXPECT_EQ(rows.front()->a, 0.0);
            EXPECT_DOUBLE_EQ(SplitIncomeRate(figures), TopRate(figures));
        }
    }
    EXPECT_DOUBLE_EQ(SplitIncomeRate(FiguresOf(9)), 0.2053);
}

// Each line of the tax form stands on the page of its part: Part A (page
// 1) holds only the taxable income and the tax on it, which the 2019 428s
// number by their own inner lines; every credit line (58xxx) is Part B's
// (page 2); the provincial tax and the minimum tax lines are Part C's.
// A line only one jurisdiction's figures can fill shows on that
// jurisdiction's 428 page and on no other, so an Ontario page carries no
// Nova Scotia age tax credit and a Nova Scotia page no health premium.
TEST(ProvincialTables, AJurisdictionsOwnLineShowsOnlyOnItsTaxFormPage)
{
    struct OwnLine {
        const char* field;
        Fig figure;
    };
    constexpr OwnLine kOwnLines[] = {
        {"SeniorSupplement", Fig::SeniorSupplement}, {"YoungChildren", Fig::YoungChildAmount},
        {"EmploymentAmount", Fig::EmploymentAmount}, {"AgeTaxCredit", Fig::AgeTaxCredit},
        {"WorkersCredit", Fig::WorkersCredit},       {"HealthPremium", Fig::HealthPremiumBand},
        {"DeficitReductionLevy", Fig::DeficitReductionLevyBand},
    };
    RegisterProvincialFormLayouts();
    const FieldTable& table = FieldsProvincial428();
    const FormLayout& layout = GetFormLayout(table);
    for (const OwnLine& line : kOwnLines) {
        size_t index = table.Count();
        for (size_t i = 0; i < table.Count(); ++i)
            if (std::string(table.At(i).name) == line.field)
                index = i;
        ASSERT_LT(index, table.Count()) << line.field;
        for (const ProvinceTableRow& province : kProvinceTable) {
            if (province.province == 11)
                continue;  // Quebec has no 428 here
            SCOPED_TRACE(std::string(line.field) + " in " + std::to_string(province.province));
            const bool filled = FindFigure(LoadFigures(province), line.figure) != nullptr;
            EXPECT_EQ(layout.ShowsFor(index, province.province, province.province), filled);
        }
    }
}

TEST(ProvincialTables, TaxFormLinesStandOnThePageOfTheirPart)
{
    RegisterProvincialFormLayouts();
    const FieldTable& table = FieldsProvincial428();
    const FormLayout& layout = GetFormLayout(table);
    for (size_t i = 0; i < table.Count(); ++i) {
        const FieldDef& def = table.At(i);
        SCOPED_TRACE(def.name);
        const int page = layout.Placement(i).page;
        const std::string name = def.name;
        if (page == 1)
            EXPECT_TRUE(name == "TaxableIncome" || name == "BracketTax");
        if (def.line >= 58000 && def.line < 59000)
            EXPECT_EQ(page, 2);
        if (def.line == 42800 || name == "MinimumTaxCarryover" || name == "AdditionalMinimumTax")
            EXPECT_EQ(page, 3);
    }
}

// Ontario's CARE credit rate (Schedule ON479-A) on the adjusted family
// income, a cent either side of each band's start and of a step inside a
// band (each step, or part of one, takes 2 points off). The published most
// for a child (6,000 under 7, 3,750 aged 7 to 16, 8,250 with a disability)
// is the top rate of the T778's limit for the child, so the rate times line
// 21400, which keeps within those limits, never passes it.
TEST(ProvincialTables, OntarioCareCreditRateByFamilyIncome)
{
    using fedcalc::fed2019;
    using fedcalc::Fed;
    ProvincialFigures figures = FiguresOf(9);
    ASSERT_FALSE(figures.empty());
    struct Case {
        double familyIncome;
        double rate;
    } cases[] = {
        {0, 0.75},          {20000.00, 0.75},  {20000.01, 0.73},  {22500.00, 0.73}, {22500.01, 0.71},
        {25958.75, 0.69},   {27500.00, 0.69},  {27500.01, 0.67},  {40000.00, 0.59}, {40000.01, 0.57},
        {51000.00, 0.53},   {60000.00, 0.51},  {60000.01, 0.49},  {77883.00, 0.41}, {78000.00, 0.41},
        {78000.01, 0.39},   {96000.00, 0.31},  {150000.00, 0.01}, {150000.01, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CareCreditRate(figures, c.familyIncome), c.rate) << c.familyIncome;
    EXPECT_EQ(CareCreditRate(FiguresOf(2), 10000), 0.0) << "British Columbia has no CARE credit";
    const double top = CareCreditRate(figures, 0);
    EXPECT_DOUBLE_EQ(top * fed2019(Fed::ChildCareLimitUnder7), 6000);
    EXPECT_DOUBLE_EQ(top * fed2019(Fed::ChildCareLimit7To16), 3750);
    EXPECT_DOUBLE_EQ(top * fed2019(Fed::ChildCareLimitDisabled), 8250);
}

// A module's table keeps its rate chart with its figure index: the tax on
// the brackets read through the index is the tax the rows give without one,
// asked once or again, and each table's index answers with its own chart
// (a return that moves to another province reads the other module's).
TEST(ProvincialTables, AnIndexedTableTaxesAsItsRowsDo)
{
    const double incomes[] = {0, 10000.50, 40707, 40709, 81418, 95259.99, 153903, 250000, 1e6};
    for (const ProvinceTableRow& province : kProvinceTable) {
        SCOPED_TRACE(province.code);
        const ProvincialFigures plain = LoadFigures(province);
        if (!FindFigure(plain, Fig::Bracket))
            continue;
        const FigureIndex index(plain);
        const ProvincialFigures indexed(plain, &index);
        ASSERT_EQ(indexed.Index(), &index);
        for (int round = 0; round < 2; ++round)
            for (double income : incomes)
                EXPECT_DOUBLE_EQ(BracketTax(indexed, income), BracketTax(plain, income)) << income;
    }
    const ProvincialFigures ontario = FiguresOf(9), alberta = FiguresOf(1);
    ASSERT_FALSE(ontario.empty());
    ASSERT_FALSE(alberta.empty());
    const FigureIndex ontarioIndex(ontario), albertaIndex(alberta);
    const double income = 60000;
    EXPECT_DOUBLE_EQ(BracketTax(ProvincialFigures(ontario, &ontarioIndex), income), BracketTax(ontario, income));
    EXPECT_DOUBLE_EQ(BracketTax(ProvincialFigures(alberta, &albertaIndex), income), 6000.00);  // 10% of all
    EXPECT_DOUBLE_EQ(BracketTax(ProvincialFigures(ontario, &ontarioIndex), income), BracketTax(ontario, income));
    // An index never serves rows it was not built from.
    EXPECT_EQ(ProvincialFigures(alberta, &ontarioIndex).Index(), nullptr);
}
