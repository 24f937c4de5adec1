#pragma once
// Line writers of the report markup that the downloaded-data reports are
// written in (the person's report and every slip's page; see
// platform/control/SmlMarkup.h for what the markup may hold). Values are
// the texts the XML carried (UTF-8) and are written as delivered: the
// markup converter shows anything that is not a known tag as text.

#include "platform/mfc/CString.h"

// Appends "<br>\n".
void AppendBreak(CString& out);
// When value is not empty and differs from skipValue (without regard to
// case): appends label, ": ", value and "<br>\n" and answers 1; else
// appends nothing and answers 0.
int AppendLabelValue(CString& out, const char* value, const char* label, const char* skipValue);
// The same test; appends "<tr><td>label</td><td>value</td></tr>\n".
int AppendTableRow(CString& out, const char* value, const char* label, const char* skipValue);
