// Saskatchewan: the 2019 figures of form SK428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.105, 0, "SK428 2019 Part A: 10.5% on the first 45,225"},
    {Fig::Bracket, 45225, 0.125, 0, "SK428 2019 Part A: 12.5% over 45,225"},
    {Fig::Bracket, 129214, 0.145, 0, "SK428 2019 Part A: 14.5% over 129,214"},
    {Fig::BasicPersonal, 16065, 0, 0, "SK428 2019 line 58040"},
    {Fig::AgeAmount, 4894, 36430, 0.15, "SK428 2019 line 58080 (worksheet SK428): maximum 4,894, less 15% of net income over 36,430; inferred: 2021's 4,942 and 36,794 / 1.010 (Saskatchewan froze its indexation from 2018 to 2020); no 2019 source seen"},
    {Fig::SeniorSupplement, 1292, 0, 0, "SK428 2019 line 58220: senior supplementary amount for 65 or older, 1,292; inferred: 2022's 1,336 / 1.024 / 1.010 (no indexation 2018 to 2020); no 2019 source seen"},
    {Fig::SpouseAmount, 16065, 17672, 0, "SK428 2019 lines 58120 and 58160: base 17,672, maximum 16,065"},
    {Fig::PensionMaximum, 1000, 0, 0, "SK428 2019 line 58360"},
    {Fig::DisabilityAmount, 9464, 0, 0, "SK428 2019 line 58440: disability amount 9,464; inferred: 2022's 9,789 / 1.024 / 1.010 = 9,464.9 (no indexation 2018 to 2020); no 2019 source seen"},
    {Fig::MedicalFloor, 2268, 0.03, 0, "SK428 2019 line 58689: lesser of 2,268 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "SK428 2019 line 58969: first 200 at 10.5%"},
    {Fig::DonationHighRate, 0.145, 0, 0, "SK428 2019 line 58969: remainder at 14.5%"},
    {Fig::MinimumTaxRate, 0.5, 0, 0, "SK428 2019 Part C: additional tax for minimum tax purposes, 50% of the federal additional tax of Form T691, and the minimum tax carryover, 50% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "SK428 2019 line 63554 (worksheet SK428): Saskatchewan political contribution tax credit, 75% of the first 400 of contributions"},
    {Fig::PoliticalContributionBand, 400, 0.5, 0, "SK428 2019 line 63554 (worksheet SK428): 50% of the next 350 (contributions over 400 up to 750)"},
    {Fig::PoliticalContributionBand, 750, 1.0 / 3.0, 0, "SK428 2019 line 63554 (worksheet SK428): 33 1/3% of the next 525 (contributions over 750)"},
    {Fig::PoliticalContributionMaximum, 650, 0, 0, "SK428 2019 line 63554 (worksheet SK428): credit at most 650, reached with contributions of 1,275"},
    {Fig::DividendCredit, 0.11, 0.03362, 0, "SK428 2019 line 61520 (worksheet SK428): 11% of eligible dividends (line 12000 less 12010), 3.362% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "SK428 2019 line 61510: Saskatchewan tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(12, kFigures)
