// The income statements and the employment-expense forms: gross income,
// expenses and net income as the CRA statements total them. A statement
// keeps its lines as entered; only its totals are worked out here.
#include "platform/forms/FederalForms.h"

namespace {

double Sum(const CFieldForm& form, std::initializer_list<DWORD> ids) {
    double total = 0;
    for (DWORD id : ids) total += form.GetAmount(id);
    return total;
}

// Statement codes shared by the business, farming and fishing statements.
constexpr DWORD kExpenses = 9368, kNetBeforeAdjustments = 9369, kYourNetIncome = 9946;

// Gross income less expenses gives the net before adjustments, which is
// wholly the person's (these statements carry no ownership share).
void NetOfStatement(CFieldForm& form, DWORD gross, DWORD expenses, DWORD net) {
    form.SetAmount(net, form.GetAmount(gross) - form.GetAmount(expenses));
    form.SetAmount(kYourNetIncome, form.GetAmount(net));
}

}  // namespace

// T776: gross rents and other income, less the expenses and capital cost
// allowance, gives the net; your part follows your percentage of ownership
// (a statement without one is wholly yours).
int CTaxData_T776::Calculate01() {
    constexpr DWORD kOwnership = 3, kGrossIncome = 8299;
    SetAmount(kGrossIncome, Sum(*this, {8141, 8230}));
    const double expenses = Sum(*this, {8521, 8690, 8710, 8960, 9180, 9220, 9936});
    SetAmount(kNetBeforeAdjustments, GetAmount(kGrossIncome) - expenses);
    const double percent = GetAmount(kOwnership);
    const double share = percent >= 0.009 && percent < 100 ? percent / 100.0 : 1.0;
    SetAmount(kYourNetIncome, GetAmount(kNetBeforeAdjustments) * share);
    return 0;
}

// T2125: gross business or professional income (8299) less total
// expenses (9368).
int TaxData_T2125_New::Calculate01() {
    NetOfStatement(*this, 8299, kExpenses, kNetBeforeAdjustments);
    return 0;
}

// T2042: gross farming income (9659) less total farm expenses (9898).
int CTaxData_T2042::Calculate01() {
    NetOfStatement(*this, 9659, 9898, 9899);
    return 0;
}

// T2121: gross fishing income (8000) less total fishing expenses (9368).
int CTaxData_T2121::Calculate01() {
    NetOfStatement(*this, 8000, kExpenses, kNetBeforeAdjustments);
    return 0;
}

// T777: the expenses entered add up to the total claimed.
int TaxData_T777New::Calculate01() {
    SetAmount(kExpenses, Sum(*this, {9060, 9200, 9281}));
    return 0;
}

// TL2: meals and lodging add up to the claim.
int TaxData_TL2_New::Calculate01() {
    constexpr DWORD kMeals = 5, kLodging = 6, kTotal = 7;
    SetAmount(kTotal, Sum(*this, {kMeals, kLodging}));
    return 0;
}
