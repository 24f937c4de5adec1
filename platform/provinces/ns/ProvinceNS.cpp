// Nova Scotia: the 2019 figures of form NS428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.0879, 0, "NS428 2019 Part A: 8.79% on the first 29,590"},
    {Fig::Bracket, 29590, 0.1495, 0, "NS428 2019 Part A: 14.95% over 29,590"},
    {Fig::Bracket, 59180, 0.1667, 0, "NS428 2019 Part A: 16.67% over 59,180"},
    {Fig::Bracket, 93000, 0.175, 0, "NS428 2019 Part A: 17.5% over 93,000"},
    {Fig::Bracket, 150000, 0.21, 0, "NS428 2019 Part A: 21% over 150,000"},
    {Fig::BasicPersonal, 8481, 0, 0, "NS428 2019 line 58040"},
    {Fig::AdditionalBasicPersonal, 3000, 25000, 0.06, "NS428 2019 line 58040 (worksheet NS428): 3,000 less 6% of taxable income over 25,000"},
    {Fig::AgeAmount, 4141, 30828, 0.15, "NS428 2019 line 58080 (worksheet NS428)"},
    {Fig::AgeSupplement, 1465, 25000, 0.06, "NS428 2019 line 58080 (worksheet NS428): age amount supplement 1,465 less 6% of taxable income over 25,000"},
    {Fig::SpouseAmount, 8481, 8481, 0, "NS428 2019 lines 58120 and 58160: base 8,481, maximum 8,481"},
    {Fig::SpouseAmountTakesAdditional, 0, 0, 0, "NS428 2019 lines 58120 and 58160 (worksheet NS428): the spouse amount and the amount for an eligible dependant equal the basic personal amount of line 58040 with its additional amount, reduced dollar for dollar by the spouse's or dependant's net income (Nova Scotia Department of Finance and Treasury Board, Basic Personal Amount: the spousal amount and the dependant amount are equal to the basic personal amount)"},
    {Fig::PensionMaximum, 1173, 0, 0, "NS428 2019 line 58360"},
    {Fig::DisabilityAmount, 7341, 0, 0, "NS428 2019 line 58440"},
    {Fig::MedicalFloor, 1637, 0.03, 0, "NS428 2019 line 58689: lesser of 1,637 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "NS428 2019 line 58969: first 200 at 8.79%"},
    {Fig::DonationHighRate, 0.21, 0, 0, "NS428 2019 line 58969: remainder at 21%"},
    {Fig::MinimumTaxRate, 0.575, 0, 0, "NS428 2019 Part C: additional tax for minimum tax purposes, 57.5% of the federal additional tax of Form T691, and the minimum tax carryover, 57.5% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::DividendCredit, 0.0885, 0.0299, 0, "NS428 2019 line 61520 (worksheet NS428): 8.85% of eligible dividends (line 12000 less 12010), 2.99% of other than eligible dividends (line 12010)"},
    {Fig::FamilyReduction, 300, 300, 165, "NS428 2019 Part C, low-income tax reduction, lines 61950, 61970 and 61990: 300 basic, 300 for a spouse or an eligible dependant, 165 per other dependent child (line 60999)"},
    {Fig::FamilyReductionIncome, 15000, 0.05, 0, "NS428 2019 Part C, low-income tax reduction: less 5% of adjusted family income over the 15,000 base amount"},
    {Fig::AgeTaxCredit, 1000, 24000, 0, "NS428 2019 Part C, Nova Scotia age tax credit: 1,000 for 65 or older with taxable income (line 26000) under 24,000"},
    {Fig::AnswerCredit, 500, 0, 62400, "NS479 2019 line 62400: volunteer firefighters and ground search and rescue tax credit, claim 500 (500 for 2009 and later years)"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "NS428 2019 Part C, Nova Scotia political contribution tax credit: 75% of contributions (Nova Scotia Department of Finance and Treasury Board, political contributions: the lesser of 750 and 75% of contributions; TaxTips.ca provincial table)"},
    {Fig::PoliticalContributionMaximum, 750, 0, 0, "NS428 2019 Part C, Nova Scotia political contribution tax credit: at most 750, reached with contributions of 1,000"},
    {Fig::SplitIncomeTax, 0, 0, 0, "NS428 2019 line 61510: Nova Scotia tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(6, kFigures)
