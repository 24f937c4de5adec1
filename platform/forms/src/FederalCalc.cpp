// Calculation steps of the federal forms whose arithmetic this program does
// not work out: each leaves its form's calculated fields as they are (0),
// and README lists the forms. The staged calculation calls them in order
// like every other form's step.
#include "platform/forms/FederalForms.h"

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const { return GetAmount(T1F::SpouseNetIncome); }
double TaxData_T1New::getNetIncForAgeAmt(int which) const { return GetAmount(23600); }
double TaxData_T1New::getBill51AmountK() const { return 0.0; }

int CTaxData_T1163::Calculate01() { return 0; }
int CTaxData_T1DD::Calculate01() { return 0; }
int CTaxData_RC71::Calculate01() { return 0; }
int CTaxData_T5004::Calculate01() { return 0; }
int TaxData_T183New::Calculate01() { return 0; }
int CTaxData_T1153::Calculate01() { return 0; }
int TaxData_T1135New::Calculate01() { return 0; }
int CTaxData_T1ADJ::Calculate01() { return 0; }
int TaxData_T1013New::Calculate() { return 0; }
// RC383: the total of the contributions made from tax-exempt income, which
// the checks hold against the exempt income of the T90.
int TaxData_RC383::Calculate01() {
    SetAmount(2, GetAmount(1));
    return 0;
}
