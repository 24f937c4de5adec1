#pragma once
// Field ids of the summary form (TaxData_T1KSNew, types 93, 159, 165).
// The summary holds every return line of the T1 under the same id (the
// line code), so filling it copies line by line; the ids below are its
// own fields.

#include "platform/mfc/Types.h"

namespace T1KSF {
constexpr DWORD Province = 1;
constexpr DWORD FirstName = 2;
constexpr DWORD LastName = 3;
constexpr DWORD FullName = 4;
constexpr DWORD AddressLine = 5;     // address without the postal code
constexpr DWORD AddressExtra = 6;
constexpr DWORD City = 7;
constexpr DWORD MailProvince = 8;
constexpr DWORD PostalCode = 9;
constexpr DWORD Phone = 10;
constexpr DWORD Email = 11;
constexpr DWORD ProvinceName = 12;
constexpr DWORD SIN = 13;
constexpr DWORD Language = 14;
constexpr DWORD MaritalStatus = 15;
constexpr DWORD BirthDate = 16;
constexpr DWORD DeceasedDate = 17;
constexpr DWORD SpouseSIN = 18;
constexpr DWORD SpouseFirstName = 19;
constexpr DWORD SpouseBirthDate = 20;
constexpr DWORD SpouseNetIncome = 21;
constexpr DWORD SpouseTaxableIncome = 22;
constexpr DWORD SpouseAmount = 23;
constexpr DWORD TaxYear = 24;          // "2019"
constexpr DWORD RefundFlag = 30;       // 1 refund (or nil), 0 balance owing
constexpr DWORD AverageRate = 31;      // percent
constexpr DWORD MarginalRate = 32;     // percent
constexpr DWORD RRSPLimitNextYear = 33;
constexpr DWORD CapitalLoss = 34;
constexpr DWORD GSTCreditEstimate = 35;
constexpr DWORD CCBEstimate = 36;
constexpr DWORD OtherBenefit1 = 37;
constexpr DWORD OtherBenefit2 = 38;
constexpr DWORD OverrideEstimates = 39;  // moves the benefit estimates to the other spouse
constexpr DWORD T1MRemainder = 40;       // moving expenses left for next year
constexpr DWORD ProvincialAmounts = 50;  // twenty rows, filled by the provincial module
constexpr DWORD ProvincialSelector = 51;
constexpr DWORD ProvincialText = 52;
constexpr DWORD Sch11Unused = 60;        // Schedule 11 amount carried forward
constexpr DWORD T1ADate = 61;
constexpr DWORD T2038Date = 62;
constexpr DWORD T778Expenses = 63;
}  // namespace T1KSF
