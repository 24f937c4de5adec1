#pragma once
// What an edit control turns typed text into, independent of any locale:
// amounts and numbers are read and written with "." as the decimal point
// and "," as the thousands separator whatever the user's locale is, and
// text is taken only when every character fits the Windows-1252 text a
// CString holds.

#include <string>
#include <string_view>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

// Reads a whole text as a number: blanks around it, an optional sign
// ("-" or "+", or the number in parentheses for a negative amount), an
// optional "$", digits with optional "," thousands separators (each comma
// followed by exactly three digits), an optional "." and decimals. An
// empty or all-blank text reads 0. False, with `value` unchanged, for
// anything else (text after the number included).
bool ParseNumberText(std::string_view text, double& value);

// The number with `decimals` decimals (0 to 6), rounded half away from
// zero; with `thousands` the integer part is grouped with ",". Never uses
// the locale: "-1,234.50", "1234.5".
std::string FormatNumberText(double value, int decimals, bool thousands);

// UTF-8 (what a Qt edit gives) to Windows-1252. False when a character has
// no Windows-1252 form; `firstBad` then holds that character in UTF-8 and
// `out` is left unchanged.
bool Utf8ToCp1252Strict(std::string_view utf8, CString& out, std::string* firstBad = nullptr);

// A date as the edits show it: "YYYY-MM-DD", "" for a null date.
std::string FormatDateText(const COleDateTime& date);
// "YYYY-MM-DD" or "YYYYMMDD" (blanks around ignored) to a date; an empty
// text is a null date. False, `date` unchanged, for anything else or a day
// that does not exist.
bool ParseDateText(std::string_view text, COleDateTime& date);

// What a number edit holds: nothing but the digits 0 to 9, at most
// `maxDigits` of them (no limit when `maxDigits` is 0 or less).
bool IsDigitsWithin(std::string_view text, int maxDigits);

// A mask of a masked edit: "#" a digit, "A" a letter, "?" a letter or a
// digit; any other character is a separator shown as it is. The place a
// character typed at `cursor` goes to (separators are stepped over), -1
// past the mask's end.
int NextMaskPlace(std::string_view mask, int cursor);
// Whether `c` may stand at a mask place ("#", "A" or "?").
bool FitsMaskPlace(char place, char c);
