#pragma once
// The calculation as the fuzz targets that recalculate a return run it:
// the build's provincial modules, a fixed clock (so a run repeats) and
// the installed recalculation.

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "fuzz/ReturnRoundTrip.h"

namespace fuzz {

inline void UseRecalculation() {
    static FixedCalcEnvironment environment;
    UseBuildModules();
    environment.now = COleDateTime(2020, 3, 1, 12, 0, 0);
    SetCalcEnvironment(&environment);
    InstallRecalculation();
}

}  // namespace fuzz
