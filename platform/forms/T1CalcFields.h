#pragma once
// T1 fields that only the staged calculation writes (ids from 400, kept
// apart from T1Fields.h so that the two lists grow without touching each
// other). The T1's return lines keep their line codes as ids.

#include "platform/mfc/Types.h"

namespace T1C {
constexpr DWORD DiscounterText = 400;      // "Discounter: " and the discounter code (RC71)
constexpr DWORD T4CPPTotal = 401;          // box 16 of all T4 slips
constexpr DWORD T4QPPTotal = 402;          // box 17 of all T4 slips
constexpr DWORD NoCPPOnSlips = 403;        // no CPP contributions or CPP pensionable earnings on the T4 slips
constexpr DWORD QuebecEmployment = 404;    // Quebec employment income or QPP on the T4 slips
constexpr DWORD SplitPensionExtra = 405;   // the transferee's further split-pension amount (T1032)
constexpr DWORD PartnershipText = 407;     // description of the partnership income line
constexpr DWORD MinTaxMarker1 = 409;       // 1: taxable capital gains (no T691)
constexpr DWORD MinTaxMarker2 = 410;       // 1: rental, carrying-charge or resource items (no T691)
constexpr DWORD PensionUnder65 = 408;      // pension income that qualifies only from age 65, for a person under 65
}  // namespace T1C
