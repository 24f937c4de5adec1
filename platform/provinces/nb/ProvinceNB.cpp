// New Brunswick: the 2019 figures of form NB428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.0968, 0, "NB428 2019 Part A: 9.68% on the first 42,592"},
    {Fig::Bracket, 42592, 0.1482, 0, "NB428 2019 Part A: 14.82% over 42,592"},
    {Fig::Bracket, 85184, 0.1652, 0, "NB428 2019 Part A: 16.52% over 85,184"},
    {Fig::Bracket, 138491, 0.1784, 0, "NB428 2019 Part A: 17.84% over 138,491"},
    {Fig::Bracket, 157778, 0.203, 0, "NB428 2019 Part A: 20.3% over 157,778"},
    {Fig::BasicPersonal, 10264, 0, 0, "NB428 2019 line 58040"},
    {Fig::AgeAmount, 5012, 37311, 0.15, "NB428 2019 line 58080 (worksheet NB428)"},
    {Fig::SpouseAmount, 8716, 9588, 0, "NB428 2019 lines 58120 and 58160: base 9,588, maximum 8,716"},
    {Fig::PensionMaximum, 1000, 0, 0, "NB428 2019 line 58360"},
    {Fig::DisabilityAmount, 8310, 0, 0, "NB428 2019 line 58440"},
    {Fig::MedicalFloor, 2323, 0.03, 0, "NB428 2019 line 58689: lesser of 2,323 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "NB428 2019 line 58969: first 200 at 9.68%"},
    {Fig::DonationHighRate, 0.1795, 0, 0, "NB428 2019 line 58969: remainder at 17.95%"},
    {Fig::MinimumTaxRate, 0.57, 0, 0, "NB428 2019 Part C: additional tax for minimum tax purposes, 57% of the federal additional tax of Form T691, and the minimum tax carryover, 57% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::FamilyReduction, 665, 665, 0, "NB428 2019 Part C, New Brunswick low-income tax reduction: 665 for the individual, 665 more for a spouse or an eligible dependant (at most 1,330); inferred: 2022's 701 (CRA New Brunswick information guide, as carried by PolicyEngine-Canada) / 1.024 / 1.010 / 1.019, New Brunswick's 2022, 2021 and 2020 factors (665.2); no 2019 source seen"},
    {Fig::FamilyReductionIncome, 17630, 0.03, 0, "NB428 2019 Part C, low-income tax reduction: less 3% of adjusted family net income over 17,630; the rate from one 2022 source (PolicyEngine-Canada), the base a weak figure: a 2021 New Brunswick release names 17,630 as the threshold before 2021 (2021's 18,268 indexed back gives 17,750)"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "NB428 2019 line 61550 (worksheet NB428): New Brunswick political contribution tax credit, 75% of the first 200 of contributions"},
    {Fig::PoliticalContributionBand, 200, 0.5, 0, "NB428 2019 line 61550 (worksheet NB428): 50% of contributions over 200 up to 550"},
    {Fig::PoliticalContributionBand, 550, 1.0 / 3.0, 0, "NB428 2019 line 61550 (worksheet NB428): 33 1/3% of contributions over 550 up to 1,075"},
    {Fig::PoliticalContributionMaximum, 500, 0, 0, "NB428 2019 line 61550 (worksheet NB428): credit at most 500, reached with contributions of 1,075"},
    {Fig::ExpenseCredit, 10000, 0.10, 20, "NB479 2019 line 47900 (Schedule NB(S12)): seniors' home renovation tax credit, 10% of eligible expenses up to 10,000"},
    {Fig::DividendCredit, 0.14, 0.0275, 0, "NB428 2019 line 61520 (worksheet NB428): 14% of eligible dividends (line 12000 less 12010), 2.75% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "NB428 2019 line 61510: New Brunswick tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(4, kFigures)
