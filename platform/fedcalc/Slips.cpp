#include "platform/fedcalc/Slips.h"

#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/Schedule4.h"

namespace fedcalc {

namespace {

double BoxOrEmployment(double box, double box14, bool exempt, Fed maximum) {
    if (exempt) return 0.0;
    if (isPresent(box)) return box;
    return atMost(positiveOrZero(box14), maximum);
}

}  // namespace

double T4PensionableEarnings(const T4Slip& slip) {
    return BoxOrEmployment(slip.box26, slip.box14, slip.cppExempt, Fed::CppMaxPensionableEarnings);
}

double T4InsurableEarnings(const T4Slip& slip) {
    return BoxOrEmployment(slip.box24, slip.box14, slip.eiExempt, Fed::EiMaxInsurableEarnings);
}

T4AOasLines T4AOasAmounts(const T4AOasSlip& slip) {
    return {positiveOrZero(cents(slip.box19 - slip.box20)), cents(slip.box21)};
}

T4ELines T4EAmounts(const T4ESlip& slip) {
    return {cents(slip.box14), slip.box7 > 0 ? cents(slip.box15) : 0.0};
}

T4RspLines T4RspAmounts(const T4RspSlip& slip, bool age65OrOlder) {
    T4RspLines out;
    out.l12900 = cents(slip.box16 + slip.box18 + slip.box20 + slip.box22 + slip.box26 + slip.box28 + slip.box34);
    out.pensionAmountBase = age65OrOlder ? cents(slip.box16) : 0.0;
    return out;
}

T4RifLines T4RifAmounts(const T4RifSlip& slip, bool age65OrOlderOrSpouseDeath) {
    T4RifLines out;
    const double periodic = cents(slip.box16 + slip.box18);
    if (age65OrOlderOrSpouseDeath)
        out.l11500 = periodic;
    else
        out.l13000 = periodic;
    out.l13000 = cents(out.l13000 + slip.box20 + slip.box24);
    return out;
}

T4ALines T4AAmounts(const T4ASlip& slip, bool fullyExemptScholarship) {
    T4ALines out;
    out.l11500 = cents(slip.box16 + slip.box24);
    out.l13000 = cents(slip.box18 + slip.box28);
    out.l13900 = cents(slip.box20);
    out.l13010 = fullyExemptScholarship ? 0.0 : positiveOrZero(cents(slip.box105 - fed2019(Fed::ScholarshipBasicExemption)));
    return out;
}

T4APLines T4APAmounts(const T4APSlip& slip) { return {cents(slip.box20), cents(slip.box16)}; }

DividendBoxes EligibleDividendBoxes(double actual) {
    const double taxable = EligibleDividendTaxableAmount(actual);
    return {cents(actual), taxable, DividendTaxCredit40425(taxable, 0)};
}

DividendBoxes OtherDividendBoxes(double actual) {
    const double taxable = OtherDividendTaxableAmount(actual);
    return {cents(actual), taxable, DividendTaxCredit40425(0, taxable)};
}

double PartnerShare(double partnershipAmount, double sharePercent) {
    if (sharePercent <= 0) return 0.0;
    if (sharePercent >= 100) return cents(partnershipAmount);
    return cents(partnershipAmount * sharePercent / 100.0);
}

T2202Months T2202MonthsOfStudy(const std::vector<T2202Session>& sessions) {
    // 0 none, 1 part-time, 2 full-time, per calendar month.
    int kind[13] = {};
    for (const T2202Session& s : sessions) {
        const int first = s.firstMonth < 1 ? 1 : s.firstMonth;
        const int last = s.lastMonth > 12 ? 12 : s.lastMonth;
        for (int m = first; m <= last; ++m) kind[m] = std::max(kind[m], s.fullTime ? 2 : 1);
    }
    T2202Months out;
    for (int m = 1; m <= 12; ++m) {
        if (kind[m] == 2) ++out.fullTime;
        if (kind[m] == 1) ++out.partTime;
    }
    return out;
}

T2202Months T2202MonthTotals(const std::vector<int>& fullTimeMonths, const std::vector<int>& partTimeMonths) {
    int full = 0, part = 0;
    for (int m : fullTimeMonths) full += m > 0 ? m : 0;
    for (int m : partTimeMonths) part += m > 0 ? m : 0;
    T2202Months out;
    out.fullTime = std::min(full, 12);
    out.partTime = std::min(part, 12 - out.fullTime);
    return out;
}

}  // namespace fedcalc
