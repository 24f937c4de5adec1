#pragma once
// T1 rows that hold the e-filer (preparer) details copied from the
// preferences into every new return (ids 500-509). The return lines read
// the EFILER number for line 48900 from here.

#include "platform/mfc/Types.h"

namespace T1P {
constexpr DWORD Phone = 500;          // preparer's telephone number
constexpr DWORD Name = 501;           // preparer's business name
constexpr DWORD Address = 502;        // street address
constexpr DWORD CityLine = 503;       // "city, province postal code"
constexpr DWORD EfileNumber = 504;    // EFILER number (line 48900)
}  // namespace T1P
