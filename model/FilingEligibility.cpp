// Whether a person's return may be filed electronically: the amended
// return's conditions and the ZEDEV / NETFILE eligibility rules, each
// answering the message id of the first objection.

#include <cstdlib>

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "platform/control/DateUtil.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"

using namespace FormFieldAccess;

namespace {

constexpr int kZedev = 1;
constexpr int kNetfile = 2;

constexpr int IDS_REFILE_BANKRUPT = 54169;
constexpr int IDS_REFILE_ENTRY_OR_DEPARTURE = 54073;
constexpr int IDS_PROVINCE_NOT_SUPPORTED = 62605;
constexpr int IDS_NETFILE_SIN_08_09 = 62585;
constexpr int IDS_ZEDEV_SIN_0 = 54199;
constexpr int IDS_EMIGRANT = 62608;
constexpr int IDS_DECEASED = 62609;
constexpr int IDS_POST_BANKRUPT = 62843;
constexpr int IDS_ZEDEV_BANKRUPT_BLOCKED = 62853;
constexpr int IDS_FOREIGN_PLAN_COMBINATION = 54152;
constexpr int IDS_DEPOSIT_ACCOUNT_TOO_LONG = 61447;
constexpr int IDS_TOO_MANY_T2209 = 54176;
constexpr int IDS_TOO_MANY_SFD = 54034;
constexpr int IDS_T1273 = 62787;
constexpr int IDS_FARM_PROVINCE = 61487;

constexpr int kMaxT2209 = 3;
constexpr int kMaxSfdRecords = 6;
constexpr int kMaxDepositAccountLength = 12;

// The T1's amounts of the foreign-plan forms, of which NETFILE takes one.
constexpr DWORD kForeignPlanAmounts[] = {T1F::RC267Amount, T1F::RC268Amount, T1F::RC269Amount};

bool IsPresentAmount(double value) { return value >= 0.009 || value <= -0.009; }

}  // namespace

int CIndividualTaxData2004::CheckRefileEligibility(int /*filingType*/) const {
    const auto* t1 = dynamic_cast<const TaxData_T1New*>(FindSingleForm(kFormT1));
    if (!t1) return 0;
    if (t1->IsBankrupt() || t1->IsPostBankrupt()) return IDS_REFILE_BANKRUPT;
    if (IsDateSet(Date(t1, T1F::EntryDate)) || IsDateSet(Date(t1, T1F::DepartureDate)))
        return IDS_REFILE_ENTRY_OR_DEPARTURE;
    return 0;
}

int CIndividualTaxData2004::CheckRefileRestrictions() const { return 0; }

int CIndividualTaxData2004::CheckNetfileEligibility(int filingType) {
    const bool zedev = filingType == kZedev;
    const bool netfile = filingType == kNetfile;
    if (!IsProvinceSupported(m_province) || m_province >= 14) return IDS_PROVINCE_NOT_SUPPORTED;

    const auto* t1 = dynamic_cast<const TaxData_T1New*>(FindSingleForm(kFormT1));
    CString sin;
    GetSIN(sin);
    if (netfile && (sin.Left(2) == "09" || sin.Left(2) == "08")) return IDS_NETFILE_SIN_08_09;
    if (zedev && sin.Left(1) == "0") return IDS_ZEDEV_SIN_0;
    if (t1) {
        if (t1->IsEmmigrant()) return IDS_EMIGRANT;
        if (netfile && t1->IsDeceased()) return IDS_DECEASED;
        if (netfile && (t1->IsBankrupt() || t1->IsPostBankrupt())) return IDS_POST_BANKRUPT;
        if (zedev && t1->IsBankrupt() && Number(t1, T1F::ZedevBankruptBlock) != 0) return IDS_ZEDEV_BANKRUPT_BLOCKED;
        if (zedev && t1->IsPostBankrupt()) return IDS_POST_BANKRUPT;
        if (netfile) {
            int present = 0;
            for (const DWORD id : kForeignPlanAmounts) present += IsPresentAmount(Amount(t1, id)) ? 1 : 0;
            if (present >= 2) return IDS_FOREIGN_PLAN_COMBINATION;
        }
    }
    if (const CTaxData_Form* dd = FindSingleForm(kFormT1DD)) {
        if (Number(dd, T1DDF::DepositRequested) != 0 && Text(dd, T1DDF::Account).GetLength() > kMaxDepositAccountLength)
            return IDS_DEPOSIT_ACCOUNT_TOO_LONG;
    }
    FormItemRefs t2209;
    GetFormsOfType(kFormT2209, t2209);
    if (static_cast<int>(t2209.size()) > kMaxT2209) return IDS_TOO_MANY_T2209;
    if (GetSFDRecordCount() > kMaxSfdRecords) return IDS_TOO_MANY_SFD;

    const int mainProvince = t1 ? static_cast<int>(Number(t1, T1F::Province)) : m_province;
    for (const auto& item : m_forms) {
        if (!item || !item->form) continue;
        if (item->formType == kFormT1273) return IDS_T1273;
        if (item->formType == kFormT1163 && NumberNamed(item->form, "FarmProvince") != mainProvince)
            return IDS_FARM_PROVINCE;
    }
    return m_provs.IsNetfileBlocked();
}
