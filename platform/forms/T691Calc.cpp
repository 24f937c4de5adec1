// T691, Alternative Minimum Tax: the fields the stage fills, the arithmetic
// of platform/fedcalc/T691.h, and the results written back line by line.
//   - the first step (to the minimum amount, with Part 2 and the carryover
//     of Part 8) runs once taxable income and the credits are known;
//   - the second (Parts 3 to 6) once the foreign tax, political,
//     investment and labour-sponsored credits are;
//   - the end (Part 7) keeps what is carried forward.
#include "platform/control/Prompt.h"
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/T691.h"
#include "platform/forms/FederalForms.h"

namespace {

namespace F {
constexpr DWORD TaxableIncome = 26000, Film = 6782, Rental = 6783, Partnership = 6784, Resource = 6786,
                TotalGains = 63, ForeclosureGains = 64, TreatyExempt = 67880, EstateGains = 67870,
                GainsAddition = 65, GiftGains = 66, GiftAddition = 67, OptionsT4 = 68, OptionsT1212 = 69,
                OptionsAddition = 70, GrossUp = 71, BusinessLoss = 72, NetCapitalLoss = 73, Adjusted = 74,
                NetAdjusted = 75, GrossMinimum = 76, CreditsNotAllowed = 77, MinimumCredit = 78,
                MinimumAmount = 79, TaxOnIncome = 80, Credits = 81, DividendCredit = 82, RegularTax = 20,
                Surtax = 83, ForeignCredit = 84, Political = 85, Investment = 86, Labour = 87,
                RegularNet = 88, ForeignBusinessIncome = 89, ForeignNonBusinessIncome = 90,
                ForeignNonBusinessTax = 91, ForeignBusinessTax = 92, SpecialForeign = 93, NetMinimum = 94,
                Additional = 95, MinimumTax = 3, CarryOver = 4, CarryOverApplied = 40427, CarryForward = 96,
                Dividends = 97, OtherDividends = 98, BusinessLossClaimed = 99, DoesNotApply = 100,
                AddedByCalculation = 101;
}

// The dividend tax credit of Part 2, from the dividends Part 1 also reads.
double DividendTaxCredit(double l12000, double l12010) {
    return fedcalc::DividendTaxCredit40425(fedcalc::positiveOrZero(l12000 - l12010), fedcalc::positiveOrZero(l12010));
}

}  // namespace

void TaxData_T691New::SetPart1Amounts(const T691Amounts& a) {
    SetAmount(F::TaxableIncome, a.l26000);
    SetAmount(F::TotalGains, a.totalCapitalGains);
    SetAmount(F::ForeclosureGains, a.foreclosureGains);
    SetAmount(F::GiftGains, a.giftGains);
    SetAmount(F::OptionsT4, a.t4SecurityOptions);
    SetAmount(F::OptionsT1212, a.t1212Deduction);
    SetAmount(F::CreditsNotAllowed, a.creditsNotAllowed);
    SetAmount(F::TaxOnIncome, a.l40400);
    SetAmount(F::Credits, a.l35000);
    SetAmount(F::Dividends, a.l12000);
    SetAmount(F::OtherDividends, a.l12010);
    SetAmount(F::BusinessLossClaimed, a.l21700);
    SetFlag(F::DoesNotApply, a.deceased);
}

void TaxData_T691New::SetPart3Amounts(double surtax, double l40500, double l41000, double investmentCredit,
                                      double l41400) {
    SetAmount(F::Surtax, surtax);
    SetAmount(F::ForeignCredit, l40500);
    SetAmount(F::Political, l41000);
    SetAmount(F::Investment, investmentCredit);
    SetAmount(F::Labour, l41400);
}

// Part 1, Part 2 and the carryover of Part 8.
int TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102() {
    fedcalc::T691Part1Input in;
    in.l26000 = GetAmount(F::TaxableIncome);
    in.taxShelteredItems = GetAmount(F::Film) + GetAmount(F::Rental) + GetAmount(F::Partnership) + GetAmount(F::Resource);
    in.totalCapitalGains = GetAmount(F::TotalGains);
    in.foreclosureGains = GetAmount(F::ForeclosureGains);
    in.treatyExemptGains67880 = GetAmount(F::TreatyExempt);
    in.estateGains67870 = GetAmount(F::EstateGains);
    in.listedSecuritiesGiftGains = GetAmount(F::GiftGains);
    in.securityOptionsDeductions = GetAmount(F::OptionsT4) + GetAmount(F::OptionsT1212);
    in.l12000 = GetAmount(F::Dividends);
    in.l12010 = GetAmount(F::OtherDividends);
    in.l21700 = GetAmount(F::BusinessLossClaimed);
    in.netCapitalLossAdjustment = GetAmount(F::NetCapitalLoss);
    in.l35000 = GetAmount(F::Credits);
    in.creditsNotAllowed = GetAmount(F::CreditsNotAllowed);
    const fedcalc::T691Part1 p1 = fedcalc::CalculateT691Part1(in);
    SetAmount(F::GainsAddition, p1.capitalGainsAddition);
    SetAmount(F::GiftAddition, p1.giftGainsAddition);
    SetAmount(F::OptionsAddition, p1.securityOptionsAddition);
    SetAmount(F::GrossUp, p1.dividendGrossUp);
    SetAmount(F::BusinessLoss, p1.businessInvestmentLossPart);
    SetAmount(F::Adjusted, p1.adjustedTaxableIncome);
    SetAmount(F::NetAdjusted, p1.netAdjustedTaxableIncome);
    SetAmount(F::GrossMinimum, p1.grossMinimumAmount);
    SetAmount(F::MinimumCredit, p1.basicMinimumTaxCredit);
    // Minimum tax does not apply to a person who died in the year; the
    // carryover of earlier years still does.
    const double minimumAmount = GetFlag(F::DoesNotApply) ? 0.0 : p1.minimumAmount;
    SetAmount(F::MinimumAmount, minimumAmount);

    const double dividendCredit = DividendTaxCredit(in.l12000, in.l12010);
    SetAmount(F::DividendCredit, dividendCredit);
    const double regular =
        fedcalc::T691RegularBasicFederalTax(GetAmount(F::TaxOnIncome), GetAmount(F::Credits), dividendCredit);
    SetAmount(F::RegularTax, regular);
    SetAmount(F::CarryOverApplied,
              fedcalc::T691CarryoverApplied40427(GetAmount(F::CarryOver), regular, minimumAmount));
    return 0;
}

// Parts 3 to 6: the regular net federal tax against the net minimum tax.
int TaxData_T691New::CalculateToLine95() {
    fedcalc::T691PayableInput in;
    in.regularBasicFederalTax = fedcalc::positiveOrZero(GetAmount(F::RegularTax) - GetAmount(F::CarryOverApplied));
    in.minimumAmount = GetAmount(F::MinimumAmount);
    in.surtaxOutsideCanada = GetAmount(F::Surtax);
    in.l40500 = GetAmount(F::ForeignCredit);
    in.l41000 = GetAmount(F::Political);
    in.investmentTaxCredit = GetAmount(F::Investment);
    in.l41400 = GetAmount(F::Labour);
    in.foreignBusinessIncome = GetAmount(F::ForeignBusinessIncome);
    in.foreignNonBusinessIncome = GetAmount(F::ForeignNonBusinessIncome);
    in.foreignNonBusinessTaxPaid = GetAmount(F::ForeignNonBusinessTax);
    in.foreignBusinessTaxPaid = GetAmount(F::ForeignBusinessTax);
    const fedcalc::T691Payable out = fedcalc::CalculateT691Payable(in);
    SetAmount(F::RegularNet, out.regularNetFederalTax);
    SetAmount(F::SpecialForeign, out.specialForeignTaxCredit);
    SetAmount(F::NetMinimum, out.netMinimumTax);
    SetAmount(F::Additional, out.additionalTax);
    SetAmount(F::MinimumTax, out.applies ? out.basicFederalTax : 0.0);
    return 0;
}

// Part 7: this year's minimum tax joins what is left of the carryover.
int TaxData_T691New::CalculateToEnd() {
    SetAmount(F::CarryForward, fedcalc::T691CarryForward(GetAmount(F::CarryOver), GetAmount(F::CarryOverApplied),
                                                         GetAmount(F::Additional)));
    return 0;
}

double TaxData_T691New::MinimumAmount() const { return GetAmount(F::MinimumAmount); }
double TaxData_T691New::NetMinimumTax() const { return GetAmount(F::NetMinimum); }
bool TaxData_T691New::MinimumTaxApplies() const { return fedcalc::isPositive(GetAmount(F::Additional)); }

bool TaxData_T691New::MinimumAmountExceedsRegularTax() const {
    return fedcalc::exceeds(GetAmount(F::MinimumAmount), GetAmount(F::RegularTax));
}

void TaxData_T691New::MarkAddedByCalculation() { SetFlag(F::AddedByCalculation, true); }

int TaxData_T691New::Warning() {
    if (!GetFlag(F::AddedByCalculation) || !MinimumTaxApplies())
        return 1;
    CString additional;
    additional.Format("%.2f", GetAmount(F::Additional));
    return AfxMessageBoxF(62914, MB_OKCANCEL | MB_ICONQUESTION, static_cast<const char*>(additional)) == IDOK ? 1 : 0;
}
