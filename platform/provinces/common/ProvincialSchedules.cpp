#include "platform/provinces/common/ProvincialSchedules.h"

#include <algorithm>

#include "platform/provinces/common/ProvincialTaxCalculator.h"

namespace {

double Positive(double amount) { return amount > 0 ? amount : 0.0; }

}  // namespace

double CreditAbsorbingIncome(ProvincialFigures figures, double taxableIncome, double bracketTax)
{
    const FigureRows brackets = FindFigures(figures, Fig::Bracket);
    const double rate = LowestRate(figures);
    if (brackets.size() < 2 || rate <= 0 || taxableIncome <= brackets[1]->a)
        return Positive(taxableIncome);
    return RoundCents(Positive(bracketTax) / rate);
}

TuitionClaim ClaimProvincialTuition(const TuitionClaimInput& in)
{
    TuitionClaim r;
    const double carried = Positive(in.carriedForward);
    const double thisYear = Positive(in.thisYear);
    r.available = RoundCents(carried + thisYear);
    const double need = RoundCents(Positive(in.absorbingIncome - in.creditsBefore));
    r.carriedForwardClaimed = std::min(carried, need);
    r.thisYearClaimed = std::min(thisYear, RoundCents(need - r.carriedForwardClaimed));
    r.claimed = RoundCents(r.carriedForwardClaimed + r.thisYearClaimed);
    r.transferred = std::min(Positive(in.designatedToSpouse), RoundCents(thisYear - r.thisYearClaimed));
    r.unused = RoundCents(Positive(r.available - r.claimed - r.transferred));
    return r;
}

SpouseTransfer ProvincialSpouseTransfer(const SpouseTransferInput& in)
{
    SpouseTransfer r;
    r.total = RoundCents(Positive(in.ageAmount) + Positive(in.pensionAmount) + Positive(in.disabilityAmount) +
                         Positive(in.tuition));
    r.adjustedTaxableIncome = RoundCents(Positive(in.absorbingIncome - in.ownAmounts));
    r.transferred = RoundCents(Positive(r.total - r.adjustedTaxableIncome));
    return r;
}
