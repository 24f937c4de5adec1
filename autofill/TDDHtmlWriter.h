#pragma once
// Line writers of the report markup that the downloaded-data reports are
// written in (the person's report and every slip's page; see
// platform/control/SmlMarkup.h for what the markup may hold). The
// label-value row is autofill/ReportRows.h's AppendLabelValue. Values are
// written as delivered: the markup converter shows anything that is not a
// known tag as text.

#include "autofill/ReportRows.h"
#include "platform/mfc/CString.h"

// Appends "<br>\n".
void AppendBreak(CString& out);
// When value is not empty and differs from skipValue (without regard to
// case): appends "<tr><td>label</td><td>value</td></tr>\n" and answers 1;
// else appends nothing and answers 0.
int AppendTableRow(CString& out, const char* value, const char* label, const char* skipValue);
