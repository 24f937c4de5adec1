#include "platform/mfc/COleDateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long kOleEpochFromUnix = -25569;  // 1899-12-30 is 25569 days before 1970-01-01
constexpr double kMaxDate = 2958465.99999;   // 9999-12-31 23:59:59
constexpr double kMinDate = -657434.0;       // 0100-01-01

}  // namespace

bool IsInDateRange(DATE dt) { return std::isfinite(dt) && dt >= kMinDate && dt <= kMaxDate; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

long DaysFromOleEpoch(int year, int month, int day) { return daysFromCivil(year, month, day) - kOleEpochFromUnix; }

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0) {}

long COleDateTimeSpan::GetDays() const { return static_cast<long>(m_span); }

COleDateTime COleDateTime::GetCurrentTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const double linear = static_cast<double>(DaysFromOleEpoch(year, month, day)) + (hour * 3600 + minute * 60 + second) / 86400.0;
    m_dt = FromLinear(linear);
    m_status = valid;
    return 0;
}

// OLE dates before the epoch keep the time as a positive fraction after a
// negative day: -1.25 is 1899-12-29 06:00.
double COleDateTime::Linear() const {
    if (m_dt >= 0) return m_dt;
    const double day = std::ceil(m_dt);
    return day - (m_dt - day);
}

DATE COleDateTime::FromLinear(double linear) {
    if (linear >= 0) return linear;
    const double day = std::floor(linear);
    const double frac = linear - day;
    return day - frac;
}

bool COleDateTime::Split(Parts& p) const {
    if (m_status != valid || !IsInDateRange(m_dt)) return false;
    // Round to the nearest second first, as MFC does, so 0.99999999 is the next day.
    const double linear = Linear();
    double days = std::floor(linear);
    long seconds = std::lround((linear - days) * 86400.0);
    if (seconds >= 86400) { seconds -= 86400; days += 1; }
    const long z = static_cast<long>(days) + kOleEpochFromUnix;
    civilFromDays(z, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>((seconds % 3600) / 60);
    p.second = static_cast<int>(seconds % 60);
    const long dow = (z % 7 + 7 + 4) % 7;  // 1970-01-01 was a Thursday (4)
    p.dayOfWeek = static_cast<int>(dow) + 1;
    p.dayOfYear = static_cast<int>(z - daysFromCivil(p.year, 1, 1)) + 1;
    return true;
}

int COleDateTime::GetYear() const { Parts p; return Split(p) ? p.year : -1; }
int COleDateTime::GetMonth() const { Parts p; return Split(p) ? p.month : -1; }
int COleDateTime::GetDay() const { Parts p; return Split(p) ? p.day : -1; }
int COleDateTime::GetHour() const { Parts p; return Split(p) ? p.hour : -1; }
int COleDateTime::GetMinute() const { Parts p; return Split(p) ? p.minute : -1; }
int COleDateTime::GetSecond() const { Parts p; return Split(p) ? p.second : -1; }
int COleDateTime::GetDayOfWeek() const { Parts p; return Split(p) ? p.dayOfWeek : -1; }
int COleDateTime::GetDayOfYear() const { Parts p; return Split(p) ? p.dayOfYear : -1; }

CString COleDateTime::Format(const char* fmt) const {
    if (m_status == null) return CString();
    Parts p;
    if (!Split(p)) return CString("Invalid DateTime");
    std::tm t{};
    t.tm_year = p.year - 1900;
    t.tm_mon = p.month - 1;
    t.tm_mday = p.day;
    t.tm_hour = p.hour;
    t.tm_min = p.minute;
    t.tm_sec = p.second;
    t.tm_wday = p.dayOfWeek - 1;
    t.tm_yday = p.dayOfYear - 1;
    char buf[256];
    const size_t n = std::strftime(buf, sizeof buf, fmt ? fmt : "", &t);
    return CString(buf, static_cast<int>(n));
}

bool COleDateTime::ParseDateTime(const char* text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int consumed = 0;
    bool ok = false;
    if (text) {
        if (std::sscanf(text, "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) == 3 ||
            std::sscanf(text, "%4d/%2d/%2d%n", &y, &mo, &d, &consumed) == 3 ||
            std::sscanf(text, "%4d%2d%2d%n", &y, &mo, &d, &consumed) == 3) {
            ok = true;
            const char* rest = text + consumed;
            if (*rest == ' ' || *rest == 'T') {
                s = 0;
                ok = std::sscanf(rest + 1, "%2d:%2d:%2d", &h, &mi, &s) >= 2;
            } else {
                ok = *rest == '\0';
            }
        }
    }
    if (!ok) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    return SetDateTime(y, mo, d, h, mi, s) == 0;
}

COleDateTime COleDateTime::Shifted(double days) const {
    COleDateTime r(*this);
    r.m_dt = FromLinear(Linear() + days);
    return r;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const { return COleDateTimeSpan(Linear() - other.Linear()); }
