#include "calc/CalcSupport.h"

#include <algorithm>

#include "calc/CalcAmounts.h"
#include "platform/fedcalc/Fed2019.h"

namespace calc {

namespace {

// Box 26 of a slip, or box 14 when box 26 is blank (the employer leaves it
// blank when the pensionable earnings equal the employment income).
double Box26OrBox14(const T4PensionableSlip& slip) { return IsPresent(slip.box26) ? slip.box26 : slip.box14; }

// Pensionable earnings that a slip reports: box 26 (box 14 when blank), or
// box 14 of an exempt slip whose income the person elected to contribute on.
double ReportedEarnings(const T4PensionableSlip& slip, bool electedOnExemptIncome) {
    if (slip.cppExempt)
        return electedOnExemptIncome ? slip.box14 : 0.0;
    return Box26OrBox14(slip);
}

}  // namespace

double QuebecQPPEarnings(std::span<const T4PensionableSlip> slips, double perSlipCap, bool electedOnExemptIncome) {
    double total = 0;
    for (const T4PensionableSlip& slip : slips) {
        if (!slip.quebec || IsPositive(slip.box16))
            continue;
        total += std::min(ReportedEarnings(slip, electedOnExemptIncome), perSlipCap);
    }
    return total;
}

double CPPPensionableEarnings(std::span<const T4PensionableSlip> slips, bool electedOnExemptIncome) {
    const double ympe = fedcalc::fed2019(fedcalc::Fed::CppMaxPensionableEarnings);
    double total = 0;
    for (const T4PensionableSlip& slip : slips) {
        if (!slip.quebec)
            total += std::min(ReportedEarnings(slip, electedOnExemptIncome), ympe);
        else if (IsPositive(slip.box16) && !IsPresent(slip.box17))
            total += std::min(Box26OrBox14(slip), ympe);  // a Quebec employer that withheld CPP
    }
    return total;
}

ForeignTaxTotals SumForeignTaxResults(std::span<const ForeignTaxFormResult> forms) {
    ForeignTaxTotals t;
    for (const ForeignTaxFormResult& f : forms) {
        t.credit += f.credit;
        t.second += f.second;
        t.third += RoundHalfAwayFromZero(f.third);
        t.fourth += f.fourth;
        t.fifth += RoundHalfAwayFromZero(f.fifth);
    }
    return t;
}

double SelfEmploymentIncomeBeyondT1(double amount, std::span<const double, 5> t1NetIncomes) {
    double rest = amount;
    for (double net : t1NetIncomes)
        if (IsPositive(net))
            rest -= net;
    return std::max(rest, 0.0);
}

namespace {
constexpr double kFarmLossFullyDeductible = 2500.0;  // ITA s. 31: first $2,500 of a restricted farm loss
constexpr double kFarmLossLimitReached = 32500.0;    // loss at which the $17,500 limit is reached
constexpr double kFarmLossMaximum = 17500.0;         // ITA s. 31(1): maximum deductible restricted farm loss
}  // namespace

bool RestrictedFarmLossApplies(double netFarming, bool restrictedFarmLoss) {
    return restrictedFarmLoss && netFarming < -kFarmLossFullyDeductible &&
           IsPositive(-kFarmLossFullyDeductible - netFarming);
}

double FarmingAmountAfterRestriction(double netFarming, bool restrictedFarmLoss) {
    if (!RestrictedFarmLossApplies(netFarming, restrictedFarmLoss))
        return netFarming;
    if (netFarming > -kFarmLossLimitReached)
        return std::max(netFarming, -(kFarmLossFullyDeductible + (-netFarming - kFarmLossFullyDeductible) / 2));
    return -kFarmLossMaximum;
}

}  // namespace calc
