#include "zedev/FormValues.h"

#include "calc/PersonCalcAdapter.h"
#include "calc/PersonCalcSupport.h"

namespace {

const FieldDef* Def(const CFieldForm& form, DWORD id, int row) {
    const int index = form.GetFieldTable().IndexOfId(id);
    if (index < 0) return nullptr;
    const FieldDef& f = form.GetFieldTable().At(static_cast<size_t>(index));
    return row >= 0 && row < f.rows ? &f : nullptr;
}

DWORD IdOf(const CFieldForm& form, std::string_view name) {
    const int index = form.GetFieldTable().IndexOfName(name);
    return index < 0 ? 0 : form.GetFieldTable().At(static_cast<size_t>(index)).id;
}

COleDateTime NullDate() {
    COleDateTime d;
    d.SetStatus(COleDateTime::null);
    return d;
}

}  // namespace

double FieldAmount(const CFieldForm& form, DWORD id, int row) {
    const FieldDef* f = Def(form, id, row);
    return f && f->kind == FieldKind::Amount ? form.GetAmount(id, row) : 0.0;
}

LONG FieldInt(const CFieldForm& form, DWORD id, int row) {
    const FieldDef* f = Def(form, id, row);
    if (!f) return 0;
    if (f->kind == FieldKind::Integer) return form.GetInt(id, row);
    if (f->kind == FieldKind::Flag) return form.GetFlag(id, row) ? 1 : 0;
    return 0;
}

bool FieldFlag(const CFieldForm& form, DWORD id, int row) { return FieldInt(form, id, row) != 0; }

CString FieldText(const CFieldForm& form, DWORD id, int row) {
    const FieldDef* f = Def(form, id, row);
    return f && f->kind == FieldKind::Text ? form.GetText(id, row) : CString();
}

COleDateTime FieldDate(const CFieldForm& form, DWORD id, int row) {
    const FieldDef* f = Def(form, id, row);
    return f && f->kind == FieldKind::Date ? form.GetDate(id, row) : NullDate();
}

LONG FormInt(const CFieldForm& form, std::string_view name, int row) {
    const DWORD id = IdOf(form, name);
    return id ? FieldInt(form, id, row) : 0;
}
double FormAmount(const CFieldForm& form, std::string_view name, int row) {
    const DWORD id = IdOf(form, name);
    return id ? FieldAmount(form, id, row) : 0.0;
}
CString FormText(const CFieldForm& form, std::string_view name, int row) {
    const DWORD id = IdOf(form, name);
    return id ? FieldText(form, id, row) : CString();
}
COleDateTime FormDate(const CFieldForm& form, std::string_view name, int row) {
    const DWORD id = IdOf(form, name);
    return id ? FieldDate(form, id, row) : NullDate();
}

double ChildCareOtherEarnedIncome(CIndividualTaxData2004& person) {
    PersonCalcAdapter adapter(person);
    PersonCalcSupport support(adapter);
    return support.GetChildCareOtherEarnedIncome();
}
