#pragma once
// A date and time as the return file stores it: DATE, the days since
// 1899-12-30 (the fraction is the time of day), with a status.

#include <compare>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalSeconds() const { return m_span * 86400.0; }
    long GetDays() const;

    friend auto operator<=>(const COleDateTimeSpan&, const COleDateTimeSpan&) = default;

private:
    double m_span = 0.0;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;  // valid, 1899-12-30 00:00, as MFC
    explicit COleDateTime(DATE dt) : m_dt(dt) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second) {
        SetDateTime(year, month, day, hour, minute, second);
    }

    static COleDateTime GetCurrentTime();

    // Both answer 0 on success and 1 (status invalid) on an impossible date.
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetStatus(DateTimeStatus s) { m_status = s; }
    DateTimeStatus GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

    // Each answers -1 when the date is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday
    int GetDayOfYear() const;  // 1 = 1 January

    // strftime-style format; an invalid date formats as "Invalid DateTime",
    // a null one as "".
    CString Format(const char* fmt = "%Y-%m-%d %H:%M:%S") const;
    // Reads "YYYY-MM-DD", "YYYY/MM/DD" or "YYYYMMDD", with an optional
    // "HH:MM[:SS]" after a space; false (and status invalid) otherwise.
    bool ParseDateTime(const char* text);

    COleDateTime operator+(const COleDateTimeSpan& s) const { return Shifted(s.GetTotalDays()); }
    COleDateTime operator-(const COleDateTimeSpan& s) const { return Shifted(-s.GetTotalDays()); }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // Equality: a null date is one value and an invalid date is one value,
    // whatever DATE they carry (the file drops it); valid dates compare
    // their DATE. The orderings use the calendar value, as DATE values
    // before 1899-12-30 are stored with a negative day and a positive time.
    friend bool operator==(const COleDateTime& a, const COleDateTime& b) {
        return a.m_status == b.m_status && (a.m_status != valid || a.m_dt == b.m_dt);
    }
    friend bool operator<(const COleDateTime& a, const COleDateTime& b) { return a.Linear() < b.Linear(); }
    friend bool operator>(const COleDateTime& a, const COleDateTime& b) { return b < a; }
    friend bool operator<=(const COleDateTime& a, const COleDateTime& b) { return !(b < a); }
    friend bool operator>=(const COleDateTime& a, const COleDateTime& b) { return !(a < b); }

private:
    struct Parts { int year, month, day, hour, minute, second, dayOfWeek, dayOfYear; };
    bool Split(Parts& out) const;
    double Linear() const;  // days as a plain number line
    COleDateTime Shifted(double days) const;
    static DATE FromLinear(double linear);
};

// True for a DATE a valid date may hold: finite, from 0100-01-01 to
// 9999-12-31 23:59:59.
bool IsInDateRange(DATE dt);
// Days from 1899-12-30 to the given civil date (negative before).
long DaysFromOleEpoch(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
