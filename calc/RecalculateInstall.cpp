// The production recalculation of the open return, and its installation as
// the return's recalculation hook (the model cannot call the calculation
// layer itself).
#include "calc/Recalculate.h"
#include "model/TaxDataYear2004.h"

int RecalculateReturn(CTaxDataYear2004& ret, int hint, CTaxData_Form* changed) {
    const RecalculationTarget target{ret.Taxpayer(), ret.Spouse(), ret.IsSpouseCurrent(), ret.IsCoupled()};
    ReturnRecalculationSteps steps([&ret](CTaxData_Form* edited) { ret.SyncSharedTwin(edited); });
    return RunRecalculation(target, hint, changed, steps);
}

void InstallRecalculation() {
    SetReturnRecalculator(RecalculateReturn);
}
