// Manitoba: the 2019 figures of form MB428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.108, 0, "MB428 2019 Part A: 10.8% on the first 32,670"},
    {Fig::Bracket, 32670, 0.1275, 0, "MB428 2019 Part A: 12.75% over 32,670"},
    {Fig::Bracket, 70610, 0.174, 0, "MB428 2019 Part A: 17.4% over 70,610"},
    {Fig::BasicPersonal, 9626, 0, 0, "MB428 2019 line 58040"},
    {Fig::AgeAmount, 3728, 27749, 0.15, "MB428 2019 line 58080 (worksheet MB428)"},
    {Fig::SpouseAmount, 9134, 9134, 0, "MB428 2019 lines 58120 and 58160: base 9,134, maximum 9,134"},
    {Fig::PensionMaximum, 1000, 0, 0, "MB428 2019 line 58360"},
    {Fig::DisabilityAmount, 6180, 0, 0, "MB428 2019 line 58440"},
    {Fig::MedicalFloor, 1728, 0.03, 0, "MB428 2019 line 58689: lesser of 1,728 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "MB428 2019 line 58969: first 200 at 10.8%"},
    {Fig::DonationHighRate, 0.174, 0, 0, "MB428 2019 line 58969: remainder at 17.4%"},
    {Fig::MinimumTaxRate, 0.5, 0, 0, "MB428 2019 Part C: additional tax for minimum tax purposes, 50% of the federal additional tax of Form T691, and the minimum tax carryover, 50% of line 40427 of the return; a weak figure: a 2013-14 tax facts table; that the rate was unchanged through 2019 is not confirmed"},
    {Fig::DividendCredit, 0.08, 0.007835, 0, "MB428 2019 line 61520 (worksheet MB428): 8% of eligible dividends (line 12000 less 12010), 0.7835% of other than eligible dividends (line 12010)"},
    {Fig::FamilyTaxBenefit, 2065, 2752, 0.09, "MB428 2019 line 61470 (Schedule MB428-A): 2,065 basic amount and for each spouse, eligible dependant and age amount; 2,752 for each disability, disabled dependant and dependent child; less 9% of net income (line 23600)"},
    {Fig::PersonalCreditBasic, 195, 195, 195, "MB479 2019 personal tax credit, lines 7, 9 (60900) and 13: basic credit 195 for self, 195 for a spouse, 195 for an eligible dependant"},
    {Fig::PersonalCreditExtra, 113, 113, 0, "MB479 2019 personal tax credit, lines 8, 10, 11 and 14: age credit 113 (self or spouse), disability credit 113 (self or spouse)"},
    {Fig::PersonalCreditReduction, 0.01, 0, 0, "MB479 2019 personal tax credit: less 1% of family income (line 6)"},
    {Fig::PoliticalContributionBand, 0, 0.75, 0, "MB428 2019 Part C, Manitoba political contribution tax credit (worksheet MB428): 75% of the first 400 of contributions (TaxTips.ca provincial table, Manitoba 2018 and later)"},
    {Fig::PoliticalContributionBand, 400, 0.5, 0, "MB428 2019 Part C (worksheet MB428): 50% of contributions over 400 up to 750"},
    {Fig::PoliticalContributionBand, 750, 1.0 / 3.0, 0, "MB428 2019 Part C (worksheet MB428): 33 1/3% of contributions over 750 up to 2,325"},
    {Fig::PoliticalContributionMaximum, 1000, 0, 0, "MB428 2019 Part C (worksheet MB428): credit at most 1,000, reached with contributions of 2,325, from 2018 (650 at 1,275 before; Manitoba budget 2017 as reported by CBC and CTV, and 5007-PC 2018: the maximum eligible contribution has increased)"},
    {Fig::SplitIncomeTax, 0, 0, 0, "MB428 2019 line 61510: Manitoba tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
    {Fig::DependantAmount, 3605, 5115, 58200, "MB428 2019 line 58200 (worksheet MB428): amount for infirm dependants age 18 or older, 3,605 for each, less the dependant's net income over 5,115 (Manitoba Finance, Personal Tax Credits: 3,605 and 5,115 in the 2017 and 2018 columns and again in the 2023 and 2024 columns; Manitoba indexes only its basic personal amount from 2017, TaxTips.ca 2019 credits table, note 6)"},
    {Fig::DependantAmount, 3605, 12312, 58400, "MB428 2019 line 58400 (worksheet MB428): caregiver amount, 3,605 for each dependant who lived with you, less the dependant's net income over 12,312 (Manitoba Finance, Personal Tax Credits: 3,605 and 12,312 in the 2017 and 2018 columns and again in the 2023 and 2024 columns; not indexed from 2017, TaxTips.ca 2019 credits table, note 6)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(3, kFigures)
