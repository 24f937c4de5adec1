#pragma once
// Rows of the downloaded-data reports, in the small report markup of the
// text panes (body, h1-h3, br, ul, li). Values are written as delivered;
// the text pane's converter shows anything that is not a known tag as text.

#include "platform/mfc/CString.h"

// Appends `label`, ": ", `value` and "<br>\n" when the value is not empty
// and differs from skipValue (compared without regard to case); answers 1
// then, else appends nothing and answers 0.
int AppendLabelValue(CString& out, const char* value, const char* label, const char* skipValue = "");
