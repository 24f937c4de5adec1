// T778: the child care expenses deduction (line 21400).
#include "platform/fedcalc/T778.h"
#include "platform/forms/FederalForms.h"

namespace {

constexpr DWORD kBirthDate = 2, kExpense = 3, kEarnedIncome = 5;

}  // namespace

// Each child's limit comes from the year of birth: 2013 or later $8,000,
// 2003 to 2012 $5,000. The table does not say which children are infirm or
// eligible for the disability amount, so older children and the $11,000
// limit are not counted.
int TaxData_T778New::Calculate01() {
    fedcalc::T778Input in;
    in.earnedIncome = GetAmount(kEarnedIncome);
    const int rows = GetFieldTable().At(static_cast<size_t>(GetFieldTable().IndexOfId(kExpense))).rows;
    for (int row = 0; row < rows; ++row) {
        const double paid = GetAmount(kExpense, row);
        const COleDateTime born = GetDate(kBirthDate, row);
        if (paid <= 0 || born.GetStatus() != COleDateTime::valid) continue;
        const int age = 2019 - born.GetYear();
        if (age < 0 || age > 16) continue;
        in.children.push_back({age < 7 ? fedcalc::ChildCareGroup::Under7 : fedcalc::ChildCareGroup::From7To16OrInfirm, paid});
    }
    SetAmount(21400, fedcalc::CalculateT778(in).l21400);
    return 0;
}
