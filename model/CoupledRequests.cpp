// Requests that reach the persons through the coupled return: the ones for
// the current person that need more than a forward, the ones for both
// persons, the status texts, and the operations that reshape a whole
// return (re-couple, de-couple, the sample return).

#include "model/TaxDataYear2004.h"
#include "platform/forms/FormTypes.h"

#include "platform/control/StringTable.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace {

constexpr int kSection216Province = 15;

CFieldForm* T1Of(CIndividualTaxData2004& person) { return dynamic_cast<CFieldForm*>(person.GetForm(kFormT1)); }

// Line 483 of the person: balance owing as a positive amount, a refund as
// a negative one.
double RefundOrBalance(const CIndividualTaxData2004& person) {
    double line483 = 0;
    person.GetT1Amount(483, line483);
    return line483;
}

CString FullName(CIndividualTaxData2004& person) {
    CFieldForm* t1 = T1Of(person);
    if (!t1) return CString();
    CString first = t1->GetText(T1F::FirstName);
    CString name = first;
    if (!first.IsEmpty()) name += " ";
    name += t1->GetText(T1F::LastName);
    return name;
}

bool IsMarriedOrCommonLaw(LONG status) { return status == MARITAL_MARRIED || status == MARITAL_COMMON_LAW; }

// The pension-split election, which both spouses' T1032 must agree on.
constexpr int kStatusElectedSplitAmount = 10321;
constexpr int kStatusSplitElection = 10322;

void SetMaritalStatus(CIndividualTaxData2004& person, int status) {
    if (CFieldForm* t1 = T1Of(person)) t1->SetInt(T1F::MaritalStatus, status);
}

// The identity of the spouse named in the person's T1, with the person as
// that spouse's partner.
STRUCT_TAXPAYER_BASICINFO PartnerIdentity(const CIndividualTaxData2004& person, int maritalStatus) {
    STRUCT_TAXPAYER_BASICINFO info;
    info.province = person.GetProvince();
    person.GetSpouseFirstName(info.firstName);
    person.GetSpouseLastName(info.lastName);
    person.GetSpouseSIN(info.sin);
    person.GetSpouseBirthDate(info.birthDate);
    info.maritalStatus = maritalStatus;
    person.GetFirstName(info.spouseFirstName);
    person.GetLastName(info.spouseLastName);
    person.GetSIN(info.spouseSin);
    person.GetBirthDate(info.spouseBirthDate);
    return info;
}

}  // namespace

// ---- the current person

CTaxData_Form* CTaxDataYear2004::GetMainForm() {
    return Current().GetForm(Current().GetProvince() == kSection216Province ? kFormT1159 : kFormT1);
}

void CTaxDataYear2004::UpdateProvincialForms() {
    FormItemList complete, removed;
    if (Current().UpdateProvincialForms(complete, removed)) Current().ApplyManageFormsList(complete, removed);
}

int CTaxDataYear2004::GetCAISFormType() { return GetCAISFormTypeFromProv(Current().GetProvince()); }

// ---- both persons

int CTaxDataYear2004::SyncT778WithSpouse() {
    auto* mine = dynamic_cast<TaxData_T778New*>(Current().GetForm(kFormT778));
    auto* theirs = dynamic_cast<TaxData_T778New*>(Other().GetForm(kFormT778));
    if (!mine || !theirs) return 1;
    theirs->SyncWithSpouseT778(mine);
    return 0;
}

int CTaxDataYear2004::CopyMailingAddressToSpouse() {
    auto* mine = dynamic_cast<TaxData_T1New*>(Current().GetForm(kFormT1));
    auto* theirs = dynamic_cast<TaxData_T1New*>(Other().GetForm(kFormT1));
    if (!mine || !theirs) return 1;
    theirs->SyncWithSpouseMailingAddr(mine);
    return 0;
}

void CTaxDataYear2004::ChangeProvince(int oldProvince, int newProvince, bool both) {
    if (!both) {
        Current().SetProvince(oldProvince, newProvince);
        return;
    }
    // The empty spouse of a single return must stay without a province:
    // one would give it forms and could make the return look coupled.
    const bool coupled = IsCoupled();
    m_taxpayer.SetProvince(oldProvince, newProvince);
    if (coupled) m_spouse.SetProvince(oldProvince, newProvince);
}

void CTaxDataYear2004::ApplyEfilerInfo() {
    Current().ApplyEfilerInfo();
    Other().ApplyEfilerInfo();
}

void CTaxDataYear2004::SetStatusValue(int code, int flag, double value) {
    if (code != kStatusElectedSplitAmount && code != kStatusSplitElection) {
        Current().SetStatusValue(code, flag, value);
        return;
    }
    m_taxpayer.SetStatusValue(code, flag, value);
    m_spouse.SetStatusValue(code, flag, value);
}

int CTaxDataYear2004::PrepareReFile() {
    const int result = m_taxpayer.PrepareReFile();
    if (result != 0 || !IsCoupled()) return result;
    return m_spouse.PrepareReFile();
}

// ---- status texts and names

CString PersonSummaryText(CIndividualTaxData2004& person) {
    if (person.GetProvince() == kSection216Province) return CString();
    CFieldForm* t1 = T1Of(person);
    if (!t1) return LoadString(IDS_NO_RETURN_OPENED);
    const double total = t1->GetAmount(15000), net = t1->GetAmount(23600), taxable = t1->GetAmount(26000);
    const double owing = t1->GetAmount(48500);
    if (owing >= 0.009) return FormatMessageId(IDS_SUMMARY_BALANCE_DUE, total, net, taxable, owing);
    return FormatMessageId(IDS_SUMMARY_REFUND, total, net, taxable, t1->GetAmount(48400));
}

CString CTaxDataYear2004::GetSummaryText() { return PersonSummaryText(Current()); }

CString CTaxDataYear2004::GetPersonSummaryText(bool spouse) { return PersonSummaryText(spouse ? m_spouse : m_taxpayer); }

CString CTaxDataYear2004::GetFamilySummaryText() {
    if (!IsCoupled()) return PersonSummaryText(m_taxpayer);
    CFieldForm* a = T1Of(m_taxpayer);
    CFieldForm* b = T1Of(m_spouse);
    if (!a || !b) return LoadString(IDS_NO_RETURN_OPENED);
    const double total = a->GetAmount(15000) + b->GetAmount(15000);
    const double net = a->GetAmount(23600) + b->GetAmount(23600);
    const double taxable = a->GetAmount(26000) + b->GetAmount(26000);
    const double x = RefundOrBalance(m_taxpayer) + RefundOrBalance(m_spouse);
    if (x >= 0) return FormatMessageId(IDS_SUMMARY_BALANCE_DUE, total, net, taxable, x);
    return FormatMessageId(IDS_SUMMARY_REFUND, total, net, taxable, -x);
}

void CTaxDataYear2004::GetRefundOrBalance(double* taxpayer, double* spouse, double* total) {
    *taxpayer = *spouse = *total = 0.0;
    CFieldForm* a = T1Of(m_taxpayer);
    if (!a) return;
    if (IsCoupled()) {
        CFieldForm* b = T1Of(m_spouse);
        if (!b) return;
        *taxpayer = RefundOrBalance(m_taxpayer);
        *spouse = RefundOrBalance(m_spouse);
        *total = *taxpayer + *spouse;
        return;
    }
    *taxpayer = *total = RefundOrBalance(m_taxpayer);
}

CString CTaxDataYear2004::GetTaxpayerName() { return FullName(m_taxpayer); }

CString CTaxDataYear2004::GetSpouseName() { return IsCoupled() ? FullName(m_spouse) : CString(); }

// ---- reshaping a whole return

void CTaxDataYear2004::ReCouple(const CTaxDataYear2004& first, const CTaxDataYear2004& second) {
    m_taxpayer = first.m_taxpayer;
    m_dependants = first.m_dependants;
    m_spouse = second.m_taxpayer;
    // The file written from the couple stays protected: the first return's
    // password, or the second's when the first had none.
    const CString& firstPassword = first.m_taxpayer.GetPassword();
    m_taxpayer.SetPassword(firstPassword.IsEmpty() ? second.m_taxpayer.GetPassword() : firstPassword);
    m_spouse.SetPassword(CString());
    // The two returns were never linked to each other.
    RepairShareLinks();
    m_taxpayer.SetCoupledReturn(true);
    m_spouse.SetCoupledReturn(true);

    CFieldForm* a = T1Of(m_taxpayer);
    CFieldForm* b = T1Of(m_spouse);
    if (!a || !b) return;
    const LONG mine = a->GetInt(T1F::MaritalStatus), theirs = b->GetInt(T1F::MaritalStatus);
    if (IsMarriedOrCommonLaw(mine))
        b->SetInt(T1F::MaritalStatus, mine);
    else if (IsMarriedOrCommonLaw(theirs))
        a->SetInt(T1F::MaritalStatus, theirs);
    else {
        a->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
        b->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
    }
}

void CTaxDataYear2004::Decouple(const CTaxDataYear2004& source, bool spouse) {
    m_taxpayer = spouse ? source.m_spouse : source.m_taxpayer;
    m_dependants = source.m_dependants;
    // The return password guards both persons' data: keep it on the part.
    m_taxpayer.SetPassword(source.m_taxpayer.GetPassword());
    // Links to the partner left behind would point at nothing.
    RepairShareLinks();
}

void CTaxDataYear2004::CreateSampleReturn(DWORD formMask, int province) {
    STRUCT_TAXPAYER_BASICINFO id;
    id.province = province;
    id.firstName = "FirstName";
    id.lastName = "LastName";
    id.sin = "527000210";
    id.birthDate = COleDateTime(1973, 8, 20, 22, 15, 0);
    id.maritalStatus = MARITAL_MARRIED;
    id.spouseFirstName = "SpouseFirstName";
    id.spouseLastName = "SpouseLastName";
    id.spouseSin = "870000021";
    id.spouseBirthDate = COleDateTime(1975, 2, 19, 22, 15, 0);
    m_taxpayer.SetBasicInfo(id);
    for (int i = 0; i < Federal_Forms_Num; ++i)
        if (Federal_Forms_Info[i].mask & static_cast<int>(formMask)) m_taxpayer.GetFormItem(Federal_Forms_Info[i].formType, true);
    for (int i = 0; i < SFD_Forms_Num; ++i)
        if (!m_taxpayer.HasForm(SFD_Forms_Info[i])) m_taxpayer.InsertForm(SFD_Forms_Info[i], m_taxpayer.NewId(), true, 0, true);
    if (province >= 0 && province <= 13) {
        const STRUCT_REGINAL_FORMS_INFO& prov = Province_Forms_Info[province];
        for (int i = 0; prov.items && i < prov.count; ++i) m_taxpayer.GetFormItem(prov.items[i].formType, true);
    }
    m_dependants.AllocData(_DependantInfoStruct::kMaxSlots);
}

void CTaxDataYear2004::ImportLastYearReturn(const LastYearImportOptions& options) {
    m_taxpayer.ImportLastYearForms(&options);
    const bool loadedCoupled = IsCoupled();
    if (!options.makeCoupledReturn) {
        if (loadedCoupled) m_spouse.ImportLastYearForms(&options);
        return;
    }
    const int status = options.married ? MARITAL_MARRIED : MARITAL_COMMON_LAW;
    SetMaritalStatus(m_taxpayer, status);
    m_taxpayer.SetCoupledReturn(true);
    if (loadedCoupled) {
        m_spouse.ImportLastYearForms(&options);
        SetMaritalStatus(m_spouse, status);
        return;
    }
    // Starting a person clears its coupled flag; the next save or load sets
    // every flag from the coupled test.
    m_spouse.SetBasicInfo(PartnerIdentity(m_taxpayer, status));
}
