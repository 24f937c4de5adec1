#include "calc/KeptSlipTotals.h"

#include <utility>

void KeptSlipTotals::Keep(const STRUCT_SLIPS_TOTAL& totals, std::vector<CTaxData_Form*> slips, bool senior) {
    m_totals = totals;
    m_slips = std::move(slips);
    m_senior = senior;
    m_kept = true;
}

bool KeptSlipTotals::Take(STRUCT_SLIPS_TOTAL& totals, const std::vector<CTaxData_Form*>& slips, bool senior) {
    const bool same = m_kept && m_senior == senior && m_slips == slips;
    m_kept = false;
    if (same)
        totals = m_totals;
    return same;
}
