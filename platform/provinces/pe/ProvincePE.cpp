// Prince Edward Island: the 2019 figures of form PE428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.098, 0, "PE428 2019 Part A: 9.8% on the first 31,984"},
    {Fig::Bracket, 31984, 0.138, 0, "PE428 2019 Part A: 13.8% over 31,984"},
    {Fig::Bracket, 63969, 0.167, 0, "PE428 2019 Part A: 16.7% over 63,969"},
    {Fig::BasicPersonal, 9160, 0, 0, "PE428 2019 line 58040"},
    {Fig::AgeAmount, 3764, 28019, 0.15, "PE428 2019 line 58080 (worksheet PE428)"},
    {Fig::SpouseAmount, 7780, 8558, 0, "PE428 2019 lines 58120 and 58160: base 8,558, maximum 7,780"},
    {Fig::PensionMaximum, 1000, 0, 0, "PE428 2019 line 58360"},
    {Fig::DisabilityAmount, 6890, 0, 0, "PE428 2019 line 58440: disability amount 6,890 (one source: the TD1PE 2019 column of a payroll legislation table)"},
    {Fig::MedicalFloor, 1678, 0.03, 0, "PE428 2019 line 58689: lesser of 1,678 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "PE428 2019 line 58969: first 200 at 9.8%"},
    {Fig::DonationHighRate, 0.167, 0, 0, "PE428 2019 line 58969: remainder at 16.7%"},
    {Fig::MinimumTaxRate, 0.575, 0, 0, "PE428 2019 Part C: additional tax for minimum tax purposes, 57.5% of the federal additional tax of Form T691, and the minimum tax carryover, 57.5% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::Surtax, 12500, 0.10, 0, "PE428 2019 Part C, PEI surtax: 10% of PEI tax over 12,500"},
    {Fig::FamilyReduction, 350, 350, 300, "PE428 2019 Part C, low-income tax reduction, lines 63370, 63390, 63410 and 60999: 350 basic, 350 for a spouse or an eligible dependant, 300 per other dependent child"},
    {Fig::FamilyReductionAge, 250, 250, 0, "PE428 2019 Part C, low-income tax reduction, lines 63380 and 63400: 250 for self and 250 for a spouse 65 or older"},
    {Fig::FamilyReductionIncome, 17000, 0.05, 0, "PE428 2019 Part C, low-income tax reduction: less 5% of adjusted family income over the 17,000 base amount (18,000 from 2020)"},
    {Fig::FamilyReductionUnusedToSpouse, 0, 0, 0, "PE428 2019 Part C, low-income tax reduction: a couple decides which spouse claims the reduction for the family; the other spouse claims the part the claimant does not need to reduce their Prince Edward Island tax to zero, on their own PE428 before any reduction of their own (5002-PC Rev.19, Information for residents of Prince Edward Island)"},
    {Fig::DividendCredit, 0.105, 0.0274, 0, "PE428 2019 line 61520 (worksheet PE428): 10.5% of eligible dividends (line 12000 less 12010), 2.74% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "PE428 2019 line 61510: Prince Edward Island tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(10, kFigures)
