#pragma once
// The slip totals of one person, built by stage 1 and taken back by stage 2
// of the same pass instead of being built a second time.
//
// Between the two nothing writes a slip: the slips are corrected and
// calculated before stage 1 builds the totals; the rest of stage 1, the
// other person's stage 1 and the exchange after it write forms, never a
// slip (a stage reads only its own person's objects, and the exchange moves
// amounts between the two T1s and their schedules). The forms the totals
// call for are made while stage 1 builds them, and nothing between the two
// stages removes a form. What the totals read beside the slips is the age
// band of the person (65 or over); a record is taken back only for the same
// slips, in the same order, and the same age band, and only once.
#include <vector>

#include "calc/CalcPerson.h"
#include "platform/forms/CTaxData_Form.h"
#include "platform/forms/SlipsTotal.h"

class KeptSlipTotals {
public:
    // Stage 1: the totals as built from these slips for a person of that age band.
    void Keep(const STRUCT_SLIPS_TOTAL& totals, std::vector<CTaxData_Form*> slips, bool senior);
    // Stage 2: moves the kept totals into `totals` and forgets them; false
    // (and nothing kept any more) when none are kept or they were built
    // from other slips than the person's now (compared in place) or for the
    // other age band.
    bool Take(STRUCT_SLIPS_TOTAL& totals, CalcPerson& person, bool senior);

private:
    bool m_kept = false;
    bool m_senior = false;
    std::vector<CTaxData_Form*> m_slips;
    STRUCT_SLIPS_TOTAL m_totals;
};
