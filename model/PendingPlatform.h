#pragma once
// TEMPORARY: three queries the form rules need that the form library does
// not offer yet. Delete this header and PendingPlatform.cpp once the T2203
// answers which jurisdictions are active and the T1 keeps the flags byte of
// the default forms; callers then use the classes' own members.

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/Types.h"

// Stores the flags byte of the default forms in the T1 (when it has a place).
void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags);
// The T2203's isProvActiveByBusiInc and isProvActiveByAnyInc.
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& t2203, int province);
bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& t2203, int province);
