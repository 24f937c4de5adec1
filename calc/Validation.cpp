#include "calc/Validation.h"

#include <algorithm>
#include <string_view>

#include "calc/ValidationForms.h"
#include "platform/control/StringTable.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FederalForms.h"

// ---- error entry

void STRUCT_VALIDATION_ERROR::Add(UINT id, const CString& text) {
    // Texts a slip or form appended to the list directly carry no id.
    m_ids.resize(messages.size(), 0);
    for (size_t i = 0; i < messages.size(); ++i)
        if (m_ids[i] == id && messages[i] == text)
            return;
    messages.push_back(text);
    m_ids.push_back(id);
}

void STRUCT_VALIDATION_ERROR::AddMessage(UINT id) { Add(id, LoadString(id)); }

void STRUCT_VALIDATION_ERROR::AddMessage(UINT id, const CString& arg) {
    Add(id, FormatMessageId(id, static_cast<const char*>(arg)));
}

void STRUCT_VALIDATION_ERROR::AddMessage(UINT id, const CString& arg1, const CString& arg2) {
    Add(id, FormatMessageId(id, static_cast<const char*>(arg1), static_cast<const char*>(arg2)));
}

void STRUCT_VALIDATION_ERROR::AddText(const CString& text) { Add(0, text); }

std::vector<UINT> STRUCT_VALIDATION_ERROR::MessageIds() const {
    std::vector<UINT> ids = m_ids;
    ids.resize(messages.size(), 0);
    return ids;
}

// ---- the person's lists

CTaxData_Form* PersonReturnView::GetForm(int type) const {
    CTaxData_Form* found = nullptr;
    for (CTaxData_Form* f : forms) {
        if (f->GetTypeId() != type)
            continue;
        if (found)
            return nullptr;  // several of the type: no single answer
        found = f;
    }
    return found;
}

int PersonReturnView::GetFormCount(int type) const {
    return static_cast<int>(
        std::count_if(forms.begin(), forms.end(), [type](const CTaxData_Form* f) { return f->GetTypeId() == type; }));
}

std::vector<CTaxData_Form*> PersonReturnView::GetFormsOfType(int type) const {
    std::vector<CTaxData_Form*> out;
    for (CTaxData_Form* f : forms)
        if (f->GetTypeId() == type)
            out.push_back(f);
    return out;
}

int PersonReturnView::GetSlipCount(int type) const {
    return static_cast<int>(
        std::count_if(slips.begin(), slips.end(), [type](const CTaxData_Form* s) { return s->GetTypeId() == type; }));
}

TaxData_T1New* PersonReturnView::GetT1() const { return dynamic_cast<TaxData_T1New*>(GetForm(kFormT1)); }

// ---- field readers

namespace {
const FieldDef* FindField(const CTaxData_Form* form, const char* name, const CFieldForm** fieldForm) {
    const auto* ff = dynamic_cast<const CFieldForm*>(form);
    if (!ff || !name)
        return nullptr;
    // "New|Old": the first name the table knows.
    std::string_view names(name);
    while (!names.empty()) {
        const size_t bar = names.find('|');
        const int index = ff->GetFieldTable().IndexOfName(names.substr(0, bar));
        if (index >= 0) {
            *fieldForm = ff;
            return &ff->GetFieldTable().At(static_cast<size_t>(index));
        }
        if (bar == std::string_view::npos)
            break;
        names.remove_prefix(bar + 1);
    }
    return nullptr;
}
}  // namespace

bool HasNamedField(const CTaxData_Form* form, const char* name) {
    const CFieldForm* ff = nullptr;
    return FindField(form, name, &ff) != nullptr;
}

const char* NamedField(const CTaxData_Form* form, const char* name) {
    const CFieldForm* ff = nullptr;
    const FieldDef* def = FindField(form, name, &ff);
    return def ? def->name : nullptr;
}

double FieldNumber(const CTaxData_Form* form, const char* name) {
    const CFieldForm* ff = nullptr;
    const FieldDef* def = FindField(form, name, &ff);
    if (!def)
        return 0.0;
    switch (def->kind) {
        case FieldKind::Amount: return ff->GetAmount(def->id);
        case FieldKind::Integer: return ff->GetInt(def->id);
        case FieldKind::Flag: return ff->GetFlag(def->id) ? 1.0 : 0.0;
        default: return 0.0;
    }
}

CString FieldText(const CTaxData_Form* form, const char* name) {
    const CFieldForm* ff = nullptr;
    const FieldDef* def = FindField(form, name, &ff);
    if (!def || def->kind != FieldKind::Text)
        return CString();
    return ff->GetText(def->id);
}

int ChoiceIndex(const CTaxData_Form* form, const char* name) {
    return static_cast<int>(FieldNumber(form, name)) - 1;
}

double LineAmount(const CTaxData_Form* form, int line) {
    const auto* ff = dynamic_cast<const CFieldForm*>(form);
    if (!ff || !ff->HasLine(line))
        return 0.0;
    const FieldDef& def = ff->GetFieldTable().At(static_cast<size_t>(ff->GetFieldTable().IndexOfLine(line)));
    return def.kind == FieldKind::Amount ? ff->GetLineAmount(line) : 0.0;
}

// ---- the passes

namespace {
bool IsBankruptReturn(const TaxData_T1New* t1) { return t1 && t1->IsBankrupt(); }
}  // namespace

int ValidatePersonReturn(const PersonReturnView& person, BYTE mode, ValidationErrorList& errors,
                         const PersonReturnView* spouse) {
    // A section 216 return has its own form and is not checked here.
    if (person.province == 15)
        return 0;

    for (CTaxData_Form* slip : person.slips) {
        auto entry = std::make_unique<STRUCT_VALIDATION_ERROR>();
        if (slip->Validate(mode, entry->messages) != 0) {
            entry->kind = VALIDATION_KIND_SLIP;
            entry->type = slip->GetTypeId();
            entry->source = slip;
            errors.push_back(std::move(entry));
        }
    }

    const bool bankrupt = IsBankruptReturn(person.GetT1());
    for (CTaxData_Form* form : person.forms) {
        const int type = form->GetTypeId();
        // A bankrupt's statements of financial data go on paper; the two
        // principal-residence designations are still checked.
        if (bankrupt && person.isSFDForm && person.isSFDForm(type) && type != kFormT2091 && type != kFormT2091Other)
            continue;
        auto entry = std::make_unique<STRUCT_VALIDATION_ERROR>();
        if (form->Validate(mode, entry->messages) != 0) {
            entry->kind = VALIDATION_KIND_FORM;
            entry->type = type;
            entry->source = form;
            errors.push_back(std::move(entry));
        }
    }

    auto comprehensive = std::make_unique<STRUCT_VALIDATION_ERROR>();
    comprehensive->kind = VALIDATION_KIND_COMPREHENSIVE;
    comprehensive->type = 0;
    AddComprehensiveChecks(person, mode, *comprehensive);
    if (spouse)
        AddCoupleChecks(person, *spouse, mode, *comprehensive);
    if (!comprehensive->messages.empty())
        errors.push_back(std::move(comprehensive));
    return static_cast<int>(errors.size());
}
