#pragma once
// The rate chart of a jurisdiction as steps ("stairs"): each step's bottom,
// rate and the tax on the income below it. The federal chart of 2019 is the
// default; a provincial module may fill its own.

#include <vector>

struct STRUCT_TAX_STAIRS_JURISDICTION {
    struct Step {
        double bottom;       // taxable income above which the rate applies
        double rate;
        double taxBelow;     // the chart's constant tax amount at the bottom
    };
    std::vector<Step> steps;  // increasing bottoms, the first at 0

    STRUCT_TAX_STAIRS_JURISDICTION();  // the 2019 federal chart

    // Tax on a taxable income by the chart.
    double TaxOn(double taxableIncome) const;

    // The rate on the next dollar of taxable income.
    double MarginalRate(double taxableIncome) const;

    // Schedule 2, line 7: the spouse's taxable income when it is in the first
    // step; above it, the tax on it divided by the first step's rate (the
    // credit amounts the spouse needs before any tax is left).
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome) const;
};
