#pragma once
// Schedule 11, Federal Tuition, Education, and Textbook Amounts: the tuition
// amount claimed for the year (line 32300), the amount transferred to a
// parent or spouse (at most $5,000 of the current year's amount) and the
// amount carried forward.

namespace fedcalc {

struct Schedule11Input {
    double carriedForwardFromPriorYears = 0;  // unused amount on last year's notice of assessment
    double currentYearTuition = 0;            // eligible tuition fees of 2019 (T2202, TL11A/B/C/D)
    double incomeLimit = 0;   // CreditBaseForTaxableIncome of line 26000 (plus split income), as the stage computes it
    double otherCredits = 0;  // the credit amounts claimed before tuition (lines 30000 to 31900 and the like)
    double transferDesignated = -1;  // amount the student designates; below 0 means as much as allowed
    double claimChosen = -1;         // current-year amount the student claims; below 0 means as much as allowed
};

struct Schedule11 {
    double room = 0;               // income limit less the other credits (if negative, 0)
    double carryForwardUsed = 0;   // unused amounts of earlier years claimed first
    double currentYearUsed = 0;    // current-year amount claimed
    double l32300 = 0;             // tuition amount claimed
    double transferable = 0;       // lesser of $5,000 less the current-year claim and the current-year amount left
    double transferred = 0;        // to a parent, grandparent or spouse
    double carriedForward = 0;     // unused amount for later years
};

Schedule11 CalculateSchedule11(const Schedule11Input& in);

}  // namespace fedcalc
