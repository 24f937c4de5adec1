#include "platform/control/DateUtil.h"

#include <algorithm>
#include <cstring>

// Set: a valid date in the calendar's range whose day is after the zero
// date 1899-12-30 (what an empty date field holds).
bool IsDateSet(const COleDateTime& date) { return date.IsValid() && IsInDateRange(date.m_dt) && date.m_dt >= 1.0; }

CString GetDateStr(const COleDateTime& date, int style) {
    const bool set = IsDateSet(date);
    CString out;
    if (style == DATESTR_COMPACT) {
        if (!set) return CString("00000000");
        out.Format("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    } else {
        if (!set) return out;
        out.Format("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    }
    return out;
}

bool ReadCOleDateTime2(const char* text, COleDateTime& date, int format) {
    if (!text || !*text) {
        date.m_dt = 0.0;
        date.SetStatus(COleDateTime::null);
        return false;
    }
    if (format == DATEFMT_YYYYMMDD && std::strlen(text) == 8) {
        int v[3] = {0, 0, 0};
        const int widths[3] = {4, 2, 2};
        const char* p = text;
        bool digits = true;
        for (int k = 0; k < 3 && digits; ++k)
            for (int i = 0; i < widths[k]; ++i, ++p) {
                if (*p < '0' || *p > '9') { digits = false; break; }
                v[k] = v[k] * 10 + (*p - '0');
            }
        if (digits && date.SetDate(v[0], v[1], v[2]) == 0) return true;
    }
    date.m_dt = 0.0;
    date.SetStatus(COleDateTime::invalid);
    return false;
}

int GetDaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

int DaysInCanadaInTaxYear(int year, const COleDateTime& entry, const COleDateTime& departure) {
    long first = DaysFromOleEpoch(year, 1, 1);
    long last = DaysFromOleEpoch(year, 12, 31);
    if (IsDateSet(entry)) {
        const long e = DaysFromOleEpoch(entry.GetYear(), entry.GetMonth(), entry.GetDay());
        first = std::max(first, e);
    }
    if (IsDateSet(departure)) {
        const long d = DaysFromOleEpoch(departure.GetYear(), departure.GetMonth(), departure.GetDay());
        last = std::min(last, d);
    }
    return last < first ? 0 : static_cast<int>(last - first + 1);
}

CString getXMLDateTimeString(bool utc, std::time_t when) {
    std::tm parts{};
    if (utc)
        gmtime_r(&when, &parts);
    else
        localtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, utc ? "%Y-%m-%dT%H:%M:%SZ" : "%Y-%m-%dT%H:%M:%S", &parts);
    return CString(text);
}
