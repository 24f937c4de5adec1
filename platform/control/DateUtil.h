#pragma once
// Date texts of the return files and the CRA documents, and the day counts
// of the calculation.

#include <ctime>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

// Styles of GetDateStr.
constexpr int DATESTR_COMPACT = 1;  // "YYYYMMDD"; "00000000" for a date not set
constexpr int DATESTR_ISO = 2;      // "YYYY-MM-DD"; "" for a date not set

// A date is set when it is valid and later than the zero date 1899-12-30,
// which the forms use for "no date".
bool IsDateSet(const COleDateTime& date);

CString GetDateStr(const COleDateTime& date, int style);

// Formats of ReadCOleDateTime2.
constexpr int DATEFMT_YYYYMMDD = 18;

// Reads a date text in the given format into `date`. An empty text leaves
// the date null; a malformed one (or an unknown format) leaves it invalid;
// both answer false.
bool ReadCOleDateTime2(const char* text, COleDateTime& date, int format);

int GetDaysInYear(int year);

// Days of `year` on which the person lived in Canada: from the date of
// entry (when set and in the year; else 1 January) through the date of
// departure (when set and in the year; else 31 December), both days
// included. An entry after the year or a departure before it gives 0.
int DaysInCanadaInTaxYear(int year, const COleDateTime& entry, const COleDateTime& departure);

// A moment as an XML date-time text: utc true gives the UTC time with a
// "Z" ("2019-05-01T16:30:00Z", as web-service security headers want it),
// false the local time without a zone ("2019-05-01T12:30:00").
CString getXMLDateTimeString(bool utc, std::time_t when = std::time(nullptr));
