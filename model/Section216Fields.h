#pragma once
// The section 216 return: its province number, and the fields of its
// T1159 that stand in for the T1's identity.

#include "platform/mfc/Types.h"

inline constexpr int kProvinceSection216Return = 15;

namespace T1159Field {
constexpr DWORD FirstName = 1;
constexpr DWORD LastName = 2;
constexpr DWORD SIN = 3;
}  // namespace T1159Field
