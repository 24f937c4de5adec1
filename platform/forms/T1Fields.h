#pragma once
// Field ids of the T1 (form type 1). Every amount that is a line of the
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
