// Nunavut: the 2019 figures of form NU428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.04, 0, "NU428 2019 Part A: 4% on the first 45,414"},
    {Fig::Bracket, 45414, 0.07, 0, "NU428 2019 Part A: 7% over 45,414"},
    {Fig::Bracket, 90829, 0.09, 0, "NU428 2019 Part A: 9% over 90,829"},
    {Fig::Bracket, 147667, 0.115, 0, "NU428 2019 Part A: 11.5% over 147,667"},
    {Fig::BasicPersonal, 16000, 0, 0, "NU428 2019 line 58040: 16,000 (two sources: the TaxTips.ca 2019 base amounts table, final, and the 2020 payroll figure 16,304 = 16,000 x 1.019; Nunavut raised the basic personal amount for 2019, so the 13,618 of the January 2019 payroll tables is the figure it replaced)"},
    {Fig::AgeAmount, 10214, 37790, 0.15, "NU428 2019 line 58080 (territorial worksheet): maximum 10,214, inferred: 2015's 9,586 x 1.013 x 1.014 x 1.015 x 1.022 (Nunavut's indexation factors 2016 to 2019), which carries forward to 2022's published 10,764; no 2019 source seen"},
    {Fig::SpouseAmount, 16000, 16000, 0, "NU428 2019 lines 58120 and 58160: base 16,000, maximum 16,000, raised with the basic personal amount for 2019 (one source: the TaxTips.ca 2019 base amounts table)"},
    {Fig::YoungChildAmount, 1200, 0, 0, "NU428 2019 line 58230: 1,200 for each child under 6"},
    {Fig::PensionMaximum, 2000, 0, 0, "NU428 2019 line 58360"},
    {Fig::DisabilityAmount, 13618, 0, 0, "NU428 2019 line 58440"},
    {Fig::MedicalFloor, 2352, 0.03, 0, "NU428 2019 line 58689: lesser of 2,352 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "NU428 2019 line 58969: first 200 at 4%"},
    {Fig::DonationHighRate, 0.115, 0, 0, "NU428 2019 line 58969: remainder at 11.5%"},
    {Fig::DividendCredit, 0.0551, 0.0261, 0, "NU428 2019 line 61520 (worksheet NU428): 5.51% of eligible dividends (line 12000 less 12010), 2.61% of other than eligible dividends (line 12010)"},
    {Fig::LivingCostBand, 0, 0.02, 0, "NU479 2019 line 7: cost of living tax credit, 2% of adjusted net income (line 5)"},
    {Fig::LivingCostMaximum, 1500, 0, 0, "NU479 2019 line 8: basic credit, maximum 1,500"},
    {Fig::SingleParentSupplement, 60000, 0.02, 255.12, "NU479 2019 lines 10 to 13 (line 63940): single parents, 2% of adjusted net income over 60,000, maximum 255.12"},
    {Fig::PoliticalCreditOn479, 0, 0, 0, "NU479 2019 lines 15 to 20: Nunavut political contribution tax credit, on contributions made in 2019 (line 63991); line 20 is the lesser of the credit (line 16) and the Nunavut tax of line 42800 less the cost of living tax credit (line 14), added to line 47900 (line 21)"},
    {Fig::PoliticalContributionBand, 0, 1.0, 0, "NU479 2019 line 16 (chart of the form): 100% of the first 100 of contributions (TaxTips.ca territorial table; the same formula for corporations, T2 Schedule 5)"},
    {Fig::PoliticalContributionBand, 100, 0.5, 0, "NU479 2019 line 16 (chart of the form): 50% of contributions over 100 up to 900"},
    {Fig::PoliticalContributionMaximum, 500, 0, 0, "NU479 2019 line 16: maximum 500, reached with contributions of 900"},
    {Fig::SplitIncomeTax, 0, 0, 0, "NU428 2019 line 61510: Nunavut tax on split income (Form T1206 Part 3), split income at the top rate of Part A (Form T1206 Chart C)"},
};

}  // namespace

PW_PROVINCIAL_MODULE(8, kFigures)
