#pragma once
// Form types the person's own operations name, and the fields of the
// section 216 return's T1159 that stand in for the T1's identity.

#include "platform/mfc/Types.h"

namespace PersonForm {
constexpr int T1 = 1;
constexpr int Sch5 = 6;
constexpr int T776 = 12;
constexpr int T1163 = 15;
constexpr int T2042 = 21;
constexpr int T5013 = 38;
constexpr int T2121 = 51;
constexpr int RC71 = 53;
constexpr int TL2 = 92;
constexpr int Summary = 93;
constexpr int T183 = 96;
constexpr int T1153 = 97;
constexpr int T1135 = 101;
constexpr int T1273 = 109;
constexpr int T1ADJ = 116;
constexpr int T1013 = 117;
constexpr int T1032 = 118;
constexpr int Sch6 = 119;
constexpr int T2125 = 125;
constexpr int T2125Commission = 131;
constexpr int RC381 = 148;
constexpr int Sch8 = 150;
constexpr int T2203 = 156;
constexpr int AmendedSummary = 159;
constexpr int T1159 = 161;
constexpr int LastYearSummary = 165;
constexpr int SectionTwo16Province = 15;
}  // namespace PersonForm

namespace T1159Field {
constexpr DWORD FirstName = 1;
constexpr DWORD LastName = 2;
constexpr DWORD SIN = 3;
}  // namespace T1159Field
