#pragma once
// Type ids of the forms and slips that code names directly (the reference
// tables in FormsInfo.h give every type its title and properties).

// Forms (ENUMTYPE_FORM)
inline constexpr int kFormT1 = 1;
inline constexpr int kFormOldSch1 = 2;
inline constexpr int kFormSch2 = 3;
inline constexpr int kFormSch3 = 4;
inline constexpr int kFormSch4 = 5;
inline constexpr int kFormSch5 = 6;
inline constexpr int kFormSch7 = 7;
inline constexpr int kFormSch9 = 9;
inline constexpr int kFormSch11 = 11;
inline constexpr int kFormT776 = 12;
inline constexpr int kFormT778 = 13;
inline constexpr int kFormT1163 = 15;
inline constexpr int kFormT1212 = 18;
inline constexpr int kFormT2042 = 21;
inline constexpr int kFormT2204 = 23;
inline constexpr int kFormT2209 = 35;
inline constexpr int kFormT2017 = 37;
inline constexpr int kFormT5013 = 38;
inline constexpr int kFormT2222 = 49;
inline constexpr int kFormT2121 = 51;
inline constexpr int kFormT1DD = 52;
inline constexpr int kFormRC71 = 53;
inline constexpr int kFormCPT20 = 57;
inline constexpr int kFormSummary = 93;
inline constexpr int kFormT183 = 96;
inline constexpr int kFormT1M = 102;
inline constexpr int kFormT1170 = 113;
inline constexpr int kFormT1013 = 117;
inline constexpr int kFormT1032 = 118;
inline constexpr int kFormSch6 = 119;
inline constexpr int kFormT2205 = 124;
inline constexpr int kFormT2125 = 125;
inline constexpr int kFormT2125Commission = 131;
inline constexpr int kFormSch13 = 139;
inline constexpr int kFormT2091 = 147;
inline constexpr int kFormRC381 = 148;
inline constexpr int kFormRC383 = 149;
inline constexpr int kFormSch8 = 150;
inline constexpr int kFormT2203 = 156;
inline constexpr int kFormAmendedSummary = 159;
inline constexpr int kFormT2091Other = 160;
inline constexpr int kFormT1159 = 161;
inline constexpr int kFormSch14 = 166;
inline constexpr int kFormSchAB = 167;
inline constexpr int kFormSchC = 168;
inline constexpr int kFormT90 = 171;

// Slips (ENUMTYPE_SLIP)
inline constexpr int kSlipT4 = 1;
inline constexpr int kSlipT5 = 8;
inline constexpr int kSlipT5008 = 19;
inline constexpr int kSlipRRSPReceipt = 20;
inline constexpr int kSlipT1204 = 23;
