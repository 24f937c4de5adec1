// TEMPORARY stand-ins; see PendingPlatform.h.
#include "model/PendingPlatform.h"

#include "platform/forms/FederalForms.h"

void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags) {
    auto* f = dynamic_cast<TaxData_T1New*>(&t1);
    if (!f) return;
    int index = f->GetFieldTable().IndexOfName("FormOptionFlags");
    if (index >= 0) f->SetInt(f->GetFieldTable().At(static_cast<size_t>(index)).id, flags);
}

// The T2203 keeps the business income allocated to each jurisdiction in
// one row per province.
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& t2203, int province) {
    auto* f = dynamic_cast<const TaxData_T2203*>(&t2203);
    if (!f || province < 0 || !f->HasField(2)) return false;
    if (province >= f->GetFieldTable().At(static_cast<size_t>(f->GetFieldTable().IndexOfId(2))).rows) return false;
    double v = f->GetAmount(2, province);
    return v >= 0.009 || v <= -0.009;
}

bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& t2203, int province) {
    return T2203_IsProvActiveByBusiInc(t2203, province);
}
