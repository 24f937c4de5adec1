#pragma once
// The T1 side of the joint election to split pension income (T1032): what
// the pensioner (role 0) and the transferee (role 1) carry on their T1
// before the split is taxed (stage 1) and after (stage 4).

namespace calc {

enum PensionSplitRole : int { kPensioner = 0, kTransferee = 1 };

// The four T1 amounts the split sets.
struct PensionSplitT1 {
    double splitIncome = 0;     // line 11600 (transferee)
    double splitDeduction = 0;  // line 21000 (pensioner)
    double transfereeExtra = 0; // the transferee's further amount (T1032 amount 5344)
    double transferredTax = 0;  // tax deducted moved with the split
    bool operator==(const PensionSplitT1&) const = default;
};

bool IsPensionSplitRole(int role);

// Before the split is taxed: the pensioner deducts the elected amount, the
// transferee reports it; any other role (or no T1032) clears all four.
PensionSplitT1 PrepareSplit(bool hasT1032, int role, double electedSplit, const PensionSplitT1& current);

// After the T1032 has computed its amounts.
struct PensionSplitResults {
    double pensionerAmount = 0;   // pension income of the pensioner's side
    double transfereeAmount = 0;  // pension income of the transferee's side
    double transferredTax = 0;    // tax deducted transferred to the transferee
    double transfereeExtra = 0;   // amount 5344
};
struct PensionSplitApplied {
    PensionSplitT1 t1;
    double pensionIncomeAmount = 0;  // line 31400, at most $2,000
    bool setsPensionIncomeAmount = false;
};
PensionSplitApplied ApplySplit(bool hasT1032, int role, const PensionSplitResults& results, const PensionSplitT1& current);

}  // namespace calc
