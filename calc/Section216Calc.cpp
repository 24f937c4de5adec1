// The section 216 return, the income thresholds, the CPP month counts and
// the T1-ADJ name: the calculation steps that stand outside the stages.
#include <algorithm>

#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "platform/mfc/COleDateTime.h"

using namespace stage;

namespace {

constexpr int kTaxYear = 2019;

// The T1159's totals and the T776's results.
constexpr DWORD kT1159FirstName = 1, kT1159LastName = 2, kT1159Id = 3, kT1159NetTotal = 6, kT1159CarryTotal = 8;
constexpr DWORD kT776CarryIn = 4, kT776CarryOut = 5, kT776Net = 9946, kT776OwnerName = 30, kT776OwnerId = 31;

}  // namespace

void CalculateSection216Return(CalcPerson& person, FormMethodCalls& calls) {
    auto* t1159 = dynamic_cast<TaxData_T1159*>(person.GetForm(kFormT1159, false));
    double carry = t1159 ? t1159->GetAmount(kT1159CarryTotal) : 0.0;
    // The totals are rebuilt from the statements there are now: a return
    // whose last statement was removed keeps no rental income.
    if (t1159) {
        t1159->SetAmount(kT1159NetTotal, 0);
        t1159->SetAmount(kT1159CarryTotal, 0);
    }
    CString owner;
    if (t1159) {
        owner = t1159->GetText(kT1159FirstName);
        owner += " ";
        owner += t1159->GetText(kT1159LastName);
    }
    for (CTaxData_Form* form : person.FormsOfType(kFormT776)) {
        auto* t776 = dynamic_cast<CTaxData_T776*>(form);
        if (!t776)
            continue;
        t776->SetText(kT776OwnerName, owner);
        t776->SetText(kT776OwnerId, t1159 ? t1159->GetText(kT1159Id) : CString());
        const double before = t776->GetAmount(kT776CarryOut);
        t776->SetAmount(kT776CarryIn, carry);
        calls.Run(t776, "CTaxData_T776::Calculate01", [&] { t776->Calculate01(); });
        if (t1159) {
            t1159->AddAmount(kT1159NetTotal, t776->GetAmount(kT776Net));
            t1159->AddAmount(kT1159CarryTotal, t776->GetAmount(kT776CarryOut));
        }
        carry += t776->GetAmount(kT776CarryOut) - before;
    }
    if (t1159)
        calls.Run(t1159, "TaxData_T1159::Calculate01", [&] { t1159->Calculate01(); });
}

void GetIncomeThresholds(CalcPerson& person, std::vector<double>& thresholds) {
    if (auto* t1 = dynamic_cast<TaxData_T1New*>(person.GetForm(kFormT1, false)))
        t1->GetIncomeThresholds(thresholds);
    person.ProvincesGetIncomeThresholds(thresholds);
}

namespace {

int MonthsBetweenAges(const TaxData_T1New& t1, int excludedMonths, bool withUpperAge) {
    const int age = t1.GetAge();
    if (age < 18 || (withUpperAge && age > 70))
        return 0;
    int months = 12 - excludedMonths;
    int limit = 12;
    const COleDateTime died = t1.GetDate(T1F::DeceasedDate);
    if (died.GetStatus() == COleDateTime::valid && died.GetYear() == kTaxYear)
        limit = died.GetMonth();
    months = std::min(months, limit);
    if (age == 18)
        months = std::min(months, 12 - t1.GetBirthMonth());
    else if (withUpperAge && age == 70)
        months = std::min(months, t1.GetBirthMonth());
    return months;
}

}  // namespace

int GetCPPMonths(const TaxData_T1New& t1, int, int excludedMonths) {
    return std::clamp(MonthsBetweenAges(t1, excludedMonths, true), 0, 12);
}

int GetCPPMonthsFromAge18(const TaxData_T1New& t1, int, int excludedMonths) {
    return MonthsBetweenAges(t1, excludedMonths, false);
}

CString T1ADJName(const TaxData_T1New& t1) {
    CString name = t1.GetText(T1F::LastName);
    name += ", ";
    name += t1.GetText(T1F::FirstName);
    return name;
}
