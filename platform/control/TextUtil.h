#pragma once
// Small text helpers shared by the forms, the filing writers and the
// download readers: identity numbers, e-mail, postal codes, phone numbers,
// numbers in text, XML escaping and whole-file reads.

#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Nine digits that pass the Luhn check of the social insurance number.
// Anything else (blanks, dashes, more or fewer digits) is refused; callers
// that treat "000000000" as empty test for it themselves.
BOOL CheckSIN(const char* sin);

// A plausible single address: one "@", a local part and a dotted domain,
// no blanks or control characters.
bool checkEmail(const char* email);

// The postal code with blanks and dashes removed, in capitals ("k1a 0b1"
// gives "K1A0B1").
CString GetRawPostcode(const char* postcode);

// The phone text without its formatting. digitsOnly true keeps the digits
// alone; false removes only blanks, "(", ")", "-" and ".".
CString GetRawPhoneStr(const char* phone, bool digitsOnly);
// True when the phone text holds at least one digit other than 0.
bool ChkPhoneStrHasSomething(const char* phone);

// A number written in a text: blanks around it, an optional sign, digits
// with optional "," thousands separators (a comma followed by exactly
// three digits; any other comma ends the number), an optional decimal
// part. An
// empty text, or one that does not start with a number, gives 0.0; text
// after the number is ignored. Independent of the locale.
double myStringToDouble(const char* text);

// a / b, or zeroValue when b is 0.
double div(double a, double b, double zeroValue);

// The text made safe for XML character data and attribute values: the raw
// text is cut to maxLength characters first (maxLength <= 0: no limit),
// then &, <, >, " and ' become entities, so an entity is never cut in two.
// Control characters that XML 1.0 forbids are dropped.
CString convertToXMLString(const char* text, int maxLength = 0);

// True when text ends with suffix.
bool stringEndwith(const char* text, const char* suffix);

// Reads the whole file as bytes. False (and an empty text) when the file
// cannot be opened or read.
bool loadFileToString(const char* path, CString& out);

// Splits comma-separated text into rows of fields: fields in double quotes
// may hold commas, line breaks and doubled quotes (""); rows end at LF or
// CRLF; an empty last line adds no row. Appends to `rows` and answers the
// number of rows added.
int ParseCSV(const char* text, std::vector<std::vector<std::string>>& rows);
