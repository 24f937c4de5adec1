// Ontario: the 2019 figures of form ON428 and the module entry point.
#include "platform/provinces/common/ProvincialModuleEntry.h"

namespace {

constexpr FigureRow kFigures[] = {
    {Fig::Bracket, 0, 0.0505, 0, "ON428 2019 Part A: 5.05% on the first 43,906"},
    {Fig::Bracket, 43906, 0.0915, 0, "ON428 2019 Part A: 9.15% over 43,906"},
    {Fig::Bracket, 87813, 0.1116, 0, "ON428 2019 Part A: 11.16% over 87,813"},
    {Fig::Bracket, 150000, 0.1216, 0, "ON428 2019 Part A: 12.16% over 150,000"},
    {Fig::Bracket, 220000, 0.1316, 0, "ON428 2019 Part A: 13.16% over 220,000"},
    {Fig::BasicPersonal, 10582, 0, 0, "ON428 2019 line 58040"},
    {Fig::AgeAmount, 5166, 38463, 0.15, "ON428 2019 line 58080 (worksheet ON428)"},
    {Fig::SpouseAmount, 8985, 9884, 0, "ON428 2019 lines 58120 and 58160: base 9,884, maximum 8,985"},
    {Fig::PensionMaximum, 1463, 0, 0, "ON428 2019 line 58360"},
    {Fig::DisabilityAmount, 8549, 0, 0, "ON428 2019 line 58440"},
    {Fig::MedicalFloor, 2395, 0.03, 0, "ON428 2019 line 58689: lesser of 2,395 or 3% of line 23600"},
    {Fig::DonationLowLimit, 200, 0, 0, "ON428 2019 line 58969: first 200 at 5.05%"},
    {Fig::DonationHighRate, 0.1116, 0, 0, "ON428 2019 line 58969: remainder at 11.16%"},
    {Fig::Surtax, 4740, 0.20, 0, "ON428 2019 Part C, Ontario surtax: 20% of Ontario tax over 4,740"},
    {Fig::Surtax, 6067, 0.36, 0, "ON428 2019 Part C, Ontario surtax: 36% of Ontario tax over 6,067"},
    {Fig::MinimumTaxRate, 0.3367, 0, 0, "ON428 2019 Part C, line 64: Ontario additional tax for minimum tax purposes, 33.67% of the federal additional tax of Form T691; the Ontario minimum tax carryover is 33.67% of line 40427 of the return"},
    {Fig::TaxReductionBasic, 244, 0, 0, "ON428 2019 Part C, Ontario tax reduction: basic reduction 244"},
    {Fig::TaxReductionDependant, 452, 0, 0, "ON428 2019 lines 60969 and 60970: 452 per dependant"},
    {Fig::TaxReductionDependantHigherIncome, 0, 0, 0, "ON428 2019 Part C, Ontario tax reduction, lines 60969 and 60970: with a spouse or common-law partner on December 31, 2019, only the spouse with the higher net income (line 23600) claims the dependants (5006-PC Rev.19, Line 68 and Line 69; Ontario Ministry of Finance, Ontario Tax Reduction)"},
    {Fig::WorkersCredit, 850, 0.0505, 0, "ON428-A 2019, LIFT credit to ON428 line 62140: 5.05% of employment income, at most 850"},
    {Fig::WorkersCreditReduction, 30000, 60000, 0.10, "ON428-A 2019, LIFT credit to ON428 line 62140: less 10% of the greater of net income over 30,000 or family net income over 60,000"},
    {Fig::HealthPremiumBand, 20000, 0.06, 300, "ON428 2019 Part C, Ontario health premium chart: 6% over 20,000, at most 300"},
    {Fig::HealthPremiumBand, 36000, 0.06, 150, "ON428 2019 Part C, Ontario health premium chart: 300 plus 6% over 36,000, at most 450"},
    {Fig::HealthPremiumBand, 48000, 0.25, 150, "ON428 2019 Part C, Ontario health premium chart: 450 plus 25% over 48,000, at most 600"},
    {Fig::HealthPremiumBand, 72000, 0.25, 150, "ON428 2019 Part C, Ontario health premium chart: 600 plus 25% over 72,000, at most 750"},
    {Fig::HealthPremiumBand, 200000, 0.25, 150, "ON428 2019 Part C, Ontario health premium chart: 750 plus 25% over 200,000, at most 900"},
    {Fig::CareCreditBand, 0, 0.75, 0, "ON479 2019 line 63050 (Schedule ON479-A): Ontario childcare access and relief from expenses (CARE) tax credit, the rate times the child care expenses deducted on line 21400 (Form T778); adjusted family income of 20,000 or less: 75% (Taxation Act, 2007 (Ontario) s. 103.0.2; 2019 Ontario Budget as summarised by Desjardins and by SSL Group; TaxTips.ca); at 75% the most a child is 6,000 under 7, 3,750 aged 7 to 16 and 8,250 with a disability, 75% of the T778's limits (ontario.ca child care tax credit page; 2019 Ontario budget release)"},
    {Fig::CareCreditBand, 20000, 0.75, 2500, "ON479 2019 line 63050 (Schedule ON479-A): over 20,000 up to 40,000, 75% less 2 points for each 2,500 or part of it above 20,000"},
    {Fig::CareCreditBand, 40000, 0.59, 5000, "ON479 2019 line 63050 (Schedule ON479-A): over 40,000 up to 60,000, 59% less 2 points for each 5,000 or part of it above 40,000 (51,000 gives 53%, TaxTips.ca)"},
    {Fig::CareCreditBand, 60000, 0.51, 3600, "ON479 2019 line 63050 (Schedule ON479-A): over 60,000 up to 150,000, 51% less 2 points for each 3,600 or part of it above 60,000 (96,000 gives 31%, the Desjardins example of the 2019 budget)"},
    {Fig::CareCreditBand, 150000, 0, 0, "ON479 2019 line 63050 (Schedule ON479-A): no credit on adjusted family income over 150,000"},
    {Fig::CareCreditStep, 0.02, 0, 0, "ON479 2019 line 63050 (Schedule ON479-A): each step takes 2 points off the band's rate"},
    {Fig::SeniorsTransitCredit, 3000, 0.15, 0, "ON479 2019 line 63100: Ontario seniors' public transit tax credit, 15% of eligible costs up to 3,000, for 65 or older at the start of the year"},
    {Fig::DividendCredit, 0.1, 0.032863, 1, "ON428 2019 line 61520 (worksheet ON428): 10% of eligible dividends (line 12000 less 12010), 3.2863% of other than eligible dividends (line 12010); Part C takes it off after the Ontario surtax, which is worked on the tax before it"},
    {Fig::SplitIncomeTax, 1, 0, 0, "ON428 2019 line 61510: Ontario tax on split income (Form T1206 Part 3), split income at 20.53% (Form T1206 Chart C), the top rate of Part A with the Ontario surtax built in (13.16% x 1.56); the Ontario surtax is worked on the tax without it"},
};

}  // namespace

PW_PROVINCIAL_MODULE(9, kFigures)
