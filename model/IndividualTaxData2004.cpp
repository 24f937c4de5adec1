#include "model/IndividualTaxData2004.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormsInfo.h"

namespace {
constexpr int kWizardProvincial = 6;

template <class List, class Pred>
auto* FindEntry(const List& list, Pred pred) {
    for (const auto& e : list)
        if (pred(*e)) return e.get();
    return static_cast<typename List::value_type::pointer>(nullptr);
}

template <class List>
void EraseEntry(List& list, const void* entry) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == entry; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

CIndividualTaxData2004::CIndividualTaxData2004(BOOL routeByFormProvince, _DependantInfoStruct* deps)
    : m_provs(routeByFormProvince, deps), m_depInfo(deps) {}

CIndividualTaxData2004::~CIndividualTaxData2004() { FreeAllData(); }

void CIndividualTaxData2004::DisposeFormObject(CTaxData_Form* form, bool withPair) {
    if (form && !m_provs.DeleteForm(form, withPair)) delete form;
}

void CIndividualTaxData2004::FreeAllData() {
    for (auto& e : m_forms) {
        DisposeFormObject(e->form, true);
        if (e->formType >= 0 && e->formType < kIndexedFormTypes) m_formsByType[static_cast<size_t>(e->formType)] = {};
    }
    m_forms.clear();
    for (auto& e : m_notes) delete e->note;
    m_notes.clear();
    for (auto& e : m_slips) delete e->slip;
    m_slips.clear();
    for (auto& e : m_wizardData) {
        // The provincial wizard data belong to their module.
        if (e->wizardType == kWizardProvincial)
            m_provs.FreeAllData();
        else
            delete e->data;
    }
    m_wizardData.clear();
    m_wizardRefreshed.clear();
    m_pagesFedByDependants = 0;
    m_provs.Reset();
}

// ---- forms

void CIndividualTaxData2004::AppendFormEntry(std::unique_ptr<STRUCT_FORM_ITEM> entry) {
    STRUCT_FORM_ITEM* raw = entry.get();
    m_forms.push_back(std::move(entry));
    if (raw->formType >= 0 && raw->formType < kIndexedFormTypes) {
        FormTypeIndex& index = m_formsByType[static_cast<size_t>(raw->formType)];
        if (index.count++ == 0) index.first = raw;
    }
}

void CIndividualTaxData2004::IndexForms() {
    std::fill(m_formsByType.begin(), m_formsByType.end(), FormTypeIndex{});
    for (const auto& e : m_forms) {
        if (e->formType < 0 || e->formType >= kIndexedFormTypes) continue;
        FormTypeIndex& index = m_formsByType[static_cast<size_t>(e->formType)];
        if (index.count++ == 0) index.first = e.get();
    }
}

bool CIndividualTaxData2004::HasForm(int type) const {
    if (const FormTypeIndex* index = IndexOfFormType(type)) return index->count > 0;
    return FindEntry(m_forms, [&](const STRUCT_FORM_ITEM& e) { return e.formType == type; }) != nullptr;
}

int CIndividualTaxData2004::GetFormCount(int type) const {
    if (type == 0) return static_cast<int>(m_forms.size());
    if (const FormTypeIndex* index = IndexOfFormType(type)) return index->count;
    return static_cast<int>(std::count_if(m_forms.begin(), m_forms.end(), [&](const auto& e) { return e->formType == type; }));
}

STRUCT_FORM_ITEM* CIndividualTaxData2004::FindOrCreateFormItem(int type, bool create) {
    STRUCT_FORM_ITEM* found = nullptr;
    if (const FormTypeIndex* index = IndexOfFormType(type)) {
        if (index->count > 1) return nullptr;  // several: lookup by type alone cannot choose
        found = index->first;
    } else {
        for (auto& e : m_forms) {
            if (e->formType != type) continue;
            if (found) return nullptr;
            found = e.get();
        }
    }
    if (found || !create) return found;
    return InsertForm(type, NewId(), true, 0, true);
}

CTaxData_Form* CIndividualTaxData2004::GetFormById(int type, int id) const {
    auto* e = FindEntry(m_forms, [&](const STRUCT_FORM_ITEM& x) { return x.formType == type && x.id == id; });
    return e ? e->form : nullptr;
}

void CIndividualTaxData2004::GetFormsOfType(int type, FormItemRefs& out) const {
    for (auto& e : m_forms)
        if (e->formType == type) out.push_back(e.get());
}

std::unique_ptr<STRUCT_FORM_ITEM> CIndividualTaxData2004::MakeFormEntry(int type, int id, int shareId, bool addToList) {
    // Federal forms come from the form library, every other type from the
    // provincial module of the form's province.
    CTaxData_Form* form = NewFormObject(type);
    if (!form) form = m_provs.CreateForm(type, addToList);
    if (!form) return nullptr;
    form->setCoupledReturn(m_coupled);
    if (const STRUCT_FORMS_INFO* info = GetFormInfo(type); info && info->needsDependants) form->SetDepInfo(m_depInfo);
    return std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{type, id, shareId, form});
}

std::unique_ptr<STRUCT_FORM_ITEM> CIndividualTaxData2004::CreateFormEntry(int type, int id, int shareId, bool init) {
    auto entry = MakeFormEntry(type, id, shareId, false);
    if (entry && init) InitNewForm(entry->form);
    return entry;
}

STRUCT_FORM_ITEM* CIndividualTaxData2004::InsertForm(int type, int id, bool addToList, int shareId, bool init) {
    if (!addToList) return CreateFormEntry(type, id, shareId, init).release();  // the caller owns it
    auto entry = MakeFormEntry(type, id, shareId, true);
    if (!entry) return nullptr;
    STRUCT_FORM_ITEM* raw = entry.get();
    AppendFormEntry(std::move(entry));
    if (init) InitNewForm(raw->form);
    return raw;
}

STRUCT_FORM_ITEM* CIndividualTaxData2004::FindFormEntry(const CTaxData_Form* form) const {
    if (!form) return nullptr;
    return FindEntry(m_forms, [&](const STRUCT_FORM_ITEM& e) { return e.form == form; });
}

void CIndividualTaxData2004::TakeFormEntryOut(const STRUCT_FORM_ITEM* entry) {
    EraseEntry(m_forms, entry);
    IndexForms();
}

void CIndividualTaxData2004::RemoveForm(CTaxData_Form* form, bool withPair) {
    if (!form) return;
    if (!withPair) {
        // The entry stays where it is for the caller to deal with, but no
        // longer points at the deleted object: the list would otherwise
        // free it a second time.
        if (STRUCT_FORM_ITEM* holder = FindFormEntry(form)) holder->form = nullptr;
        DisposeFormObject(form, false);
        return;
    }
    // Resolve both entries before anything is deleted, and read nothing
    // from an object the person no longer holds: an earlier removal may
    // have deleted it already.
    STRUCT_FORM_ITEM* entry = FindFormEntry(form);
    if (!entry) return;
    STRUCT_FORM_ITEM* pairEntry = nullptr;
    if (int pairType = GetPairFormType(entry->formType); pairType != 0) {
        pairEntry = GetFormItem(pairType, false);
        if (pairEntry == entry) pairEntry = nullptr;
    }
    CTaxData_Form* pairForm = pairEntry ? pairEntry->form : nullptr;

    DisposeFormObject(form, true);
    TakeFormEntryOut(entry);
    // Act on the pair only while the person still holds it.
    if (pairForm) {
        if (STRUCT_FORM_ITEM* still = FindFormEntry(pairForm)) {
            DisposeFormObject(pairForm, true);
            TakeFormEntryOut(still);
        }
    }
}

void CIndividualTaxData2004::ReplaceForm(int type) {
    STRUCT_FORM_ITEM* e = GetFormItem(type, false);
    if (!e) return;
    RemoveForm(e->form, true);
    InsertForm(type, NewId(), true, 0, true);
}

int CIndividualTaxData2004::GetFormId(const CTaxData_Form* form) const {
    auto* e = FindFormEntry(form);
    return e ? e->id : 0;
}

int CIndividualTaxData2004::GetFormShareId(const CTaxData_Form* form) const {
    auto* e = FindFormEntry(form);
    return e ? e->shareId : 0;
}

void CIndividualTaxData2004::SetFormShareId(const CTaxData_Form* form, int shareId) {
    if (auto* e = FindFormEntry(form)) e->shareId = shareId;
}

// ---- slips

int CIndividualTaxData2004::GetSlipCount(int type) const {
    if (type == 0) return static_cast<int>(m_slips.size());
    return static_cast<int>(std::count_if(m_slips.begin(), m_slips.end(), [&](const auto& e) { return e->slipType == type; }));
}

void CIndividualTaxData2004::GetSlipsOfType(int type, SlipItemRefs& out) const {
    for (auto& e : m_slips)
        if (e->slipType == type) out.push_back(e.get());
}

CTaxData_Form* CIndividualTaxData2004::GetSlip(int type, int id, bool create) {
    auto* e = FindEntry(m_slips, [&](const STRUCT_SLIP_ITEM& x) { return x.slipType == type && x.id == id; });
    if (e) return e->slip;
    if (!create) return nullptr;
    STRUCT_SLIP_ITEM* made = InsertSlip(type, id, 0);
    return made ? made->slip : nullptr;
}

STRUCT_SLIP_ITEM* CIndividualTaxData2004::InsertSlip(int type, int id, int shareId) {
    CTaxData_Form* slip = NewSlipObject(type);
    if (!slip) return nullptr;
    m_slips.push_back(std::make_unique<STRUCT_SLIP_ITEM>(STRUCT_SLIP_ITEM{type, id, shareId, slip}));
    return m_slips.back().get();
}

STRUCT_SLIP_ITEM* CIndividualTaxData2004::FindSlipEntry(const CTaxData_Form* slip) const {
    if (!slip) return nullptr;
    return FindEntry(m_slips, [&](const STRUCT_SLIP_ITEM& e) { return e.slip == slip; });
}

void CIndividualTaxData2004::RemoveSlip(CTaxData_Form* slip) {
    STRUCT_SLIP_ITEM* e = FindSlipEntry(slip);
    if (!e) return;
    delete e->slip;
    EraseEntry(m_slips, e);
}

int CIndividualTaxData2004::GetSlipId(const CTaxData_Form* slip) const {
    auto* e = FindSlipEntry(slip);
    return e ? e->id : 0;
}

int CIndividualTaxData2004::GetSlipShareId(const CTaxData_Form* slip) const {
    auto* e = FindSlipEntry(slip);
    return e ? e->shareId : 0;
}

void CIndividualTaxData2004::SetSlipShareId(const CTaxData_Form* slip, int shareId) {
    if (auto* e = FindSlipEntry(slip)) e->shareId = shareId;
}

bool CIndividualTaxData2004::HasSharedSlip() const {
    return std::any_of(m_slips.begin(), m_slips.end(), [](const auto& e) { return e->slip && e->slip->IsShared(); });
}

// ---- notes

STRUCT_NOTE_ITEM* CIndividualTaxData2004::InsertNote(int id) {
    CTaxData_Form* note = NewNoteObject();
    if (!note) return nullptr;
    m_notes.push_back(std::make_unique<STRUCT_NOTE_ITEM>(STRUCT_NOTE_ITEM{id, note}));
    return m_notes.back().get();
}

CTaxData_Form* CIndividualTaxData2004::GetNote(int id, bool create) {
    auto* e = FindEntry(m_notes, [&](const STRUCT_NOTE_ITEM& x) { return x.id == id; });
    if (e) return e->note;
    if (!create) return nullptr;
    STRUCT_NOTE_ITEM* made = InsertNote(id);
    return made ? made->note : nullptr;
}

void CIndividualTaxData2004::RemoveNote(CTaxData_Form* note) {
    if (!note) return;
    auto* e = FindEntry(m_notes, [&](const STRUCT_NOTE_ITEM& x) { return x.note == note; });
    if (!e) return;
    delete e->note;
    EraseEntry(m_notes, e);
}

// ---- wizard data

CTaxData_Form* CIndividualTaxData2004::GetWizardData(int wizardType, bool create) {
    auto* e = FindEntry(m_wizardData, [&](const STRUCT_WIZARD_ITEM& x) { return x.wizardType == wizardType; });
    if (e) return e->data;
    if (!create) return nullptr;
    STRUCT_WIZARD_ITEM* made = CreateWizardData(wizardType);
    return made ? made->data : nullptr;
}

STRUCT_WIZARD_ITEM* CIndividualTaxData2004::CreateWizardData(int wizardType) {
    CTaxData_Form* data = nullptr;
    if (wizardType >= 1 && wizardType <= 5)
        data = NewWizardDataObject(wizardType);
    else if (wizardType == kWizardProvincial)
        data = m_provs.CreateWizardData();
    if (!data) return nullptr;
    m_wizardData.push_back(std::make_unique<STRUCT_WIZARD_ITEM>(STRUCT_WIZARD_ITEM{wizardType, data}));
    data->setCoupledReturn(m_coupled);
    return m_wizardData.back().get();
}

// ---- copy and comparison

namespace {
// Form types whose objects the form library makes (the rest come from the
// provincial modules, which register them).
bool IsLibraryFormType(int type) {
    static const std::vector<bool> library = [] {
        std::vector<bool> types;
        for (int t : RegisteredFormTypes()) {
            if (t < 0) continue;
            if (static_cast<size_t>(t) >= types.size()) types.resize(static_cast<size_t>(t) + 1);
            types[static_cast<size_t>(t)] = true;
        }
        return types;
    }();
    return type >= 0 && static_cast<size_t>(type) < library.size() && library[static_cast<size_t>(type)];
}

// The object keeps all it holds in its field table's values (a CFieldForm),
// asked of each class once per thread.
bool IsFieldForm(const CTaxData_Form& object) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(object);
    const auto it = known.find(type);
    if (it != known.end()) return it->second;
    return known.emplace(type, dynamic_cast<const CFieldForm*>(&object) != nullptr).first->second;
}

// An object whose every value an assignment from `source` replaces: a new
// object of its class, given those values, would be the same.
bool TakesWholeCopy(const CTaxData_Form* mine, const CTaxData_Form* source) {
    return mine && source && typeid(*mine) == typeid(*source) && IsFieldForm(*source);
}

// Takes the objects of `mine` that can hold the copy of the entry at the
// same place in `theirs` out of their entries (left null, so freeing the
// list spares them).
using KeptObjects = std::vector<std::unique_ptr<CTaxData_Form>>;
template <class List, class Object, class Fits>
KeptObjects TakeReusable(List& mine, const List& theirs, Object object, Fits fits) {
    KeptObjects kept(theirs.size());
    for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        CTaxData_Form*& held = (*mine[i]).*object;
        if (fits(*mine[i], *theirs[i]) && TakesWholeCopy(held, (*theirs[i]).*object)) {
            kept[i].reset(held);
            held = nullptr;
        }
    }
    return kept;
}
}  // namespace

CIndividualTaxData2004& CIndividualTaxData2004::operator=(const CIndividualTaxData2004& other) {
    // Copying onto itself would free what it is about to copy.
    if (this == &other) return *this;
    // The copy is made as if every object were new; but an object of the
    // form library that sits where the other person holds one of the same
    // class only takes its values, as a new one would (its values are all
    // it holds). The document copies the return at every open and save, so
    // a copy onto an earlier copy moves values and allocates nothing for
    // them. Provincial forms belong to their module, which is loaded anew.
    KeptObjects keptForms = TakeReusable(
        m_forms, other.m_forms, &STRUCT_FORM_ITEM::form,
        [](const STRUCT_FORM_ITEM& a, const STRUCT_FORM_ITEM& b) { return a.formType == b.formType && IsLibraryFormType(a.formType); });
    KeptObjects keptSlips = TakeReusable(
        m_slips, other.m_slips, &STRUCT_SLIP_ITEM::slip,
        [](const STRUCT_SLIP_ITEM& a, const STRUCT_SLIP_ITEM& b) { return a.slipType == b.slipType; });
    KeptObjects keptNotes = TakeReusable(m_notes, other.m_notes, &STRUCT_NOTE_ITEM::note,
                                                         [](const STRUCT_NOTE_ITEM&, const STRUCT_NOTE_ITEM&) { return true; });
    FreeAllData();
    m_fileVersion = other.m_fileVersion;
    m_idCounter = other.m_idCounter;
    m_province = other.m_province;
    m_provs.SetMainProvince(m_province);
    m_provs.LoadProvince(m_province, true);
    for (size_t i = 0; i < other.m_forms.size(); ++i) {
        const STRUCT_FORM_ITEM& e = *other.m_forms[i];
        STRUCT_FORM_ITEM* mine = nullptr;
        if (CTaxData_Form* kept = keptForms[i].release()) {
            // As MakeFormEntry leaves a new object of this person.
            kept->setCoupledReturn(m_coupled);
            AppendFormEntry(std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{e.formType, e.id, e.shareId, kept}));
            mine = m_forms.back().get();
        } else {
            // A new object's defaults are all replaced by the copy's values
            // when the object takes a whole copy.
            const bool init = !e.form || !IsFieldForm(*e.form);
            mine = InsertForm(e.formType, e.id, true, e.shareId, init);
        }
        if (mine && e.form) *mine->form = *e.form;
    }
    for (size_t i = 0; i < other.m_slips.size(); ++i) {
        const STRUCT_SLIP_ITEM& e = *other.m_slips[i];
        STRUCT_SLIP_ITEM* mine = nullptr;
        if (CTaxData_Form* kept = keptSlips[i].release()) {
            m_slips.push_back(std::make_unique<STRUCT_SLIP_ITEM>(STRUCT_SLIP_ITEM{e.slipType, e.id, e.shareId, kept}));
            mine = m_slips.back().get();
        } else {
            mine = InsertSlip(e.slipType, e.id, e.shareId);
        }
        if (mine && e.slip) *mine->slip = *e.slip;
    }
    for (size_t i = 0; i < other.m_notes.size(); ++i) {
        const STRUCT_NOTE_ITEM& e = *other.m_notes[i];
        STRUCT_NOTE_ITEM* mine = nullptr;
        if (CTaxData_Form* kept = keptNotes[i].release()) {
            m_notes.push_back(std::make_unique<STRUCT_NOTE_ITEM>(STRUCT_NOTE_ITEM{e.id, kept}));
            mine = m_notes.back().get();
        } else {
            mine = InsertNote(e.id);
        }
        if (mine && e.note) *mine->note = *e.note;
    }
    return *this;
}

bool CIndividualTaxData2004::operator==(const CIndividualTaxData2004& other) const {
    if (m_forms.size() != other.m_forms.size() || m_slips.size() != other.m_slips.size() ||
        m_notes.size() != other.m_notes.size())
        return false;
    for (const auto& e : other.m_forms) {
        const bool byId = IsMultipleForm(e->formType);
        auto* twin = FindEntry(m_forms, [&](const STRUCT_FORM_ITEM& x) {
            return x.formType == e->formType && (!byId || x.id == e->id);
        });
        if (!twin || !twin->form || !e->form || *e->form != *twin->form) return false;
    }
    for (const auto& e : other.m_slips) {
        auto* twin = FindEntry(m_slips, [&](const STRUCT_SLIP_ITEM& x) { return x.slipType == e->slipType && x.id == e->id; });
        if (!twin || !twin->slip || !e->slip || *e->slip != *twin->slip) return false;
    }
    for (const auto& e : other.m_notes) {
        auto* twin = FindEntry(m_notes, [&](const STRUCT_NOTE_ITEM& x) { return x.id == e->id; });
        if (!twin || !twin->note || !e->note || *e->note != *twin->note) return false;
    }
    return true;
}

void CIndividualTaxData2004::SetCoupledReturn(bool coupled) {
    m_coupled = coupled;
    for (auto& e : m_forms)
        if (e->form) e->form->setCoupledReturn(coupled);
}

bool CIndividualTaxData2004::SetPassword(const CString& password) {
    // The file keeps the text up to its first zero byte: one inside would
    // be stored shorter than the password checked later.
    const size_t stored = std::strlen(password.c_str());
    if (password.GetLength() > CReservedArea::kMaxText || stored != static_cast<size_t>(password.GetLength()))
        return false;
    m_password = password;
    return true;
}
