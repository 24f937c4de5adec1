#pragma once
// Field ids of the T1 (form type 1). The T1's Auto-Fill flag is the
// object's flags word (IsAutoFilled), not a field. Every amount that is a line of the
// 2019 T1 (or of its Schedule 1, whose lines the T1 carries) has the
// five-digit CRA line code as its id: GetAmount(15000) is total income.
// The ids below are the T1's fields that are not return lines.

#include "platform/mfc/Types.h"

namespace T1F {
// Identification
constexpr DWORD FirstName = 1;
constexpr DWORD LastName = 2;
constexpr DWORD Initial = 3;
constexpr DWORD SIN = 4;
constexpr DWORD BirthDate = 5;
constexpr DWORD Language = 6;             // 0 English, 1 French
constexpr DWORD MaritalStatus = 7;        // T1MaritalStatus: 0 married, 1 common-law, 2 widowed, 3 divorced, 4 separated, 5 single
constexpr DWORD MaritalChangeDate = 8;
constexpr DWORD CareOf = 9;
constexpr DWORD Address = 10;
constexpr DWORD POBox = 11;
constexpr DWORD RuralRoute = 12;
constexpr DWORD City = 13;
constexpr DWORD MailProvince = 14;        // two-letter code of the mailing address
constexpr DWORD PostalCode = 15;
constexpr DWORD Email = 16;
constexpr DWORD Phone = 17;
constexpr DWORD Province = 18;            // province of residence on 31 December (ENUMTYPE_PROVINCE)
constexpr DWORD ProvinceName = 19;        // its name, refreshed by the calculation
constexpr DWORD ProvinceSelfEmployed = 20;
constexpr DWORD EntryDate = 21;           // date of entry into Canada (2019 immigrant)
constexpr DWORD DepartureDate = 22;       // date of departure from Canada (2019 emigrant)
constexpr DWORD DeceasedDate = 23;
constexpr DWORD BankruptcyDate = 24;
constexpr DWORD PostBankrupt = 25;        // this is the return after the bankruptcy
constexpr DWORD Amended = 26;             // marked as an amended return
constexpr DWORD EmailConsent = 27;        // receive CRA mail by e-mail
constexpr DWORD CitizenAnswer = 28;       // 0 no answer, 1 yes, 2 no
constexpr DWORD ElectionsConsent = 29;    // 0 no answer, 1 yes, 2 no
constexpr DWORD SoldPrincipalResidence = 30;
constexpr DWORD Address2 = 31;            // second line of the mailing address
constexpr DWORD FirstTimeFiler = 32;      // 1: first return filed with the CRA
constexpr DWORD MultiYearFiling = 33;     // returns of several years are filed
// Outcome of the electronic filing (1 accepted, -1 failed, 2 prepared for
// an amended re-filing, 3 accepted as an amended return)
constexpr DWORD FilingStatus = 34;
constexpr DWORD FilingText = 35;          // confirmation number or error text
constexpr DWORD FilingTime = 36;
constexpr DWORD NameChanged = 37;         // 1: the name changed since the last return
constexpr DWORD HomeAddressSame = 38;     // 1: home address is the mailing address
constexpr DWORD MoveDate = 39;            // date of moving into the province of residence
constexpr DWORD ResidenceProvince = 79;   // current province of residence when not the mailing one (ENUMTYPE_PROVINCE, 0 none)
// Residence questions of some provinces and territories (0 no, 1 yes)
constexpr DWORD LandResidenceBC = 80;
constexpr DWORD LandResidenceNL = 81;
constexpr DWORD LandResidenceYT = 82;
constexpr DWORD FirstNationBC = 83;
constexpr DWORD FirstNationYT = 84;
constexpr DWORD FirstNationNameYT = 85;
constexpr DWORD TlichoNT = 86;
constexpr DWORD DelineNT = 87;
constexpr DWORD FirstNationIndexNT = 88;
// Optional survey answers, five groups of 5, 7, 5, 6 and 4 answers (rows)
constexpr DWORD Survey1 = 90;
constexpr DWORD Survey2 = 91;
constexpr DWORD Survey3 = 92;
constexpr DWORD Survey4 = 93;
constexpr DWORD Survey5 = 94;
// Spouse
constexpr DWORD SpouseFirstName = 40;
constexpr DWORD SpouseLastName = 41;
constexpr DWORD SpouseSIN = 42;
constexpr DWORD SpouseBirthDate = 43;
constexpr DWORD SpouseNetIncome = 44;
constexpr DWORD SpouseUCCB = 45;
constexpr DWORD SpouseUCCBRepayment = 46;
constexpr DWORD SpouseSelfEmployed = 47;
constexpr DWORD SpouseImmigrant = 48;
constexpr DWORD SpouseTaxableIncome = 49;
// Direct deposit (taken from the T1DD)
constexpr DWORD DDBranch = 50;
constexpr DWORD DDInstitution = 51;
constexpr DWORD DDAccount = 52;
// Kept by the calculation
constexpr DWORD CPPFormChoice = 60;       // 0 none, 1 Schedule 8 (form 150), 2 RC381 (form 148)
constexpr DWORD RentalStatements = 61;
constexpr DWORD BusinessStatements = 62;
constexpr DWORD ProfessionalStatements = 63;
constexpr DWORD FarmingStatements = 64;
constexpr DWORD CommissionStatements = 65;
constexpr DWORD FishingStatements = 66;
constexpr DWORD InfirmDependants18Plus = 67;
constexpr DWORD DependantChildren0To18 = 68;
constexpr DWORD InfirmDependantsAll = 69;
constexpr DWORD CPPMonths = 70;
constexpr DWORD DaysInYear = 71;
constexpr DWORD ResidentDays = 72;
constexpr DWORD BankruptDays = 73;
constexpr DWORD F399Election = 74;        // elected to pay CPP on other income (CPT20)
constexpr DWORD CPPNotQPP = 75;           // contributions are CPP, not QPP
constexpr DWORD FarmingLossFlag = 76;
constexpr DWORD Line55320Flag = 77;
constexpr DWORD MedicalFlag = 78;
// Named amounts that are not T1 lines
constexpr DWORD T2205Under65 = 100;
constexpr DWORD T2205Over65 = 101;
constexpr DWORD T2205Negated = 102;
constexpr DWORD CPPAmounts = 103;         // six rows, from RC381 or Schedule 8
constexpr DWORD T2204Amount = 104;
constexpr DWORD T2204Remainder = 105;
constexpr DWORD TaxExemptIncome = 106;
constexpr DWORD ForeignTaxAdjustment = 107;
constexpr DWORD FarmingLossAmount = 108;
constexpr DWORD Cond55320A = 109;
constexpr DWORD Cond55320B = 110;
constexpr DWORD ChildCareCondition = 111;
constexpr DWORD MortgageForeclosure1 = 112;
constexpr DWORD MortgageForeclosure2 = 113;
constexpr DWORD Line23200Companion = 114;
constexpr DWORD SelfMedical = 115;
constexpr DWORD SpouseMedical = 116;
constexpr DWORD DependantMedical = 117;   // twelve rows, one per dependant slot
constexpr DWORD OtherNetIncome = 118;     // the further self-employment net income (partnerships)
// Inputs of the federal calculation (ids it reads; see FedCalcFields.h there)
constexpr DWORD EiBenefitsRepayable = 119;      // T4E box 15 when box 7 shows a repayment rate
constexpr DWORD DisabilityClaim = 120;          // the disability amount is claimed (also carried from an older return)
constexpr DWORD DisabilityCareExpenses = 121;   // child care and attendant care claimed for a person under 18
constexpr DWORD CarriedMoving = 140;            // moving expenses carried from an older return's T1-M
constexpr DWORD OldSch1Values = 141;            // three rows: values of an older return's Schedule 1
constexpr DWORD SpouseNoEstimates = 142;        // 1: the spouse would not receive the benefit estimates
constexpr DWORD TuitionCarryForward = 143;      // federal tuition carry-forward from 2018
constexpr DWORD ProvTuitionCarryForward = 144;  // provincial tuition carry-forward from 2018
constexpr DWORD HBPRequired = 145;              // Home Buyers' Plan repayment required for 2019
constexpr DWORD LLPRequired = 146;              // Lifelong Learning Plan repayment required for 2019
constexpr DWORD AutoFillDate = 147;             // when the Auto-Fill download was applied
constexpr DWORD ExemptIncomeFlag = 148;         // income exempt under the Indian Act
constexpr DWORD SelfEmployedCPP = 149;          // self-employed CPP indicator
constexpr DWORD GeneralIncomeItem = 150;        // the planner's extra income
constexpr DWORD GeneralDeductionItem = 151;     // the planner's extra deduction
constexpr DWORD SharedInterestAdjustment = 152; // interest moved to the spouse (line 12100)
constexpr DWORD SharedGainAdjustment = 153;     // capital gains moved to the spouse (line 12700)
constexpr DWORD TransferredTax = 154;           // tax deducted moved by the pension split (T1032)
constexpr DWORD SplitIncomeAmount = 155;        // split income subject to TOSI
constexpr DWORD SlipBusinessAmount = 156;       // business income reported on slips
constexpr DWORD BankruptNetIncome = 157;        // net income of the bankruptcy part
constexpr DWORD BankruptSecondAmount = 158;
constexpr DWORD ForeignPlanDeduction = 159;     // RC267/RC268/RC269 deduction
constexpr DWORD FormOptionFlags = 160;          // flags byte the default forms were made with
// The spouse's parts of adjusted net income and date of entry, copied from
// the spouse's own return on a coupled return.
constexpr DWORD SpouseANIDeducted = 161;   // UCCB and RDSP income (lines 11700 and 12500)
constexpr DWORD SpouseANIAddedBack = 162;  // UCCB repayment (line 21300)
constexpr DWORD SpouseEntryDate = 163;
// Read by the filing eligibility: the preparer's mark that a bankruptcy
// return goes on paper rather than by ZEDEV, and the contributions of
// Forms RC267, RC268 and RC269 (NETFILE takes at most one of them).
constexpr DWORD ZedevBankruptBlock = 164;
constexpr DWORD RC267Amount = 165;
constexpr DWORD RC268Amount = 166;
constexpr DWORD RC269Amount = 167;
// The net capital losses of other years the preparer claims (the T1 page or
// last year's amounts); line 25300 takes at most the year's taxable capital
// gains of them.
constexpr DWORD NetCapitalLossesClaim = 175;
// Ids 400 and up are the staged calculation's own (T1CalcFields.h).
}  // namespace T1F

// T1 marital status values.
enum T1MaritalStatus : int {
    MARITAL_MARRIED = 0,
    MARITAL_COMMON_LAW = 1,
    MARITAL_WIDOWED = 2,
    MARITAL_DIVORCED = 3,
    MARITAL_SEPARATED = 4,
    MARITAL_SINGLE = 5,
};
