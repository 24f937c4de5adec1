// British Columbia: the 2019 figures of form BC428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.0506, 0, "BC428 2019 Part A: 5.06% on the first 40,707"},
    {Fig::Bracket, 40707, 0.077, 0, "BC428 2019 Part A: 7.7% over 40,707"},
    {Fig::Bracket, 81416, 0.105, 0, "BC428 2019 Part A: 10.5% over 81,416"},
    {Fig::Bracket, 93476, 0.1229, 0, "BC428 2019 Part A: 12.29% over 93,476"},
    {Fig::Bracket, 113506, 0.147, 0, "BC428 2019 Part A: 14.7% over 113,506"},
    {Fig::Bracket, 153900, 0.168, 0, "BC428 2019 Part A: 16.8% over 153,900"},
    {Fig::BasicPersonal, 10682, 0, 0, "BC428 2019 line 58040"},
    {Fig::AgeAmount, 4791, 35660, 0.15, "BC428 2019 line 58080 (worksheet BC428)"},
    {Fig::SpouseAmount, 9147, 10062, 0, "BC428 2019 lines 58120 and 58160: base 10,062, maximum 9,147"},
    {Fig::PensionMaximum, 1000, 0, 0, "BC428 2019 line 58360"},
    {Fig::DisabilityAmount, 8012, 0, 0, "BC428 2019 line 58440: disability amount 8,012 (one source: the TD1BC 2019 column of a payroll legislation table)"},
    {Fig::MedicalFloor, 2220, 0.03, 0, "BC428 2019 line 58689: lesser of 2,220 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "BC428 2019 line 58969: first 200 at 5.06%"},
    {Fig::DonationHighRate, 0.168, 0, 0, "BC428 2019 line 58969: remainder at 16.8%"},
    {Fig::MinimumTaxRate, 0.337, 0, 0, "BC428 2019 Part C, line 61540: British Columbia minimum tax carryover, 33.7% of line 40427 of the return; additional tax for minimum tax purposes, 33.7% of the federal additional tax of Form T691"},
    {Fig::LowIncomeReduction, 464, 20668, 0.0356, "BC428 2019 Part C, BC tax reduction: 464 less 3.56% of net income over 20,668"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "BC428 2019 line 60400 (worksheet BC428): political contribution tax credit, 75% of the first 100 of contributions"},
    {Fig::PoliticalContributionBand, 100, 0.5, 0, "BC428 2019 line 60400 (worksheet BC428): 50% of contributions over 100 up to 550"},
    {Fig::PoliticalContributionBand, 550, 1.0 / 3.0, 0, "BC428 2019 line 60400 (worksheet BC428): 33 1/3% of contributions over 550"},
    {Fig::PoliticalContributionMaximum, 500, 0, 0, "BC428 2019 line 60400 (worksheet BC428): credit at most 500, reached with contributions of 1,150"},
    {Fig::ExpenseCredit, 10000, 0.10, 20, "BC479 2019 Part: home renovation tax credit for seniors and persons with disabilities, 10% of eligible expenses up to 10,000"},
    {Fig::DividendCredit, 0.12, 0.0196, 0, "BC428 2019 line 61520 (worksheet BC428): 12% of eligible dividends (line 12000 less 12010), 1.96% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "BC428 2019 line 61510: British Columbia tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(2, kFigures)
