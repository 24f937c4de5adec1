// The production recalculation of the open return, and its installation as
// the return's recalculation hook (the model cannot call the calculation
// layer itself).
#include "calc/Recalculate.h"
#include "model/IndividualTaxData2004.h"
#include "model/TaxDataYear2004.h"

namespace {

// A multiple-jurisdiction return: the jurisdictions the T2203 allocates
// income to are known once the stages have run; each one that gained or
// lost income gains or loses its provincial forms (and so its module).
bool UpdateJurisdictionForms(CIndividualTaxData2004& person) {
    FormItemList complete, removed;
    if (!person.UpdateProvincialForms(complete, removed))
        return false;
    person.ApplyManageFormsList(complete, removed);
    return true;
}

}  // namespace

int RecalculateReturn(CTaxDataYear2004& ret, int hint, CTaxData_Form* changed) {
    const RecalculationTarget target{ret.Taxpayer(), ret.Spouse(), ret.IsSpouseCurrent(), ret.IsCoupled()};
    ReturnRecalculationSteps steps([&ret](CTaxData_Form* edited) { ret.SyncSharedTwin(edited); });
    int result = RunRecalculation(target, hint, changed, steps);
    bool formsChanged = UpdateJurisdictionForms(ret.Taxpayer());
    if (ret.IsCoupled())
        formsChanged = UpdateJurisdictionForms(ret.Spouse()) || formsChanged;
    // Once more with every jurisdiction's module in place (the form edited
    // may have been one of those removed).
    if (formsChanged)
        result = RunRecalculation(target, hint, nullptr, steps);
    return result;
}

void InstallRecalculation() {
    SetReturnRecalculator(RecalculateReturn);
}
