// What each downloaded slip copies into the return's slip form of its type.
// Each target field is the form's field of the same box (its id is the box
// number, FieldsSlips.cpp); the exceptions are named where they happen.
// Texts become numbers here, and only here, through myStringToDouble.
#include <algorithm>
#include <climits>
#include <cmath>

#include "autofill/TaxSlips.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/Slips.h"

namespace {

// Writes one downloaded slip into its slip form.
class SlipFormWriter {
public:
    explicit SlipFormWriter(CFieldForm& form) : m_form(form) {}

    void Text(DWORD id, const std::string& text, int row = 0) { m_form.SetText(id, CString::FromUtf8(text), row); }

    // An amount beyond what a return holds is refused with a message naming
    // the slip and the box; the field keeps its value.
    void Amount(DWORD id, double value, int row = 0) {
        CString message;
        if (!m_form.SetAmountChecked(id, value, row, message)) AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }
    void Amount(DWORD id, const std::string& text, int row = 0) { Amount(id, myStringToDouble(text.c_str()), row); }

    // A count (months) written as a number: rounded, held within an int.
    void Number(DWORD id, const std::string& text, int row = 0) {
        const double value = std::round(myStringToDouble(text.c_str()));
        m_form.SetInt(id, static_cast<LONG>(std::clamp<double>(value, INT_MIN, INT_MAX)), row);
    }

    // A yes/no code: 1 when its number is above 0.9, else 0.
    void Code(DWORD id, const std::string& text) {
        m_form.SetInt(id, myStringToDouble(text.c_str()) > kAutoFillCodeSet ? 1 : 0);
    }

    // An amount written with its "entered" flag, only when present: below
    // one cent both keep what the new form holds.
    void PresentAmount(DWORD id, DWORD flagId, const std::string& text) {
        const double value = myStringToDouble(text.c_str());
        if (value < kAutoFillAmountPresent) return;
        Amount(id, value);
        m_form.SetInt(flagId, 1);
    }

    // Amounts of the slip's box map into the fields of the same boxes.
    void MapAmounts(const TaxSlip& slip, std::initializer_list<int> boxes) {
        for (int box : boxes) Amount(static_cast<DWORD>(box), slip.GetBoxAmount(box));
    }

    CFieldForm& Form() { return m_form; }

private:
    CFieldForm& m_form;
};

// The slip form when it is of the class the slip fills (or derives from
// it); null otherwise, and nothing is copied.
template <class Target>
Target* TargetOf(CTaxData_Form* form) {
    return dynamic_cast<Target*>(form);
}

// Shared field ids of the slip forms that are not boxes.
constexpr DWORD kName = 1;
// T4
constexpr DWORD kT4Box24Present = 2, kT4Box26Present = 3, kT4CppExempt = 4, kT4EiExempt = 5;
// T4E
constexpr DWORD kT4EBox14Flag = 2;
// T2202: the school's texts (box 10 is the name, box 11 the type).
constexpr DWORD kT2202SchoolName = 1, kT2202SchoolType = 10;
// PRPP
constexpr DWORD kPrppContract = 2, kPrppVersion = 3, kPrppEmployeeCurrent = 4, kPrppEmployeeCurrentExempt = 5,
                kPrppEmployeePrior = 6, kPrppEmployeePriorExempt = 7, kPrppEmployer = 8;
// Manitoba Rent Assist
constexpr DWORD kMBBenefit = 10;

}  // namespace

int TaxSlipT4::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T4* form = TargetOf<CSlipData_T4>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, employerName);
    form->SetInt(10, getProvince(box10.c_str()));
    w.Amount(14, box14);
    w.Amount(16, box16);
    w.Amount(17, box17);
    w.Amount(18, box18);
    w.Amount(20, box20);
    w.Amount(22, box22);
    w.PresentAmount(24, kT4Box24Present, box24);
    w.PresentAmount(26, kT4Box26Present, box26);
    w.Code(kT4CppExempt, cppQppExemptCode);
    w.Code(kT4EiExempt, eiExemptCode);
    w.MapAmounts(*this, {42, 44, 46, 52, 55, 66, 67, 71});
    return 0;
}

int TaxSlipT4A::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_T4A* form = TargetOf<TaxData_Slip_T4A>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    w.MapAmounts(*this, {16, 18, 20, 22, 24, 28, 30, 32, 34, 40, 42, 46, 48, 104, 105, 106, 107, 109, 118, 119, 124,
                         125, 127, 128, 131, 196});
    return 0;
}

int TaxSlipT4AP::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T4AP* form = TargetOf<CSlipData_T4AP>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Amount(14, box14);
    w.Amount(15, box15);
    w.Amount(16, box16);
    w.Amount(17, box17);
    w.Amount(18, box18);
    w.Amount(19, box19);
    w.Amount(20, box20);
    w.Number(21, box21);
    w.Amount(22, box22);
    w.Number(23, box23);
    return 0;
}

int TaxSlipT4RSP::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_T4RSP* form = TargetOf<TaxData_Slip_T4RSP>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    w.Amount(16, box16);
    w.Amount(18, box18);
    w.Amount(20, box20);
    w.Amount(22, box22);
    w.Code(24, box24);  // the spousal plan
    w.Amount(25, box25);
    w.Amount(26, box26);
    w.Amount(27, box27);
    w.Amount(28, box28);
    w.Amount(30, box30);
    w.Amount(34, box34);
    return 0;
}

int TaxSlipT4E::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T4E* form = TargetOf<CSlipData_T4E>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Amount(7, box7);
    w.Amount(14, box14);
    form->SetInt(kT4EBox14Flag, 1);  // the slip's total counts as entered, even when absent
    for (auto [box, text] : {std::pair{15, &box15}, {17, &box17}, {18, &box18}, {20, &box20}, {21, &box21},
                             {22, &box22}, {23, &box23}, {30, &box30}, {33, &box33}})
        w.Amount(static_cast<DWORD>(box), *text);
    return 0;
}

int TaxSlipT4AOAS::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T4AOAS* form = TargetOf<CSlipData_T4AOAS>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    for (auto [box, text] :
         {std::pair{18, &box18}, {19, &box19}, {20, &box20}, {21, &box21}, {22, &box22}, {23, &box23}})
        w.Amount(static_cast<DWORD>(box), *text);
    return 0;
}

int TaxSlipT4RIF::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T4RIF* form = TargetOf<CSlipData_T4RIF>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    for (auto [box, text] :
         {std::pair{16, &box16}, {18, &box18}, {20, &box20}, {22, &box22}, {24, &box24}, {28, &box28}})
        w.Amount(static_cast<DWORD>(box), *text);
    return 0;
}

int TaxSlipT5::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_T5* form = TargetOf<TaxData_Slip_T5>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    w.Amount(10, box10);
    w.Amount(11, box11);
    w.Amount(12, box12);
    w.Amount(13, box13);
    w.MapAmounts(*this, {14});
    w.Amount(18, box18);
    w.Amount(24, box24);
    w.Amount(25, box25);
    w.Amount(26, box26);
    form->Calculate02();
    return 0;
}

int TaxSlipT3::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T3* form = TargetOf<CSlipData_T3>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, trustName);
    for (auto [box, text] : {std::pair{21, &box21}, {23, &box23}, {25, &box25}, {26, &box26}, {30, &box30},
                             {32, &box32}, {34, &box34}, {39, &box39}, {49, &box49}, {50, &box50}, {51, &box51}})
        w.Amount(static_cast<DWORD>(box), *text);
    form->Calculate02();
    return 0;
}

int TaxSlipT5007::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_T5007* form = TargetOf<CSlipData_T5007>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    w.Amount(10, box10);
    w.Amount(11, box11);
    return 0;
}

int TaxSlipRC62::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_RC62* form = TargetOf<TaxData_Slip_RC62>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Amount(10, box10);
    w.Amount(12, box12);
    return 0;
}

int TaxSlipRC210::ApplyToForm(CTaxData_Form* slipForm) {
    CSlipData_RC210* form = TargetOf<CSlipData_RC210>(slipForm);
    if (!form) return 0;
    SlipFormWriter(*form).Amount(10, box10);
    return 0;
}

// The T5008 and the RRSP receipt have no slip form: the return's apply step
// makes Schedule 3 entries and Schedule 7 amounts of them.
int TaxSlipT5008::ApplyToForm(CTaxData_Form*) { return 0; }

int TaxSlipRRSPReceipt::ApplyToForm(CTaxData_Form*) { return 0; }

int TaxSlipMBRentalAssistSlip::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_MBShelterAssist* form = TargetOf<TaxData_Slip_MBShelterAssist>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kName, payerName);
    w.Amount(kMBBenefit, benefitAmount);
    return 0;
}

int TaxSlipPRPP::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_PRPP* form = TargetOf<TaxData_Slip_PRPP>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    // The contract number names the slip; the form also keeps it in its own field.
    w.Text(kName, contractNumber);
    w.Text(kPrppContract, contractNumber);
    w.Text(kPrppVersion, versionCopy);
    w.Amount(kPrppEmployeeCurrent, employeeCurrentYear);
    w.Amount(kPrppEmployeePrior, employeePriorYear);
    w.Amount(kPrppEmployer, employerContribution);
    w.Amount(kPrppEmployeeCurrentExempt, employeeCurrentYearExempt);
    w.Amount(kPrppEmployeePriorExempt, employeePriorYearExempt);
    return 0;
}

int TaxSlipT1204::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_T1204* form = TargetOf<TaxData_Slip_T1204>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Amount(82, box82);
    w.Amount(84, box84);
    return 0;
}

int TaxSlipT2202::ApplyToForm(CTaxData_Form* slipForm) {
    TaxData_Slip_T2202* form = TargetOf<TaxData_Slip_T2202>(slipForm);
    if (!form) return 0;
    SlipFormWriter w(*form);
    w.Text(kT2202SchoolName, GetBoxText("10"));
    w.Text(kT2202SchoolType, GetBoxText("11"));
    for (DWORD box : {12u, 13u, 14u, 15u}) w.Text(box, GetBoxText(std::to_string(box).c_str()));
    for (int i = 0; i < sessionCount && i < kMaxSessions; ++i) {
        w.Text(19, sessionFrom[i], i);
        w.Text(20, sessionTo[i], i);
        w.Number(21, partTimeMonths[i], i);
        w.Number(22, fullTimeMonths[i], i);
        w.Amount(23, eligibleFees[i], i);
    }
    return 0;
}
