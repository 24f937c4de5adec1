#pragma once
// One province's 2019 tax figures: one figure a row, each with the line of
// the province's 2019 form 428 (or its worksheet) it comes from. The
// calculation reads nothing else, so a figure is changed in one place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/fedcalc/TaxStairs.h"

enum class Fig {
    // a: taxable income above which the rate applies; b: the rate. One row
    // per bracket, lowest first; the first row's rate is also the credit rate.
    // The constant tax of each Part A column follows from the rows
    // (ProvincialTaxChart), so it has no row of its own.
    Bracket,
    BasicPersonal,          // a: amount
    AgeAmount,              // a: maximum; b: net income above which it shrinks; c: rate
    AgeSupplement,          // a: amount for 65 or older; b: taxable income above which it shrinks; c: rate
    SeniorSupplement,       // a: amount for 65 or older, whatever the income (its own line)
    SpouseAmount,           // a: maximum; b: base the partner's net income is taken from
    PensionMaximum,         // a: maximum pension income amount
    EmploymentAmount,       // a: most of the federal Canada employment amount (line 31260) the province allows (Yukon)
    // A Part B amount the form takes as it stands on a line of the return
    // (Yukon's caregiver, adoption and transferred disability amounts):
    // a: the return's line; b: the form's line; c: most allowed (0: no limit).
    ReturnLineCopy,
    DisabilityAmount,       // a: amount for self
    MedicalFloor,           // a: fixed floor; b: rate of net income (the lesser applies)
    DonationHighRate,       // a: rate on gifts above the first 200
    DonationLowLimit,       // a: gifts credited at the lowest rate
    DividendCredit,         // a: rate on the taxable amount of eligible dividends; b: rate on the other dividends; c: 1 when it comes off after the surtax (Ontario)
    // Province's own additions.
    YoungChildAmount,         // a: amount per child under 6 (Nunavut)
    AdditionalBasicPersonal,  // a: amount; b: taxable income above which it shrinks; c: rate
    // Rule (no figure): the spouse amount and the amount for an eligible
    // dependant equal the basic personal amount with its additional amount,
    // less the partner's or dependant's net income (Nova Scotia).
    SpouseAmountTakesAdditional,
    Surtax,                   // a: provincial tax above which; b: rate. One row per step.
    // Political contribution tax credit on the contributions the preparer
    // types on the tax form: a: contributions from which b: the rate
    // applies. One row per band, lowest first.
    PoliticalContributionBand,
    PoliticalContributionMaximum,  // a: most the credit can be
    // Provincial minimum tax: a: rate of the federal additional tax for
    // minimum tax purposes (Form T691) and of the federal minimum tax
    // carryover (line 40427) that the province takes or credits.
    MinimumTaxRate,
    // Newfoundland and Labrador temporary deficit reduction levy, charged on
    // taxable income (line 26000) after the reductions: a: taxable income
    // over which the band starts (the first band's start is the threshold,
    // no levy at or below it); b: the band's constant. One row per band,
    // lowest first; a band runs up to the next band's start, the last is open.
    DeficitReductionLevyBand,
    // a: rate of the taxable income over the band's start added to the
    // band's constant; b: most that part adds.
    DeficitReductionLevyPhaseIn,
    TaxReductionBasic,        // a: basic reduction per person (Ontario)
    TaxReductionDependant,    // a: per dependent child or impaired dependant (Ontario)
    LowIncomeReduction,       // a: basic reduction; b: net income base; c: rate (British Columbia)
    HealthPremiumBand,        // a: taxable income above which; b: rate; c: most the band adds
    WorkersCredit,            // a: maximum; b: rate of employment income (Ontario LIFT)
    WorkersCreditReduction,   // a: individual base; b: family base; c: rate
    // Low-income tax reduction of Nova Scotia, Prince Edward Island,
    // Newfoundland and Labrador and New Brunswick: a: basic; b: for a
    // spouse or an eligible dependant; c: per other dependent child.
    FamilyReduction,
    // a: adjusted family income above which it shrinks; b: rate; c: the
    // base instead of a for a person with a spouse or an eligible
    // dependant (0: a for everyone; Newfoundland and Labrador).
    FamilyReductionIncome,
    FamilyReductionAge,       // a: added for self 65 or older; b: for a spouse 65 or older (Prince Edward Island)
    AgeTaxCredit,             // a: credit for 65 or older; b: taxable income it must stay below
    // Manitoba family tax benefit (line 61470, a credit amount): a: basic
    // amount and each spouse, eligible dependant and age amount; b: each
    // disability, disabled dependant and dependent child amount; c: rate of
    // net income taken off.
    FamilyTaxBenefit,
    // Form 479 (line 47900), refundable credits.
    // Cost-of-living credit on adjusted net income: a: income from which
    // b: the rate applies. One row per band, lowest first.
    LivingCostBand,
    LivingCostMaximum,        // a: most the basic cost-of-living credit can be
    // Northwest Territories supplement: a: basic supplement for self;
    // b: added with a spouse; c: most the credit and supplement together.
    LivingCostSupplement,
    SingleParentSupplement,   // a: adjusted net income base; b: rate; c: maximum (Nunavut)
    // Manitoba personal tax credit: a: basic credit for self; b: for a
    // spouse; c: for an eligible dependant.
    PersonalCreditBasic,
    PersonalCreditExtra,      // a: age credit (self or spouse); b: disability credit (self or spouse)
    PersonalCreditReduction,  // a: rate of family income taken off
    // Ontario seniors' public transit credit: a: most of the transit costs
    // counted; b: rate.
    SeniorsTransitCredit,
    // Ontario childcare access and relief from expenses (CARE) credit
    // (Schedule ON479-A), a rate of the child care expenses deducted on line
    // 21400: a: adjusted family income over which the band starts; b: the
    // rate at its start; c: the family income for each step down within
    // the band (0: none). One row a band, lowest first; the last row's rate
    // applies above its start.
    CareCreditBand,
    CareCreditStep,           // a: the rate each step of a band takes off
    // A 479 credit on expenses the preparer types: a: most of the expenses
    // counted (0: no limit); b: rate; c: the 479 field holding them.
    ExpenseCredit,
    // A fixed 479 credit for a yes-or-no answer of the preparer: a: the
    // credit; c: the 479 field holding the answer.
    AnswerCredit,
    // The political contribution credit (PoliticalContributionBand and
    // PoliticalContributionMaximum rows) is claimed on the 479, not the 428
    // (Nunavut): on the contributions of the 479's line 63991, at most the
    // 428 tax (line 42800) less the cost-of-living credit, added to line 47900.
    PoliticalCreditOn479,
    // Tax on split income (Form T1206 Part 3): the split income at the
    // province's T1206 rate, on the 428's line 61510, added to the tax on
    // taxable income before the credits come off. The rate is the top
    // bracket's; a: 1 when the province's rate carries its surtax (the top
    // rate with every surtax step, to the hundredth of a percent), whose
    // surtax is then worked on the tax without the tax on split income
    // (Ontario). One row a province that has the tax.
    SplitIncomeTax,
    // Rules of the amount a couple claims once for the family (no figure):
    // the spouse who does not claim the low-income tax reduction claims the
    // part the claimant cannot use (Prince Edward Island).
    FamilyReductionUnusedToSpouse,
    // Only the spouse with the higher net income (line 23600) claims the
    // dependants' amounts of the tax reduction (Ontario).
    TaxReductionDependantHigherIncome,
    // A Part B amount worked for each dependant 18 or older in the
    // dependants record, on the province's worksheet (Manitoba): a: the most
    // for one dependant; b: the dependant's net income above which it
    // shrinks dollar for dollar; c: the form's line. Line 58200 (amount for
    // infirm dependants) is for each infirm dependant; line 58400 (caregiver
    // amount) for each infirm dependant, or parent or grandparent 65 or
    // older, who lived with the person. A dependant gives one line, the one
    // worth more.
    DependantAmount,
};

struct FigureRow {
    Fig fig;
    double a;
    double b;
    double c;
    const char* source;
};

// The rows of one fig, in table order: a view of a figure index, or the
// rows found by a walk of a table that has none.
class FigureRows {
public:
    FigureRows() = default;
    explicit FigureRows(std::span<const FigureRow* const> indexed) : m_view(indexed) {}
    explicit FigureRows(std::vector<const FigureRow*> found) : m_found(std::move(found)), m_view(m_found) {}
    FigureRows(const FigureRows& other) { *this = other; }
    FigureRows& operator=(const FigureRows& other)
    {
        m_found = other.m_found;
        m_view = other.m_found.empty() ? other.m_view : std::span<const FigureRow* const>(m_found);
        return *this;
    }

    const FigureRow* const* begin() const { return m_view.data(); }
    const FigureRow* const* end() const { return m_view.data() + m_view.size(); }
    std::size_t size() const { return m_view.size(); }
    bool empty() const { return m_view.empty(); }
    const FigureRow* operator[](std::size_t i) const { return m_view[i]; }
    const FigureRow* front() const { return m_view.front(); }
    const FigureRow* back() const { return m_view.back(); }
    operator std::vector<const FigureRow*>() const { return {begin(), end()}; }

private:
    std::vector<const FigureRow*> m_found;
    std::span<const FigureRow* const> m_view;
};

// A table's rows grouped by fig, built once with the table's module: a
// lookup is an array index instead of a walk of the table.
class FigureIndex {
public:
    explicit FigureIndex(std::span<const FigureRow> rows) : m_data(rows.data()), m_size(rows.size())
    {
        std::array<std::uint32_t, kFigs> counts{};
        for (const FigureRow& row : rows)
            if (Slot(row.fig) < kFigs)
                ++counts[Slot(row.fig)];
        for (std::size_t f = 0; f < kFigs; ++f)
            m_start[f + 1] = m_start[f] + counts[f];
        m_rows.resize(m_start[kFigs]);
        std::array<std::uint32_t, kFigs> next{};
        for (const FigureRow& row : rows)
            if (const std::size_t f = Slot(row.fig); f < kFigs)
                m_rows[m_start[f] + next[f]++] = &row;
    }
    FigureIndex(const FigureIndex&) = delete;
    FigureIndex& operator=(const FigureIndex&) = delete;

    // Whether the index was built from exactly these rows.
    bool Covers(std::span<const FigureRow> rows) const { return rows.data() == m_data && rows.size() == m_size; }
    // Every row of fig in table order; false for a fig the index cannot hold.
    bool Rows(Fig fig, std::span<const FigureRow* const>& rows) const
    {
        const std::size_t f = Slot(fig);
        if (f >= kFigs)
            return false;
        rows = std::span<const FigureRow* const>(m_rows.data() + m_start[f], m_start[f + 1] - m_start[f]);
        return true;
    }
    // The table's rate chart, made by `make` the first time it is asked for
    // and kept with the index (the rows it is made from never change).
    template <class Make>
    const STRUCT_TAX_STAIRS_JURISDICTION& RateChart(Make make) const
    {
        if (!m_chart)
            m_chart = std::make_unique<const STRUCT_TAX_STAIRS_JURISDICTION>(make());
        return *m_chart;
    }

private:
    static constexpr std::size_t kFigs = static_cast<std::size_t>(Fig::DependantAmount) + 1;
    static std::size_t Slot(Fig fig) { return static_cast<std::size_t>(fig); }

    const FigureRow* m_data;
    std::size_t m_size;
    std::vector<const FigureRow*> m_rows;
    std::array<std::uint32_t, kFigs + 1> m_start{};
    mutable std::unique_ptr<const STRUCT_TAX_STAIRS_JURISDICTION> m_chart;
};

// A province's table, with the index of its module when it has one. Any
// span of rows converts to it (unindexed); a part of a table taken with
// subspan is a plain span again, so it never borrows the whole table's index.
class ProvincialFigures : public std::span<const FigureRow> {
public:
    using std::span<const FigureRow>::span;
    ProvincialFigures(std::span<const FigureRow> rows) : std::span<const FigureRow>(rows) {}
    ProvincialFigures(std::span<const FigureRow> rows, const FigureIndex* index)
        : std::span<const FigureRow>(rows), m_index(index && index->Covers(rows) ? index : nullptr)
    {
    }

    // The rows of fig through the index; false without one.
    bool IndexedRows(Fig fig, std::span<const FigureRow* const>& rows) const
    {
        return m_index && m_index->Rows(fig, rows);
    }
    // The index of exactly these rows; null without one.
    const FigureIndex* Index() const { return m_index; }

private:
    const FigureIndex* m_index = nullptr;
};

// The first row of fig, or null.
inline const FigureRow* FindFigure(const ProvincialFigures& figures, Fig fig)
{
    if (std::span<const FigureRow* const> rows; figures.IndexedRows(fig, rows))
        return rows.empty() ? nullptr : rows.front();
    for (const FigureRow& row : figures)
        if (row.fig == fig)
            return &row;
    return nullptr;
}

// Every row of fig, in table order.
inline FigureRows FindFigures(const ProvincialFigures& figures, Fig fig)
{
    if (std::span<const FigureRow* const> rows; figures.IndexedRows(fig, rows))
        return FigureRows(rows);
    std::vector<const FigureRow*> found;
    for (const FigureRow& row : figures)
        if (row.fig == fig)
            found.push_back(&row);
    return FigureRows(std::move(found));
}

// a of the first row of fig, or 0 when the province has none.
inline double FigureValue(const ProvincialFigures& figures, Fig fig)
{
    const FigureRow* row = FindFigure(figures, fig);
    return row ? row->a : 0.0;
}
