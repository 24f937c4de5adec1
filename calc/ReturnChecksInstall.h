#pragma once
// Installs the validation report, the couple's cross-checks and the
// pre-filing questions as the open return's checks (the model cannot call
// the calculation layer itself). Application start-up calls it once, next
// to InstallRecalculation.

#include <functional>

#include "calc/ValidationPerson.h"

// Where the filing checks read the EFILER number and password; asked at
// every report, so a changed preference counts at once. Without one both
// read empty.
using ValidationSettingsSource = std::function<ValidationSettings()>;

void InstallReturnChecks(ValidationSettingsSource settings = {});
