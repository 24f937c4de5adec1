// Which forms a person's return holds: the forms every return has, the ones
// that may not be removed, the provincial forms that come with a province
// or with income allocated to another province, the provincial form paired
// with a federal one, and the result of the form-management list.

#include <algorithm>
#include <set>

#include "model/IndividualTaxData2004.h"
#include "platform/forms/FormTypes.h"
#include "model/FormFieldAccess.h"
#include "model/ManageFormsList.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormCast.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/SlipsTotal.h"
#include "platform/control/Prompt.h"

namespace {
constexpr int kProvinceSection216 = 15;

// Provincial forms paired with Schedule 11 (tuition) and Schedule 2
// (amounts transferred from the spouse), by province; Quebec has neither.
struct ProvincialPairForms {
    int province;
    int tuitionForm;
    int transferForm;
};
constexpr ProvincialPairForms kPairForms[] = {
    {1, 48, 47},  {2, 44, 43},  {3, 91, 90},  {4, 95, 94},  {5, 65, 64},  {6, 73, 72},
    {7, 69, 68},  {8, 77, 76},  {9, 27, 26},  {10, 80, 79}, {12, 83, 82}, {13, 111, 110},
};

const ProvincialPairForms* PairFormsOf(int province) {
    for (const auto& p : kPairForms)
        if (p.province == province) return &p;
    return nullptr;
}

// Order in which provinces are looked at when income is allocated to
// several jurisdictions.
constexpr int kMultiJurisdictionOrder[] = {5, 10, 6, 4, 9, 12, 3, 1, 2, 7, 13, 8};

bool IsAmendedReturn(const CTaxData_Form& t1) {
    auto* f = dynamic_cast<const TaxData_T1New*>(&t1);
    return f && f->GetFlag(T1F::Amended);
}

const STRUCT_REGINAL_FORMS_INFO* ProvincialForms(int province) {
    if (province < 0 || province >= 14 || !Province_Forms_Info[province].items) return nullptr;
    return &Province_Forms_Info[province];
}
}  // namespace

std::vector<int> CIndividualTaxData2004::FormsRequiredBySlips() {
    STRUCT_SLIPS_TOTAL totals;
    std::vector<int> types;
    CalculateSlipsTotal(totals, types);
    return types;
}

bool CIndividualTaxData2004::IsFormRequiredWithoutSlips(int type) {
    if (IsFormMandatory(1, m_province, type)) return true;
    if (m_province == kProvinceSection216 && type == kFormT1159) return true;
    if (m_province < 14 && type == kFormT2203) return true;
    if (type == kFormAmendedSummary) {
        CTaxData_Form* t1 = GetForm(kFormT1, false);
        if (t1 && IsAmendedReturn(*t1)) return true;
    }
    return false;
}

bool CIndividualTaxData2004::IsFormRequiredBySlips(int type, const std::vector<int>& slipForms) {
    if (std::find(slipForms.begin(), slipForms.end(), type) == slipForms.end()) return false;
    // With two or more T2209s the user may remove one.
    return !(type == kFormT2209 && GetFormCount(kFormT2209) > 1);
}

bool CIndividualTaxData2004::IsFormRequiredGiven(int type, const std::vector<int>& slipForms) {
    return IsFormRequiredWithoutSlips(type) || IsFormRequiredBySlips(type, slipForms);
}

bool CIndividualTaxData2004::IsFormRequired(int type) {
    // The slip totals (which may add forms) only when the other rules do
    // not decide.
    return IsFormRequiredWithoutSlips(type) || IsFormRequiredBySlips(type, FormsRequiredBySlips());
}

void CIndividualTaxData2004::CreateFormIfMissing(int type) {
    if (!HasForm(type)) GetForm(type, true);
}

void CIndividualTaxData2004::EnsureDefaultForms(BYTE flags, int province) {
    CreateFormIfMissing(kFormSummary);
    CreateFormIfMissing(kFormT1);
    CTaxData_Form* t1 = GetForm(kFormT1, false);
    if (t1 && IsAmendedReturn(*t1) && !HasForm(kFormAmendedSummary)) {
        CTaxData_Form* summary = GetForm(kFormSummary, false);
        CTaxData_Form* copy = GetForm(kFormAmendedSummary, true);
        if (summary && copy) *copy = *summary;
    }
    if (flags & 1) CreateFormIfMissing(kFormT183);

    // What the slips call for does not change while forms are added here.
    const std::vector<int> slipForms = FormsRequiredBySlips();
    if (IsFormRequiredGiven(kFormT2203, slipForms)) CreateFormIfMissing(kFormT2203);
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        int type = Federal_Forms_Info[i].formType;
        if (IsFormRequiredGiven(type, slipForms)) CreateFormIfMissing(type);
    }
    if (province < 14) {
        if (const auto* prov = ProvincialForms(province))
            for (int i = 0; i < prov->count; ++i)
                if (IsFormRequiredGiven(prov->items[i].formType, slipForms)) CreateFormIfMissing(prov->items[i].formType);
    }
    if (auto* t1Now = dynamic_cast<TaxData_T1New*>(GetForm(kFormT1, false))) t1Now->SetInt(T1F::FormOptionFlags, flags);
}

void CIndividualTaxData2004::SetProvince(int oldProvince, int newProvince) {
    (void)oldProvince;  // its forms stay, and so does its module
    m_province = newProvince;
    m_provs.SetMainProvince(newProvince);
    // The T1's province of residence is what the calculation and the
    // provincial modules read: it moves with the return, or the old
    // province's module would go on taxing the person as its resident.
    if (CTaxData_Form* t1 = FindSingleForm(kFormT1)) FormFieldAccess::PutNumber(t1, T1F::Province, newProvince);
    // Load the new province's module now, so its own forms and the pair
    // forms can be made without reopening the return. The old module stays
    // loaded: the old province's forms are its objects.
    m_provs.LoadProvince(newProvince, false);
    if (const auto* prov = ProvincialForms(newProvince))
        for (int i = 0; i < prov->count; ++i)
            if (prov->items[i].addWithProvince) CreateFormIfMissing(prov->items[i].formType);
}

void CIndividualTaxData2004::AddProvincialTuitionForm() {
    CreateFormIfMissing(kFormSch11);
    if (const auto* pair = PairFormsOf(m_province)) CreateFormIfMissing(pair->tuitionForm);
}

void CIndividualTaxData2004::AddProvincialTransferForm() {
    CreateFormIfMissing(kFormSch2);
    if (const auto* pair = PairFormsOf(m_province)) CreateFormIfMissing(pair->transferForm);
}

int CIndividualTaxData2004::GetPairFormType(int type) { return m_provs.GetPairFormType(type); }

CTaxData_Form* CIndividualTaxData2004::GetPairForm(const CTaxData_Form* form) {
    const STRUCT_FORM_ITEM* entry = FindFormEntry(form);
    int pairType = GetPairFormType(entry ? entry->formType : (form ? form->GetTypeId() : 0));
    return pairType == 0 ? nullptr : GetForm(pairType, false);
}

namespace {
const TaxData_T2203* MultiJurisdictionForm(CIndividualTaxData2004& person) {
    return FormCast<TaxData_T2203>(static_cast<const CTaxData_Form*>(person.GetForm(kFormT2203, false)));
}
}  // namespace

bool CIndividualTaxData2004::IsProvinceActiveByBusinessIncome(int province) {
    const TaxData_T2203* t2203 = MultiJurisdictionForm(*this);
    if (!t2203) return false;
    if (province == m_province) return true;
    return t2203->isProvActiveByBusiInc(province);
}

bool CIndividualTaxData2004::UpdateProvincialForms(FormItemList& add, FormItemList& remove) {
    const TaxData_T2203* t2203 = MultiJurisdictionForm(*this);
    if (!t2203) return false;
    const bool resident = m_province >= 1 && m_province <= 13;
    // The provinces whose forms the person holds, found in one walk: an
    // inactive province without forms has nothing to give up.
    unsigned heldProvinces = 0;
    for (const auto& e : m_forms)
        if (const int p = getFormProv(e->formType); p > 0 && p < 32) heldProvinces |= 1u << p;
    for (int p : kMultiJurisdictionOrder) {
        const bool active = resident ? (p == m_province || t2203->isProvActiveByBusiInc(p)) : t2203->isProvActiveByAnyInc(p);
        if (!active && !(heldProvinces & (1u << p))) continue;
        if (active) {
            const auto* prov = ProvincialForms(p);
            if (!prov) continue;
            for (int i = 0; i < prov->count; ++i) {
                const auto& item = prov->items[i];
                if (item.addWithProvince && !HasForm(item.formType))
                    add.push_back(std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{item.formType, NewId(), 0, nullptr}));
            }
        } else {
            for (const auto& e : m_forms)
                if (getFormProv(e->formType) == p && e->formType != kFormSch14)
                    remove.push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
        }
    }
    if (add.empty() && remove.empty()) return false;
    // add becomes the whole new form list: the forms kept, then the new ones.
    FormItemList complete;
    for (const auto& e : m_forms) {
        bool removed = std::any_of(remove.begin(), remove.end(),
                                   [&](const auto& r) { return r->id == e->id && r->formType == e->formType; });
        if (!removed) complete.push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
    }
    for (auto& e : add) complete.push_back(std::move(e));
    add.swap(complete);
    return true;
}

int CIndividualTaxData2004::BuildManageFormsList(FormItemList& keep, FormItemList& remove) {
    // Computing what the slips need can add forms; do it once, before the
    // list is built, and then walk a fixed picture of the return.
    const std::vector<int> slipForms = FormsRequiredBySlips();
    std::vector<STRUCT_FORM_ITEM*> held;
    for (const auto& e : m_forms) held.push_back(e.get());

    ManageFormItemList items;
    auto addRecord = [&](STRUCT_MANAGEFORM_ITEM r) {
        r.key = static_cast<int>(items.size());
        items.push_back(r);
    };
    std::set<int> loaded;
    m_provs.GetLoadedProvinces(loaded);
    for (int p : loaded) {
        const auto* prov = ProvincialForms(p);
        if (!prov) continue;
        for (int i = 0; i < prov->count; ++i)
            if (!HasForm(prov->items[i].formType)) addRecord({0, 0, 0, prov->items[i].formType, nullptr, 0, 0});
    }
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const auto& row = Federal_Forms_Info[i];
        if ((row.mask & 1) && !IsMultipleForm(row.formType) && !HasForm(row.formType))
            addRecord({0, 0, 0, row.formType, nullptr, 0, 0});
    }
    for (STRUCT_FORM_ITEM* e : held)
        addRecord({0, e->id, e->shareId, e->formType, e->form, static_cast<BYTE>(IsFormRequiredGiven(e->formType, slipForms)), 1});

    IManageFormsDialog* dialog = GetManageFormsDialog();
    if (!dialog || dialog->DoModal(*this, items) == IDCANCEL) return IDCANCEL;

    for (const auto& r : items) {
        auto entry = std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{r.formType, r.id, r.shareId, r.form});
        if (r.chosen)
            keep.push_back(std::move(entry));
        else if (HasForm(r.formType))
            remove.push_back(std::move(entry));
    }
    return 1;
}

void CIndividualTaxData2004::ApplyManageFormsList(FormItemList& keep, FormItemList& remove) {
    // 1. Forms to be added are made now.
    for (auto& e : keep) {
        if (e->form) continue;
        auto made = CreateFormEntry(e->formType, NewId(), 0, true);
        if (!made) continue;
        e->id = made->id;
        e->shareId = 0;
        e->form = made->form;
    }
    // A keep entry whose form could not be made holds nothing.
    std::erase_if(keep, [](const auto& e) { return e->form == nullptr; });

    // 2. keep becomes the form list. Anything the person held that is on
    // neither list stays, after the kept forms, rather than being lost.
    auto onList = [](const FormItemList& list, const CTaxData_Form* f) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->form == f; });
    };
    FormItemList newList;
    for (auto& e : keep) newList.push_back(std::move(e));
    keep.clear();
    for (auto& e : m_forms)
        if (!onList(newList, e->form) && !onList(remove, e->form)) newList.push_back(std::move(e));
    m_forms.swap(newList);
    IndexForms();

    // 3. Removed forms go, each with its provincial pair when the new list
    // holds that pair. An entry without a form (an add that was unticked)
    // removes nothing: in particular not the pair of a form the user kept.
    std::set<const CTaxData_Form*> disposed;
    for (auto& r : remove) {
        if (!r->form || disposed.count(r->form) || FindFormEntry(r->form)) continue;
        int pairType = GetPairFormType(r->formType);
        DisposeFormObject(r->form, true);
        disposed.insert(r->form);
        r->form = nullptr;
        if (pairType == 0) continue;
        if (STRUCT_FORM_ITEM* pair = GetFormItem(pairType, false)) {
            CTaxData_Form* pairForm = pair->form;
            TakeFormEntryOut(pair);
            DisposeFormObject(pairForm, true);
            disposed.insert(pairForm);
        }
    }

    // 4. Every kept form has its provincial pair.
    std::vector<int> keptTypes;
    for (const auto& e : m_forms) keptTypes.push_back(e->formType);
    for (int type : keptTypes)
        if (int pairType = GetPairFormType(type); pairType != 0) CreateFormIfMissing(pairType);
}

int CIndividualTaxData2004::ConfirmAddForm(int type) {
    if (type != kFormT5013) return 0;
    int answer = AfxMessageBox(IDS_CONFIRM_ADD_T5013, MB_OKCANCEL | MB_ICONEXCLAMATION);
    return answer == IDOK ? 0 : -1;
}
