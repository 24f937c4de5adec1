#include "platform/fedcalc/Schedule1.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

namespace {

struct BracketColumn {
    Fed bottom;  // the previous column's top, or none for column 1
    Fed rate;
    Fed constantTax;
};

}  // namespace

double TaxOnTaxableIncome(double taxableIncome) {
    if (taxableIncome <= 0) return 0.0;
    // The chart's columns: line 1 taxable income, line 2 minus the column's
    // base, line 4 times its rate, line 6 plus its constant tax amount.
    static const BracketColumn columns[] = {
        {Fed::TaxBracket4Top, Fed::TaxRate5, Fed::TaxOnBracket5Base},
        {Fed::TaxBracket3Top, Fed::TaxRate4, Fed::TaxOnBracket4Base},
        {Fed::TaxBracket2Top, Fed::TaxRate3, Fed::TaxOnBracket3Base},
        {Fed::TaxBracket1Top, Fed::TaxRate2, Fed::TaxOnBracket2Base},
    };
    for (const BracketColumn& c : columns) {
        if (taxableIncome > fed2019(c.bottom))
            return cents(times(taxableIncome - fed2019(c.bottom), c.rate) + fed2019(c.constantTax));
    }
    return times(taxableIncome, Fed::TaxRate1);
}

double CreditBaseForTaxableIncome(double taxableIncome) {
    if (taxableIncome <= fed2019(Fed::TaxBracket1Top)) return positiveOrZero(taxableIncome);
    return cents(TaxOnTaxableIncome(taxableIncome) / fed2019(Fed::CreditRate));
}

double AgeAmount30100(bool age65OrOlder, double netIncome, int prorationDays, int daysInYear) {
    if (!age65OrOlder) return 0.0;
    return AmountReducedByIncomeForDays(fed2019(Fed::AgeAmountMax), fed2019(Fed::AgeAmountIncomeThreshold),
                                        fed2019(Fed::AgeAmountReductionRate), netIncome, prorationDays, daysInYear);
}

double AmountReducedByIncome(double maximum, double threshold, double rate, double netIncome) {
    const double reduction = cents(positiveOrZero(netIncome - threshold) * rate);
    return positiveOrZero(cents(maximum - reduction));
}

double ProrateByDays(double amount, int prorationDays, int daysInYear) {
    if (daysInYear <= 0 || prorationDays >= daysInYear) return amount;
    if (prorationDays <= 0) return 0.0;
    return cents(amount * prorationDays / daysInYear);
}

double AmountReducedByIncomeForDays(double maximum, double threshold, double rate, double netIncome, int prorationDays,
                                    int daysInYear) {
    return AmountReducedByIncome(ProrateByDays(maximum, prorationDays, daysInYear),
                                 ProrateByDays(threshold, prorationDays, daysInYear), rate, netIncome);
}

double DisabilityTransferFromDependant31800(bool under18, double careExpensesClaimed, double dependantTaxableIncome) {
    const double needed = positiveOrZero(cents(dependantTaxableIncome - fed2019(Fed::BasicPersonalAmount)));
    return positiveOrZero(cents(DisabilityAmount31600(true, under18, careExpensesClaimed) - needed));
}

double PensionAmount31400(double eligiblePensionIncome) {
    return atMost(positiveOrZero(eligiblePensionIncome), Fed::PensionAmountMax);
}

double CanadaEmploymentAmount31260(double employmentIncome) {
    return atMost(positiveOrZero(employmentIncome), Fed::CanadaEmploymentAmountMax);
}

double DisabilityAmount31600(bool eligible, bool under18, double careExpensesClaimed) {
    if (!eligible) return 0.0;
    double amount = fed2019(Fed::DisabilityAmount);
    if (under18) {
        const double supplement =
            positiveOrZero(fed2019(Fed::DisabilitySupplementMax) - excessOver(careExpensesClaimed, Fed::DisabilitySupplementThreshold));
        amount += supplement;
    }
    return cents(amount);
}

namespace {

double MedicalThreshold(double netIncome) {
    return lesserOf(times(positiveOrZero(netIncome), Fed::MedicalThresholdRate), fed2019(Fed::MedicalThresholdMax));
}

}  // namespace

MedicalExpenses CalculateMedicalExpenses(const MedicalExpensesInput& in) {
    MedicalExpenses out;
    out.threshold = MedicalThreshold(in.l23600);
    out.l33099 = cents(positiveOrZero(in.expensesSelfSpouseChildren));
    out.l33200 = cents(positiveOrZero(cents(out.l33099 - out.threshold)) + in.l33199);
    return out;
}

double MedicalExpensesOtherDependant(double expenses, double dependantNetIncome) {
    return positiveOrZero(cents(expenses - MedicalThreshold(dependantNetIncome)));
}

NonRefundableCredits CalculateNonRefundableCredits(const NonRefundableCreditsInput& in) {
    NonRefundableCredits out;
    out.l33500 = cents(in.l30000 + in.l30100 + in.l30300 + in.l30400 + in.l30425 + in.l30450 + in.l30500 +
                       in.l30800 + in.l31000 + in.l31200 + in.l31217 + in.l31205 + in.l31210 + in.l31215 + in.l31220 + in.l31240 + in.l31260 +
                       in.l31270 + in.l31285 + in.l31300 + in.l31400 + in.l31600 + in.l31800 + in.l31900 +
                       in.l32300 + in.l32400 + in.l32600 + in.l33200);
    out.l33800 = times(out.l33500, Fed::CreditRate);
    out.l35000 = cents(out.l33800 + in.l34900);
    return out;
}

double DividendTaxCredit40425(double eligibleTaxable, double otherTaxable) {
    return cents(times(positiveOrZero(eligibleTaxable), Fed::EligibleDividendCreditRate) +
                 times(positiveOrZero(otherTaxable), Fed::OtherDividendCreditRate));
}

double PoliticalContributionCredit41000(double contributions) {
    if (contributions <= 0) return 0.0;
    const double tier1 = lesserOf(contributions, fed2019(Fed::PoliticalTier1Limit));
    const double tier2 = lesserOf(contributions, fed2019(Fed::PoliticalTier2Limit)) - tier1;
    const double tier3 = excessOver(contributions, Fed::PoliticalTier2Limit);
    const double credit =
        times(tier1, Fed::PoliticalTier1Rate) + times(tier2, Fed::PoliticalTier2Rate) + times(tier3, Fed::PoliticalTier3Rate);
    return atMost(cents(credit), Fed::PoliticalCreditMax);
}

double LabourSponsoredCredit41400(double netCost41300) {
    return atMost(times(positiveOrZero(netCost41300), Fed::LabourSponsoredRate), Fed::LabourSponsoredMax);
}

std::vector<double> FederalIncomeThresholds() {
    const double ageEnd = fed2019(Fed::AgeAmountIncomeThreshold) +
                          fed2019(Fed::AgeAmountMax) / fed2019(Fed::AgeAmountReductionRate);
    std::vector<double> points = {
        fed2019(Fed::AgeAmountIncomeThreshold), fed2019(Fed::TaxBracket1Top), fed2019(Fed::OasRepaymentThreshold),
        cents(ageEnd),                          fed2019(Fed::TaxBracket2Top), fed2019(Fed::TaxBracket3Top),
        fed2019(Fed::TaxBracket4Top),
    };
    std::sort(points.begin(), points.end());
    return points;
}

double BasicFederalTax42900(double l40400, double totalCredits, double minimumTax) {
    const double regular = positiveOrZero(cents(l40400 - totalCredits));
    return minimumTax > regular ? cents(minimumTax) : regular;
}

double FederalTax40600(double l42900, double l40500) { return positiveOrZero(cents(l42900 - l40500)); }

double PoliticalCreditClaimed41000(double l40900, double l40600) {
    return lesserOf(PoliticalContributionCredit41000(l40900), positiveOrZero(l40600));
}

double FederalTaxAfterCredits41600(double l40600, double l41000, double l41200, double l41400) {
    return positiveOrZero(cents(l40600 - cents(l41000 + l41200 + l41400)));
}

double NetFederalTax42000(double l41600, double l41500, double l41700, double l41800) {
    return cents(l41600 + l41500 + l41700 + l41800);
}

NetFederalTax CalculateNetFederalTax(const NetFederalTaxInput& in) {
    NetFederalTax out;
    out.l40400 = cents(in.taxOnTaxableIncome + in.l40424);
    out.totalCredits = cents(in.l35000 + in.l40425 + in.l40427);
    out.l42900 = BasicFederalTax42900(out.l40400, out.totalCredits, in.minimumTax);
    if (in.nonResident) out.nonResidentSurtax = times(out.l42900, Fed::NonResidentSurtaxRate);
    if (in.quebecResident) out.l44000 = QuebecAbatement44000(out.l42900);
    out.l40600 = FederalTax40600(out.l42900, in.l40500);
    out.l41000 = PoliticalCreditClaimed41000(in.l40900, out.l40600);
    out.creditsAfterFederalTax = cents(out.l41000 + in.l41200 + in.l41400);
    out.l41600 = FederalTaxAfterCredits41600(out.l40600, out.l41000, in.l41200, in.l41400);
    out.l42000 = NetFederalTax42000(out.l41600, in.l41500, in.l41700, in.l41800);
    return out;
}

double QuebecAbatement44000(double basicFederalTaxForQuebec) {
    return times(positiveOrZero(basicFederalTaxForQuebec), Fed::QuebecAbatementRate);
}

}  // namespace fedcalc
