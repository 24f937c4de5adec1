#pragma once
// T1032, Joint Election to Split Pension Income: the largest amount the
// pensioner may split (50% of eligible pension income, for the months of the
// year married or common-law), the amount elected, and the income tax
// deducted that moves with it.

namespace fedcalc {

struct T1032Input {
    double eligiblePensionIncome = 0;  // pensioner's eligible pension income (line 11500 part, annuities, RRIF at 65+)
    int monthsMarried = 12;            // months of the year with the spouse, counted as the form says
    double electedAmount = 0;          // the amount the couple elects to split
    double taxDeductedOnPension = 0;   // income tax deducted from that pension income
    bool pensionerAge65OrOlder = false;  // the split amount counts for the transferee's pension amount only if it would for the pensioner
};

struct T1032 {
    double maximumSplit = 0;       // 50% of eligible pension income x months / 12
    double splitAmount = 0;        // lesser of the elected amount and the maximum
    double l21000 = 0;             // pensioner's deduction
    double l11600 = 0;             // transferee's elected split-pension amount
    double taxTransferred = 0;     // tax deducted x split / eligible pension income
    double transfereePensionAmountBase = 0;  // the part of line 11600 that counts for the transferee's line 31400
};

T1032 CalculateT1032(const T1032Input& in);

}  // namespace fedcalc
