/*
 * Appends one label-value row of the report markup, skipping an empty value or one equal to
 * skipValue without regard to case.
 */
#include "autofill/ReportRows.h"

int AppendLabelValue(CString& out, const char* value, const char* label, const char* skipValue) {
    if (!value || !*value) return 0;
    if (CString(value).CompareNoCase(skipValue ? skipValue : "") == 0) return 0;
    out += label ? label : "";
    out += ": ";
    out += value;
    out += "<br>\n";
    return 1;
}
