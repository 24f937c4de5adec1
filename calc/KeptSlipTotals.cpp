#include "calc/KeptSlipTotals.h"

#include <utility>

void KeptSlipTotals::Keep(const STRUCT_SLIPS_TOTAL& totals, std::vector<CTaxData_Form*> slips, bool senior) {
    m_totals = totals;
    m_slips = std::move(slips);
    m_senior = senior;
    m_kept = true;
}

bool KeptSlipTotals::Take(STRUCT_SLIPS_TOTAL& totals, CalcPerson& person, bool senior) {
    bool same = m_kept && m_senior == senior;
    size_t seen = 0;
    if (same)
        person.ForEachSlipOfType(0, [&](CTaxData_Form* slip) {
            same = same && seen < m_slips.size() && m_slips[seen] == slip;
            ++seen;
        });
    same = same && seen == m_slips.size();
    m_kept = false;
    if (same)
        totals = m_totals;
    return same;
}
