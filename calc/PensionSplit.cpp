#include "calc/PensionSplit.h"

#include <algorithm>

#include "platform/fedcalc/Fed2019.h"

namespace calc {

bool IsPensionSplitRole(int role) { return role == kPensioner || role == kTransferee; }

PensionSplitT1 PrepareSplit(bool hasT1032, int role, double electedSplit, const PensionSplitT1& current) {
    if (!hasT1032 || !IsPensionSplitRole(role))
        return {};
    PensionSplitT1 t1 = current;
    if (role == kPensioner) {
        t1.splitIncome = 0;
        t1.transfereeExtra = 0;
        t1.splitDeduction = electedSplit;
    } else {
        t1.splitIncome = electedSplit;
        t1.splitDeduction = 0;
    }
    return t1;
}

PensionSplitApplied ApplySplit(bool hasT1032, int role, const PensionSplitResults& r, const PensionSplitT1& current) {
    PensionSplitApplied out;
    if (!hasT1032 || !IsPensionSplitRole(role))
        return out;
    // A T1032 that splits nothing this year changes nothing: line 31400
    // stays what the return's own pension income gives (a T1032 added
    // without its amounts must not take the pension amount away).
    const double split = role == kPensioner ? current.splitDeduction : current.splitIncome;
    if (split < 0.009) {
        out.t1 = current;
        return out;
    }
    const double cap = fedcalc::fed2019(fedcalc::Fed::PensionAmountMax);
    out.t1 = current;
    out.setsPensionIncomeAmount = true;
    if (role == kPensioner) {
        out.pensionIncomeAmount = std::min(r.pensionerAmount, cap);
        out.t1.transferredTax = -r.transferredTax;
    } else {
        out.t1.transfereeExtra = r.transfereeExtra;
        out.pensionIncomeAmount = std::min(r.transfereeAmount, cap);
        out.t1.transferredTax = r.transferredTax;
    }
    return out;
}

}  // namespace calc
