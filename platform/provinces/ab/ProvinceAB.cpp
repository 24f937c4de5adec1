// Alberta: the 2019 figures of form AB428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.10, 0, "AB428 2019 Part A: 10% on the first 131,220"},
    {Fig::Bracket, 131220, 0.12, 0, "AB428 2019 Part A: 12% over 131,220"},
    {Fig::Bracket, 157464, 0.13, 0, "AB428 2019 Part A: 13% over 157,464"},
    {Fig::Bracket, 209952, 0.14, 0, "AB428 2019 Part A: 14% over 209,952"},
    {Fig::Bracket, 314928, 0.15, 0, "AB428 2019 Part A: 15% over 314,928"},
    {Fig::BasicPersonal, 19369, 0, 0, "AB428 2019 line 58040"},
    {Fig::AgeAmount, 5397, 40179, 0.15, "AB428 2019 line 58080 (worksheet AB428)"},
    {Fig::SpouseAmount, 19369, 19369, 0, "AB428 2019 lines 58120 and 58160: base 19,369, maximum 19,369"},
    {Fig::PensionMaximum, 1491, 0, 0, "AB428 2019 line 58360: maximum 1,491 (1,456 was the 2018 figure)"},
    {Fig::DisabilityAmount, 14940, 0, 0, "AB428 2019 line 58440: disability amount 14,940 (one source: the TD1AB 2019 column of a payroll legislation table)"},
    {Fig::MedicalFloor, 2503, 0.03, 0, "AB428 2019 line 58689: lesser of 2,503 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "AB428 2019 line 58969: first 200 at 10%"},
    {Fig::DonationHighRate, 0.21, 0, 0, "AB428 2019 line 58969: remainder at 21%"},
    {Fig::MinimumTaxRate, 0.35, 0, 0, "AB428 2019 Part C: additional tax for minimum tax purposes, 35% of the federal additional tax of Form T691, and the minimum tax carryover, 35% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "AB428 2019 line 60030 (worksheet AB428): political contributions tax credit, 75% of the first 200 of contributions"},
    {Fig::PoliticalContributionBand, 200, 0.5, 0, "AB428 2019 line 60030 (worksheet AB428): 50% of the next 900 (contributions over 200 up to 1,100)"},
    {Fig::PoliticalContributionBand, 1100, 1.0 / 3.0, 0, "AB428 2019 line 60030 (worksheet AB428): 33 1/3% of contributions over 1,100"},
    {Fig::PoliticalContributionMaximum, 1000, 0, 0, "AB428 2019 line 60030 (worksheet AB428): credit at most 1,000, reached with contributions of 2,300"},
    {Fig::DividendCredit, 0.1, 0.0218, 0, "AB428 2019 line 61520 (worksheet AB428): 10% of eligible dividends (line 12000 less 12010), 2.18% of other than eligible dividends (line 12010)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "AB428 2019 line 61510: Alberta tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(1, kFigures)
