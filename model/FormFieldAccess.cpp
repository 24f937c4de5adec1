#include "model/FormFieldAccess.h"

namespace FormFieldAccess {
namespace {
// The field definition of `id` in the form's table, or null.
const FieldDef* Def(const CTaxData_Form* form, DWORD id) {
    auto* f = dynamic_cast<const CFieldForm*>(form);
    if (!f) return nullptr;
    const int index = f->GetFieldTable().IndexOfId(id);
    return index < 0 ? nullptr : &f->GetFieldTable().At(static_cast<size_t>(index));
}
CFieldForm* Fields(CTaxData_Form* form) { return dynamic_cast<CFieldForm*>(form); }
const CFieldForm* Fields(const CTaxData_Form* form) { return dynamic_cast<const CFieldForm*>(form); }
bool RowFits(const FieldDef* d, int row) { return row >= 0 && row < d->rows; }
}  // namespace

DWORD IdOfName(const CTaxData_Form* form, std::string_view name) {
    const CFieldForm* f = Fields(form);
    if (!f) return 0;
    const int index = f->GetFieldTable().IndexOfName(name);
    return index < 0 ? 0 : f->GetFieldTable().At(static_cast<size_t>(index)).id;
}

CString Text(const CTaxData_Form* form, DWORD id) {
    const FieldDef* d = Def(form, id);
    return d && d->kind == FieldKind::Text ? Fields(form)->GetText(id) : CString();
}

double Amount(const CTaxData_Form* form, DWORD id) {
    const FieldDef* d = Def(form, id);
    if (!d) return 0.0;
    if (d->kind == FieldKind::Amount) return Fields(form)->GetAmount(id);
    if (d->kind == FieldKind::Integer || d->kind == FieldKind::Flag) return Number(form, id);
    return 0.0;
}

LONG Number(const CTaxData_Form* form, DWORD id) {
    const FieldDef* d = Def(form, id);
    if (!d) return 0;
    if (d->kind == FieldKind::Integer) return Fields(form)->GetInt(id);
    if (d->kind == FieldKind::Flag) return Fields(form)->GetFlag(id) ? 1 : 0;
    return 0;
}

COleDateTime Date(const CTaxData_Form* form, DWORD id) {
    const FieldDef* d = Def(form, id);
    if (d && d->kind == FieldKind::Date) return Fields(form)->GetDate(id);
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    return none;
}

bool PutText(CTaxData_Form* form, DWORD id, const CString& value) {
    const FieldDef* d = Def(form, id);
    if (!d || d->kind != FieldKind::Text) return false;
    Fields(form)->SetText(id, value);
    return true;
}

bool PutAmount(CTaxData_Form* form, DWORD id, double value, int row) {
    const FieldDef* d = Def(form, id);
    if (!d || d->kind != FieldKind::Amount || !RowFits(d, row)) return false;
    Fields(form)->SetAmount(id, value, row);
    return true;
}

bool PutNumber(CTaxData_Form* form, DWORD id, LONG value, int row) {
    const FieldDef* d = Def(form, id);
    if (!d || !RowFits(d, row)) return false;
    switch (d->kind) {
    case FieldKind::Integer: Fields(form)->SetInt(id, value, row); return true;
    case FieldKind::Flag: Fields(form)->SetFlag(id, value != 0, row); return true;
    case FieldKind::Amount: Fields(form)->SetAmount(id, value, row); return true;
    default: return false;
    }
}

bool PutDate(CTaxData_Form* form, DWORD id, const COleDateTime& value) {
    const FieldDef* d = Def(form, id);
    if (!d || d->kind != FieldKind::Date) return false;
    Fields(form)->SetDate(id, value);
    return true;
}

}  // namespace FormFieldAccess
