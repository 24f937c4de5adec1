#pragma once
// Return lines: how one line (a field code and a value) is written into a
// return-line pass (NetfileGenObjParamStru): the ReturnLine element of the
// return XML, the segment record and the collected-line map the barcode
// reads. Every form writes its lines through WriteFormLines, driven by the
// CRA line codes of its field table; the return-line writer (zedev/) adds
// the lines no single form owns with the same line writers.

#include <cstdint>

#include "platform/forms/NetfileGenObjParamStru.h"

class CFieldForm;
struct FieldDef;

// A whole number, halves away from zero: x >= 0 or x > -0.009 gives the
// whole part of x + 0.5, else the whole part of x - 0.5. Out of the 32-bit
// range the result is held at the range's end.
int32_t RoundHalfAwayFromZero(double x);
// x moved 0.000001 away from zero (x >= 0 or x > -0.009 counts as positive),
// so that a product in cents truncates to the cent the amount shows.
double NudgeAwayFromZero(double x);
// The whole part of x held in the 32-bit range.
int32_t TruncateToInt32(double x);

// The magnitude from which a cents line carries a 64-bit value.
constexpr double kCentsLine64BitFrom = 21000000.0;

// The XML texts of one ReturnLine's code and value.
int FormatReturnLineInt32(char* out, size_t size, int code, int32_t value);
int FormatReturnLineInt64(char* out, size_t size, int code, int64_t value);

// Kind 1: the cents rule. The amount is nudged; below 21,000,000 in
// magnitude the line carries the cents as a 32-bit value with a segment
// record, from there on as a 64-bit value without one. The map keeps the
// dollars.
void WriteCentsLine(NetfileGenObjParamStru& param, int code, double amount);
// Kind 0: whole dollars already worked out; the map keeps `mapAmount`.
void WriteDollarsLine(NetfileGenObjParamStru& param, int code, int32_t whole, double mapAmount);
// Kind 0 with the literal value 1 (the map keeps 1.0).
void WriteLiteralOneLine(NetfileGenObjParamStru& param, int code);
// Kind 2: a count, a mark or an answer.
void WriteIntegerLine(NetfileGenObjParamStru& param, int code, int32_t value);
// Kind 3 (the barcode only): a text entry of the map; nothing is written to
// the XML or segment streams.
void CollectTextLine(NetfileGenObjParamStru& param, int code, const CString& text);

// Codes the return-line writer derives itself from the T1 and the forms
// present (income pairs, status marks, 49000, 48900, ...): a form never
// writes them on its own.
bool IsReturnWriterLine(int code);

// The one routine behind every form's return lines: each field of the
// form's table with a CRA line code and a value writes one line (amounts
// present by the cents rule, integers that are not 0 and set marks as
// kind 2; texts and dates carry no line). `row` selects the row of
// repeated fields (a T5013 partnership record); single fields use row 0.
// A code already in the pass's map is not written again, and form types
// whose lines are the T1's (the summary forms) write nothing. Answers the
// number of lines written.
// `lineCodeOf`, when given, names the code a field's value is written
// under (a record whose codes depend on its kind).
using LineCodeOf = int (*)(const CFieldForm& form, const FieldDef& field, int row);
int WriteFormLines(const CFieldForm& form, NetfileGenObjParamStru& param, int row = 0, LineCodeOf lineCodeOf = nullptr);
