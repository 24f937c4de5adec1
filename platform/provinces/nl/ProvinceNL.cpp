// Newfoundland and Labrador: the 2019 figures of form NL428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.087, 0, "NL428 2019 Part A: 8.7% on the first 37,591"},
    {Fig::Bracket, 37591, 0.145, 0, "NL428 2019 Part A: 14.5% over 37,591"},
    {Fig::Bracket, 75181, 0.158, 0, "NL428 2019 Part A: 15.8% over 75,181"},
    {Fig::Bracket, 134224, 0.173, 0, "NL428 2019 Part A: 17.3% over 134,224"},
    {Fig::Bracket, 187913, 0.183, 0, "NL428 2019 Part A: 18.3% over 187,913"},
    {Fig::BasicPersonal, 9414, 0, 0, "NL428 2019 line 58040"},
    {Fig::AgeAmount, 6009, 32930, 0.15, "NL428 2019 line 58080 (worksheet NL428)"},
    {Fig::SpouseAmount, 7692, 8461, 0, "NL428 2019 lines 58120 and 58160: base 8,461, maximum 7,692"},
    {Fig::PensionMaximum, 1000, 0, 0, "NL428 2019 line 58360"},
    {Fig::DisabilityAmount, 6352, 0, 0, "NL428 2019 line 58440"},
    {Fig::MedicalFloor, 2050, 0.03, 0, "NL428 2019 line 58689: lesser of 2,050 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "NL428 2019 line 58969: first 200 at 8.7%"},
    {Fig::DonationHighRate, 0.183, 0, 0, "NL428 2019 line 58969: remainder at 18.3%, the highest rate"},
    {Fig::MinimumTaxRate, 0.513, 0, 0, "NL428 2019 Part C: additional tax for minimum tax purposes, 51.3% of the federal additional tax of Form T691, and the minimum tax carryover, 51.3% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::FamilyReduction, 850, 473, 0, "NL428 2019 Part D, Newfoundland and Labrador low-income tax reduction: 850 for the individual, 473 more for a spouse or an eligible dependant; inferred: 2018's 835 and 465 (NLR 122/18) x 1.018, Newfoundland and Labrador's 2019 indexation factor (850.03 and 473.37), agreeing with 2020's 859 and 479 (NLR 85/20) / 1.009 (851.3 and 474.7); the 2019 regulation (NLR 70/19) was not seen"},
    {Fig::FamilyReductionIncome, 20354, 0.16, 34417, "NL428 2019 Part D, low-income tax reduction: less 16% of adjusted family net income over 20,354 (an individual) or 34,417 (with a spouse or an eligible dependant); the rate from the province's 2004 release (416 / 2,600 and 464 / 2,900); the bases inferred: 2016's 19,031 and 32,180 (Newfoundland and Labrador Finance, Low Income Tax Reduction: tax eliminated to 19,031 and 32,180, partly to 23,694 and 39,436) x 1.020 x 1.030 x 1.018, the province's 2017 to 2019 factors (basic personal amount 8,802, 8,978, 9,247, 9,414) = 20,353.86 and 34,416.86; 20,354 x 1.009 x 1.004 gives the 20,619 reported for 2021; no 2019 figure seen"},
    {Fig::FamilyReductionUnusedToSpouse, 0, 0, 0, "NL428 2019 Part D, low-income tax reduction: a couple decides which spouse claims the reduction; the other spouse claims the unused part on their own Form NL428"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "NL428 2019 line 61750 (provincial worksheet): Newfoundland and Labrador political contribution tax credit, 75% of the first 100 of contributions"},
    {Fig::PoliticalContributionBand, 100, 0.5, 0, "NL428 2019 line 61750 (provincial worksheet): 50% of contributions over 100 up to 550"},
    {Fig::PoliticalContributionBand, 550, 1.0 / 3.0, 0, "NL428 2019 line 61750 (provincial worksheet): 33 1/3% of contributions over 550"},
    {Fig::PoliticalContributionMaximum, 500, 0, 0, "NL428 2019 line 61750 (provincial worksheet): credit at most 500, reached with contributions of 1,150"},
    {Fig::DeficitReductionLevyBand, 50000, 0, 0, "NL428 2019 Part C, temporary deficit reduction levy: none on taxable income (line 26000) of 50,000 or less, charged for the 2016 to 2019 taxation years on an individual resident in the province on the last day of the year (Newfoundland and Labrador Income Tax Act, 2000, s. 7.1, added by SNL 2016 c.15); chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 50,000 up to 55,000, 0 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 55000, 100, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 55,000 up to 60,000, 100 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 60000, 200, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 60,000 up to 65,000, 200 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 65000, 300, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 65,000 up to 70,000, 300 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 70000, 400, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 70,000 up to 75,000, 400 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 75000, 500, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 75,000 up to 80,000, 500 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 80000, 600, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 80,000 up to 100,000, 600 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 100000, 700, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 100,000 up to 125,000, 700 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 125000, 800, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 125,000 up to 175,000, 800 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 175000, 900, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 175,000 up to 250,000, 900 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 250000, 1000, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 250,000 up to 300,000, 1,000 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 300000, 1100, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 300,000 up to 350,000, 1,100 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 350000, 1200, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 350,000 up to 400,000, 1,200 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 400000, 1300, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 400,000 up to 450,000, 1,300 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 450000, 1400, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 450,000 up to 500,000, 1,400 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 500000, 1500, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 500,000 up to 550,000, 1,500 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 550000, 1600, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 550,000 up to 600,000, 1,600 plus the phase-in"},
    {Fig::DeficitReductionLevyBand, 600000, 1700, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): over 600,000, 1,700 plus the phase-in"},
    {Fig::DeficitReductionLevyPhaseIn, 0.10, 100, 0, "NL428 2019 Part C, temporary deficit reduction levy chart (CRA payroll deductions formulas T4127, factor V2, effective July 1, 2016 to December 31, 2019): each band adds the lesser of 100 and 10% of taxable income over the band's start; the chart gives 100 at 55,000, 700 at 100,000 and 1,800 at 625,000 (Government of Newfoundland and Labrador, May 25, 2016, as reported by CBC)"},
    {Fig::DividendCredit, 0.054, 0.035, 0, "NL428 2019 line 61520 (worksheet NL428): 5.4% of eligible dividends (line 12000 less 12010), 3.5% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "NL428 2019 line 61510: Newfoundland and Labrador tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(5, kFigures)
