#pragma once
// Field ids of the summary form (TaxData_T1KSNew, types 93, 159, 165).
// The summary holds every return line of the T1 under the same id (the
// line code), so filling it copies line by line; the ids below are its
// own fields.

#include "platform/forms/FormTypes.h"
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
constexpr DWORD NetCapitalLossCarryForward = 141;  // net capital losses of other years claimed beyond line 25300
constexpr DWORD ProvincialAmounts = 150;  // twenty rows, filled by the provincial module
constexpr DWORD ProvincialSelector = 151;
constexpr DWORD ProvincialText = 152;
constexpr DWORD Sch11Unused = 160;        // Schedule 11 amount carried forward
constexpr DWORD T1ADate = 161;
constexpr DWORD T2038Date = 162;
constexpr DWORD T778Expenses = 163;
// The schedule part: values copied from the schedules and forms (0, or an
// empty text, when the form is missing), paired with their sources in
// kSummaryScheduleCopies below.
constexpr DWORD Sch2Transferred = 170;
constexpr DWORD Sch3TotalGains = 171;
constexpr DWORD Sch3TaxableGains = 172;
constexpr DWORD Sch7UnusedLastYear = 173;
constexpr DWORD Sch7DeductionLimit = 174;
constexpr DWORD Sch7Deduction = 175;
constexpr DWORD Sch9Allowable = 176;
constexpr DWORD Sch9Total = 177;
constexpr DWORD Sch11Claimed = 178;
constexpr DWORD Sch11Transferred = 179;
constexpr DWORD T1ANonCapitalLoss = 180;
constexpr DWORD T1ANetCapitalLoss = 181;
constexpr DWORD T1DDBranch = 182;
constexpr DWORD T1DDInstitution = 183;
constexpr DWORD T1DDAccount = 184;
constexpr DWORD T626Income = 185;
constexpr DWORD T691MinimumTax = 186;
constexpr DWORD T691CarryOver = 187;
constexpr DWORD T691CarryOverApplied = 188;
constexpr DWORD T778Claimant = 189;         // only when the claim is the higher-income spouse's
constexpr DWORD T936CNIL = 190;
constexpr DWORD T1172Tax = 191;
constexpr DWORD T1206Tax = 192;
constexpr DWORD T1212CarryForward = 193;
constexpr DWORD T1212Benefit = 194;
constexpr DWORD T2017Reserves = 195;
constexpr DWORD GST370Rebate = 196;
constexpr DWORD T2038Credit = 197;
constexpr DWORD T2038Refund = 198;
constexpr DWORD T5004ShelterNumber = 199;
constexpr DWORD T5004Loss = 200;
constexpr DWORD T2222Deduction = 201;
// The T1's block of income exempt under the Indian Act: the T1's answer and
// the exempt income, copied when the answer is yes, else 0.
constexpr DWORD ExemptIncomeAnswer = 202;
constexpr DWORD ExemptIncome = 203;
// The preparer's fee for the return, typed on the result page's invoice
// and printed on the invoice page.
constexpr DWORD InvoiceFee = 204;

// Where each value of the schedule part comes from: the form type and the
// field id in that form's table (same kind as the summary's field).
struct ScheduleCopy {
    DWORD summaryId;
    int formType;
    DWORD sourceId;
};
inline constexpr ScheduleCopy kSummaryScheduleCopies[] = {
    {Sch2Transferred, kFormSch2, 36100},
    {Sch3TotalGains, kFormSch3, 19700},
    {Sch3TaxableGains, kFormSch3, 19900},
    {Sch7UnusedLastYear, kFormSch7, 1},
    {Sch7DeductionLimit, kFormSch7, 2},
    {Sch7Deduction, kFormSch7, 24700},
    {Sch9Allowable, kFormSch9, 34000},
    {Sch9Total, kFormSch9, 34500},
    {Sch11Claimed, kFormSch11, 32300},
    {Sch11Transferred, kFormSch11, 60},  // the transfer the limit allows
    {T1ANonCapitalLoss, kFormT1A, 1},
    {T1ANetCapitalLoss, kFormT1A, 2},
    {T1DDBranch, kFormT1DD, 1},
    {T1DDInstitution, kFormT1DD, 2},
    {T1DDAccount, kFormT1DD, 3},
    {T626Income, kFormT626, 2},
    {T691MinimumTax, kFormT691, 3},
    {T691CarryOver, kFormT691, 4},
    {T691CarryOverApplied, kFormT691, 40427},
    {T936CNIL, kFormT936, 2},
    {T1172Tax, kFormT1172, 41800},
    {T1206Tax, kFormT1206, 40424},
    {T1212CarryForward, kFormT1212, 1},
    {T1212Benefit, kFormT1212, 2},
    {T2017Reserves, kFormT2017, 3},
    {GST370Rebate, kFormGST370, 45700},
    {T2038Credit, kFormT2038, 41200},
    {T2038Refund, kFormT2038, 45400},
    {T5004ShelterNumber, kFormT5004, 1},
    {T5004Loss, kFormT5004, 2},
    {T2222Deduction, kFormT2222, 25500},
};
}  // namespace T1KSF
