#pragma once
// T1 fields that only the staged calculation writes (ids from 400, kept
// apart from T1Fields.h so that the two lists grow without touching each
// other). The T1's return lines keep their line codes as ids.
//
// Which T1 field plays a role the calculation names without a line:
//   T183 consent flag and text      EmailConsent, Phone; T1013 text: PostalCode
//   yes/no kept as 0 or 1 (stage 0) FarmingLossFlag, the restricted-farm-loss choice
//   farming amount after the limit  14100 (before: FarmingLossAmount)
//   business amount x of the T2203  OtherNetIncome
//   split pension                   11600 income, 21000 deduction, SplitPensionExtra,
//                                   TransferredTax (T1Fields.h)
//   pension income amount           31400
//   CWB working income              10100 + 10400 + self-employment net income
//   CWB adjusted net income         23600 + 21300 - 11700 - 12500 (UCCB and RDSP)
//   CWB disability mark             DisabilityClaim (T1Fields.h)
//   minimum-tax marker conditions   12700 (1); 12600 with Schedule 4's 22100, or 22400 (2);
//                                   25400, or 24900 of at least 1 (3)
//   T1212 amount of the posting     10100 (the benefit that can no longer be deferred)
//   T1212 half (stage 1)            T1212Half
//   T3 amount above 10 000          T3DeathBenefitsOver10000 (box 35, eligible death benefits)
//   T1170 result                    T1170Gain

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
// Kept by stages 2 to 5; each is set or reset earlier in the stage that
// adds into it, so a second pass adds nothing twice.
constexpr DWORD ResourceDeductions = 420;  // T1229 amounts beyond line 22400
constexpr DWORD ResourceCredits = 421;     // T1229 credit amount
constexpr DWORD SelfEmployedEI = 422;      // Schedule 13 premiums on self-employment
constexpr DWORD FormDeductions = 423;      // T746 deduction
constexpr DWORD DeductionTotals = 424;     // four rows: lines 21400, 21500, 21900 and 22900 of this pass
constexpr DWORD T1212Half = 428;           // half of the deferred security options benefit (T1212)
constexpr DWORD T2038LineC = 429;          // T2038 investment tax credit to line C
constexpr DWORD SplitIncomeSum = 430;      // split income and the dividends subject to it
constexpr DWORD SplitIncomeGrossUp = 431;  // that dividend amount x 0.33 / 0.15
constexpr DWORD ProvinceTaxBase = 432;     // federal tax for the provincial modules (stage 4)
constexpr DWORD CWBWorkingIncome = 433;    // employment income (lines 10100 and 10400) of stage 4
constexpr DWORD MinimumOrRegularTax = 434; // basic federal tax, or a Quebec resident's minimum tax
constexpr DWORD ExemptIncomeTotal = 435;   // exempt employment income and exempt CPP benefits of the slips
// What stage 1 takes from the slips and from the statements that has no
// return line of its own.
constexpr DWORD T3DeathBenefitsOver10000 = 440;  // T3 box 35 total above the $10,000 exemption
constexpr DWORD T1170Gain = 441;                 // capital gain on gifts of certain capital property (T1170)
// The slip part last posted into each line the preparer can also type
// (rows by SlipPart): a new posting takes the old part out and puts the new
// one in, so typed amounts survive every recalculation.
constexpr DWORD SlipPostedPart = 442;
enum SlipPart : int {
    SlipPart10400, SlipPart13000, SlipPart13010, SlipPart14400, SlipPart14500, SlipPart14600, SlipPart20810,
    SlipPart12500, SlipPart45600, SlipPart41300, SlipPart23200, SlipPart24900, SlipPart24400, SlipPart40900,
    SlipPart11700, SlipPart21300,
    // The tax planner's general income item (line 13000) and general
    // deduction item (line 23200), posted the same way.
    PlannedPart13000, PlannedPart23200,
    // T4E box 21 and the T4A box 196 part in income (line 25600).
    SlipPart25600,
    SlipPartCount
};
constexpr DWORD FormPostedPart = 458;            // forms' deductions posted into a line the preparer can also type (T746, T2209 and T1206 on 23200)
constexpr DWORD HBPShortfallIncome = 459;        // HBP and LLP repayments short of the required ones, in line 12900 (Schedule 7)
constexpr DWORD SplitIncomeDividends = 460;      // taxable dividends taxed on T1206, out of line 40425 (row 0 eligible, row 1 other)
constexpr DWORD SpouseClaimsSpouseAmount = 461;  // a couple's return: the other spouse claims line 30300 for this one, so this one does not (Flag)
constexpr DWORD SecurityOptionsPostedPart = 490;  // T1212's security options deduction posted into line 24900 (a line the preparer can also type)
constexpr DWORD NetCapitalLossesUnclaimed = 491;  // net capital losses of other years typed beyond line 25300, carried forward
constexpr DWORD NetCapitalLossClaimApart = 492;   // the claim of line 25300 is kept in T1F::NetCapitalLossesClaim (Flag)
// Minimum tax (T691): the minimum amount, below which basic federal tax
// (line 42900) does not go, and the net minimum tax payable when minimum tax
// applies, below which the credits after line 40600 do not bring federal tax.
constexpr DWORD MinimumTaxAmount = 475;
constexpr DWORD NetMinimumTax = 476;
// Federal surtax on income earned outside Canada (T2203), added to basic
// federal tax before the foreign tax credit (line 40600).
constexpr DWORD SurtaxOutsideCanada = 477;
// The dependants-page slot + 1 of the eligible dependant Schedule 5 claims
// (line 30400 or 30425), whom line 30450 then leaves out; 0 none.
constexpr DWORD EligibleDependantSlot = 493;
}  // namespace T1C
