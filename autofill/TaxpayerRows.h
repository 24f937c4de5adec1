#pragma once
// The taxpayer rows (tb_taxpayers) the stored downloads and notices hang on.

#include "platform/control/CppSQLite3.h"
#include "platform/mfc/CString.h"

// The id of the SIN's taxpayer row (name gets its name), 0 when there is
// none. Throws CppSQLite3Exception when the lookup fails, so that a save
// never takes a failed lookup for a new taxpayer.
int LookUpTaxpayer(CppSQLite3DB& db, const char* sin, CString& name);
