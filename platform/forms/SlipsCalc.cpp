// What slips derive from their own boxes: the taxable amount and credit of
// dividends from the actual amount, the taxable OAS pension, and the T2202
// month totals.
#include "platform/fedcalc/Slips.h"
#include "platform/forms/Slips.h"

namespace {

// From the actual amount box, when it is filled: the taxable amount and the
// dividend tax credit boxes. A slip that shows only the taxable amount keeps
// it as entered.
void DeriveDividendBoxes(CFieldForm& slip, DWORD actual, DWORD taxable, DWORD credit, bool eligible) {
    if (slip.IsFieldEmpty(actual)) return;
    const fedcalc::DividendBoxes boxes =
        eligible ? fedcalc::EligibleDividendBoxes(slip.GetAmount(actual)) : fedcalc::OtherDividendBoxes(slip.GetAmount(actual));
    slip.SetAmount(taxable, boxes.taxable);
    slip.SetAmount(credit, boxes.credit);
}

}  // namespace

int TaxData_Slip_T5::Calculate02() {
    DeriveDividendBoxes(*this, 24, 25, 26, true);
    DeriveDividendBoxes(*this, 10, 11, 12, false);
    return 0;
}

int CSlipData_T3::Calculate02() {
    DeriveDividendBoxes(*this, 49, 50, 51, true);
    DeriveDividendBoxes(*this, 23, 32, 39, false);
    return 0;
}

int TaxData_Slip_T4PS::Calculate02() {
    DeriveDividendBoxes(*this, 25, 26, 27, true);
    DeriveDividendBoxes(*this, 31, 32, 33, false);
    return 0;
}

// Box 18, the taxable pension, is the gross pension less the overpayment
// recovered, when the gross pension is shown.
int CSlipData_T4AOAS::Calculate02() {
    if (!IsFieldEmpty(19)) {
        fedcalc::T4AOasSlip boxes;
        boxes.box19 = GetAmount(19);
        boxes.box20 = GetAmount(20);
        SetAmount(18, fedcalc::T4AOasAmounts(boxes).box18);
    }
    return 0;
}

// Boxes 24 to 26 total the sessions' part-time months, full-time months and
// tuition; a month is counted once, full-time first.
int TaxData_Slip_T2202::Calculate02() {
    const int rows = GetFieldTable().At(static_cast<size_t>(GetFieldTable().IndexOfId(23))).rows;
    std::vector<int> full, part;
    double tuition = 0.0;
    bool anySession = false;
    for (int row = 0; row < rows; ++row)
        anySession = anySession || !IsFieldEmpty(21, row) || !IsFieldEmpty(22, row) || !IsFieldEmpty(23, row);
    if (!anySession) return 0;  // totals entered without the sessions stay as entered
    for (int row = 0; row < rows; ++row) {
        part.push_back(GetInt(21, row));
        full.push_back(GetInt(22, row));
        tuition += GetAmount(23, row);
    }
    const fedcalc::T2202Months months = fedcalc::T2202MonthTotals(full, part);
    SetInt(24, months.partTime);
    SetInt(25, months.fullTime);
    SetAmount(26, tuition);
    return 0;
}
