#pragma once
// Field ids of the summary form (TaxData_T1KSNew, types 93, 159, 165).
// The summary holds every return line of the T1 under the same id (the
// line code), so filling it copies line by line; the ids below are its
// own fields.

#include "platform/mfc/Types.h"

namespace T1KSF {
// The summary's own totals
constexpr DWORD MarginalRate = 1;      // federal marginal rate, percent
constexpr DWORD AverageRate = 2;       // percent
constexpr DWORD CCBEstimate = 3;
constexpr DWORD GSTCreditEstimate = 4;
// Identity, taken from the T1
constexpr DWORD Province = 101;
constexpr DWORD FirstName = 102;
constexpr DWORD LastName = 103;
constexpr DWORD FullName = 104;
constexpr DWORD AddressLine = 105;     // address without the postal code
constexpr DWORD AddressExtra = 106;
constexpr DWORD City = 107;
constexpr DWORD MailProvince = 108;
constexpr DWORD PostalCode = 109;
constexpr DWORD Phone = 110;
constexpr DWORD Email = 111;
constexpr DWORD ProvinceName = 112;
constexpr DWORD SIN = 113;
constexpr DWORD Language = 114;
constexpr DWORD MaritalStatus = 115;
constexpr DWORD BirthDate = 116;
constexpr DWORD DeceasedDate = 117;
constexpr DWORD SpouseSIN = 118;
constexpr DWORD SpouseFirstName = 119;
constexpr DWORD SpouseBirthDate = 120;
constexpr DWORD SpouseNetIncome = 121;
constexpr DWORD SpouseTaxableIncome = 122;
constexpr DWORD SpouseAmount = 123;
constexpr DWORD TaxYear = 124;          // "2019"
// Results the return fills in
constexpr DWORD RefundFlag = 130;       // 1 refund (or nil), 0 balance owing
constexpr DWORD RRSPLimitNextYear = 133;
constexpr DWORD CapitalLoss = 134;
constexpr DWORD OtherBenefit1 = 137;
constexpr DWORD OtherBenefit2 = 138;
constexpr DWORD OverrideEstimates = 139;  // moves the benefit estimates to the other spouse
constexpr DWORD T1MRemainder = 140;       // moving expenses left for next year
constexpr DWORD ProvincialAmounts = 150;  // twenty rows, filled by the provincial module
constexpr DWORD ProvincialSelector = 151;
constexpr DWORD ProvincialText = 152;
constexpr DWORD Sch11Unused = 160;        // Schedule 11 amount carried forward
constexpr DWORD T1ADate = 161;
constexpr DWORD T2038Date = 162;
constexpr DWORD T778Expenses = 163;
}  // namespace T1KSF
