#pragma once
// The federal form classes, one per class name of the form factory. Each is
// a data-driven form (CFieldForm) over its field table (FormTables.h); the
// calculation methods are those the staged calculation calls.

#include <cstdio>
#include <vector>

#include "platform/fedcalc/TaxStairs.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/NetfileGenObjParamStru.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1Fields.h"

// Field ids of the T183 that its own operations use.
namespace T183F {
constexpr DWORD EmailConsent = 1, Phone = 2, BusinessName = 3, FilerId = 4, FilerPassword = 5, SoftwareCode = 6;
constexpr DWORD DCN = 7, PadAmount = 8, PadDate = 9, PadBranch = 10, PadInstitution = 11, PadAccount = 12,
                AgreementTime = 13, Confirmation = 14;
// The answers the ZEDEV request carries: the CRA's contact before (Contact1)
// and after (Contact2) the assessment, as the index of the preferences'
// choice ("0" the tax preparer, "1" the client); whether the filer
// represents the taxpayer, until FilerExpiry; the Express NOA request.
constexpr DWORD Contact1 = 15, Contact2 = 16, FilerExpiry = 18, PreparerRepresents = 29, ExpressNOA = 30;
}

// Field ids of the T1-DD that the filing reads.
namespace T1DDF {
constexpr DWORD Account = 3;
// Set by the calculation while the form is in the return.
constexpr DWORD DepositRequested = 7;
}

// Field ids of the T1013 and the T1135 (see FieldsFederal.cpp).
namespace T1013F {
constexpr DWORD SoftwareId = 1, FirstName = 2, LastName = 3, SIN = 4, PostalCode = 5, RepId = 6, Level = 7,
                OnlineAccess = 8, ExpiryDate = 9, EfilerNumber = 10, Status = 11, Number = 12, Error = 13, Time = 14,
                Date = 15, Phone = 16, RepFirstName = 17, RepLastName = 18, GroupId = 19, GroupName = 20,
                BusinessNumber = 21, BusinessName = 22, MailAddress = 23, RepPhone = 24;
}
namespace T1135F {
constexpr DWORD Category = 1, FirstName = 2, LastName = 3, SIN = 4, Country = 5, MaxCost = 6, Income = 7, Status = 11,
                Number = 12, Time = 14, RestOfName = 15, Street = 16, City = 17, PostalCode = 18, Phone = 19,
                CountryCode = 20, Date = 21;
constexpr int kPropertyRows = 20;
}

// Results of the body writers of the request documents (the T1013, the
// T183 pre-authorised debit agreement, the T1135).
constexpr int REQUEST_BODY_OK = 0;
constexpr int REQUEST_BODY_NO_ONLINE_ACCESS = 10;  // T1013 without online access
constexpr int REQUEST_BODY_WRITE_FAILED = -2;      // the file could not be written

// T1 General 2019: identification, status and the return's lines.
// A name split at its last blank: the text before it is first, the text
// after it rest; without a blank, or with the blank as the last character,
// all of it is first and rest is empty.
void SplitAtLastBlank(const CString& text, CString& first, CString& rest);

class TaxData_T1New : public CFieldForm {
public:
    explicit TaxData_T1New(WORD type = 1);

    // A return kept before line 25300 was worked out holds the preparer's
    // claim of net capital losses on the line itself: the claim the line is
    // worked out from takes it (once; the calculation and the new year call
    // it), and the T1 is marked as holding the claim apart.
    void AdoptNetCapitalLossClaimFromLine();
    void ChangeToNewYearData(bool keepValues) override;
    // Asked before filing: a claim of net capital losses of other years that
    // line 25300 had to cut.
    int Warning() override;

    // Status queries; ages and dates are as of 31 December 2019.
    bool HasSpouse() const;              // married or common-law on 31 December
    bool CanClaimSpouse() const;         // had a spouse at some time in 2019
    bool HasMaritalChange() const;       // marital status changed in 2019
    bool HasSelfEmploymentIncome() const;
    bool IsAgeNotUnder65() const;
    bool IsAgeUnder18() const;
    bool IsBankrupt() const;             // bankruptcy date in 2019
    bool IsPostBankrupt() const;
    bool IsDeceased() const;
    bool IsDeceasedForZedevReporting() const;  // died in 2019
    bool KnowDeceasedDate() const;
    bool IsEmmigrant() const;            // left Canada in 2019
    bool IsImmigrant() const;            // entered Canada in 2019
    bool IsSpouseImmigrant() const;
    bool IsSpouseAgeNotUnder18() const;
    bool IsSpouseAgeNotUnder65() const;
    bool IsWidowedInTaxYear() const;
    bool IsNonRefTaxCreditAllUsed() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    bool isCPT30AnswerNeeded() const;
    bool isEligibleForSch14() const;
    bool isField372Allowed(int field372) const;
    bool isField374Allowed(int field372) const;
    bool shouldProrateAsImmigrant() const;
    int GetAge() const;                  // -1 without a birth date
    int GetSpouseAge() const;            // -1 without a spouse's birth date
    int GetBirthMonth() const;           // 1 to 12, 0 without a birth date
    int GetBankruptDaysInTaxYear() const;
    int GetBankruptMonthsInTaxYear() const;

    // The identity fields the filing writers test for emptiness or a date.
    CStringField SINField() const { return CStringField(*this, T1F::SIN); }
    CStringField FirstNameField() const { return CStringField(*this, T1F::FirstName); }
    CStringField LastNameField() const { return CStringField(*this, T1F::LastName); }
    CStringField CareOfField() const { return CStringField(*this, T1F::CareOf); }
    CStringField CityField() const { return CStringField(*this, T1F::City); }
    CStringField PostalCodeField() const { return CStringField(*this, T1F::PostalCode); }
    CStringField PhoneField() const { return CStringField(*this, T1F::Phone); }
    CStringField EmailField() const { return CStringField(*this, T1F::Email); }
    CDateField MoveDateField() const { return CDateField(*this, T1F::MoveDate); }

    // Identity helpers
    void ConstructFullName(CString& name) const;
    // The first-name field, blanks trimmed on both sides, split at its last
    // blank: the given name before it, the middle names after it.
    void SplitFirstName(CString& given, CString& rest) const;
    void GetFullAddressWithoutPostcode(int style, CString& address) const;
    void clearSpouseInfo();
    int SyncWithSpouseMailingAddr(const TaxData_T1New* other);

    // Calculation steps (filled by the federal calculation).
    int CalculateTotalIncome(bool final);
    int CalculateNetIncomeBeforeCCT();
    int CalculateNetIncomeAfterCCT(bool final);
    int CalculateTaxableIncome(bool final);
    int CalculateLine213ByWorkSheet();
    int CalculateLine314ByWorkSheet();
    int CalculateLine440ByWorkSheet();
    int CalculateField350AndField410_414();
    int CalculateFedTax1stStep();
    int CalculateField404();
    int CalculateField406();
    int CalculateField417(bool final);
    int CalculateField429AndNonResiSurTax();
    int CalculateFedTax();
    int CalculateBeforeLine437(bool final);
    int CalculateBalance(bool final);
    static double CalculateAgeAmount(bool claim, double netIncome, int days, int daysInYear, double maxAmount,
                                     double threshold, double rate);
    double getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const;
    double getNetIncForAgeAmt(int which) const;
    void getSelfEmploymentIncomeForCPP(double& a, double& b) const;
    double getSelfEmploymentIncomeWithoutLoss() const;
    double getBill51AmountK() const;
    void GetIncomeThresholds(std::vector<double>& thresholds) const;

    // The federal rate chart (Schedule 2's spouse limit, the marginal rate).
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

private:
    bool DateInTaxYear(DWORD field) const;

    // An age with the birth date it was worked from: a recalculation asks
    // for the ages many times, and splitting a date into its year is the
    // dear part. A changed date is told by its value, so nothing has to
    // forget the age when the preparer types another one.
    struct AgeOfDate {
        DATE date = 0.0;
        COleDateTime::DateTimeStatus status = COleDateTime::null;
        int age = -1;
    };
    int AgeFrom(DWORD field, AgeOfDate& known) const;
    mutable AgeOfDate m_age;
    mutable AgeOfDate m_spouseAge;
};

// Schedule 1 - Federal Tax (old layout)
class TaxData_Sch1_Old : public CFieldForm {
public:
    explicit TaxData_Sch1_Old(WORD type = 2);
};

// Schedule 2 - Federal Amounts Transferred From Your Spouse or Common-Law Partner
class TaxData_Sch2 : public CFieldForm {
public:
    explicit TaxData_Sch2(WORD type = 3);
    int Calculate01();
};

// Field ids of the T5013: four partnership blocks (rows 0 to 3).
namespace T5013F {
constexpr DWORD PartnershipName = 1, PartnershipKind = 2, Province = 3, SIN = 4, GrossIncome = 5, NetIncome = 6;
// The record's statement header (selected financial data).
constexpr DWORD Address = 7, PostalCode = 8, PeriodStart = 9, PeriodEnd = 10, PartnershipId = 11, OwnershipPercent = 12,
                TaxShelterId = 13, LastYear = 14, GSTNumber = 15;
// The partner's share: the partnership's net income before adjustments
// (times the percentage, into NetIncome), the limited-partner mark and the
// T1 line the block's net income goes to (calculated).
constexpr DWORD PartnershipNetIncome = 16, LimitedPartner = 17, ReportingLine = 60;
constexpr int kBlocks = 4;
// Kinds of a block; a block of kind KindNone is not in use.
constexpr LONG KindNone = -1, KindRental = 1, KindBusiness = 2, KindProfessional = 3, KindCommission = 4, KindFarming = 5,
               KindFishing = 6;
}

// Field ids of the CPT20 that its own operations use; entries are rows 0 to 5.
namespace CPT20F {
constexpr DWORD Elected = 1, ElectedF399 = 2, CPPForm = 3, EntryPensionable = 4, EntryBox16 = 5, EntryBox17 = 6,
                OtherElected = 7, SlipElected = 8, OtherEarnings = 61;
constexpr int kEntries = 6;
}

// Field ids of Schedule 3 that its own operations use.
namespace Sch3F {
constexpr DWORD EquityCount = 1, EquityDescription = 2, EquityYearAcquired = 3, EquityProceeds = 4, EquityCost = 5,
                EquityOutlays = 6, EquityUnits = 7;
constexpr int kEquityRows = 200;
}

// Schedule 3 - Capital Gains (or Losses) in 2019
class CTaxData_Schedule_3 : public CFieldForm {
public:
    explicit CTaxData_Schedule_3(WORD type = 4);
    int CalculateBeforeLine193();
    int CalculateToEnd();
    double getMortgageForClosureAndConditionSale();
    // Room for `count` more shares-and-units entries after those in use;
    // false when the schedule's rows cannot hold them all.
    bool AllocateMoreEquityEntries(int count);
};

// Schedule 4 - Statement of Investment Income
class TaxData_Sch4 : public CFieldForm {
public:
    explicit TaxData_Sch4(WORD type = 5);
    int Calculate01();
};

// Schedule 5 - Amounts for Spouse or Common-Law Partner and Dependants
class TaxData_Sch5 : public CFieldForm {
public:
    explicit TaxData_Sch5(WORD type = 6);
    int Calculate01();
};

// Schedule 7 - RRSP and PRPP Unused Contributions, Transfers, and HBP or LLP Activities
class TaxData_Sch7 : public CFieldForm {
public:
    explicit TaxData_Sch7(WORD type = 7);
    int Calculate01();
};

// Schedule 8 - Canada Pension Plan Contributions (old layout)
class TaxData_Sch8 : public CFieldForm {
public:
    explicit TaxData_Sch8(WORD type = 8);
};

// Schedule 9 - Donations and Gifts
class TaxData_Sch9 : public CFieldForm {
public:
    explicit TaxData_Sch9(WORD type = 9);
    int Calculate01();
};

// Schedule 10 - Employment Insurance Premiums on Self-Employment (old)
class CTaxData_Schedule_10 : public CFieldForm {
public:
    explicit CTaxData_Schedule_10(WORD type = 10);
};

// Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit Limit
class TaxData_Sch11 : public CFieldForm {
public:
    explicit TaxData_Sch11(WORD type = 11);
    int Calculate01();
    double getF59140();
    // The part of the designation (line 32700) the student's own claim
    // leaves transferable: what the spouse's or parent's return receives.
    static constexpr DWORD kTransferAllowed = 60;
};

// T776 Statement of Real Estate Rentals
class CTaxData_T776 : public CFieldForm {
public:
    explicit CTaxData_T776(WORD type = 12);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T778 Child Care Expenses Deduction for 2019
class TaxData_T778New : public CFieldForm {
public:
    explicit TaxData_T778New(WORD type = 13);
    int Calculate01();
    int SyncWithSpouseT778(TaxData_T778New* other);
};

// T929 Disability Supports Deduction
class TaxData_T929New : public CFieldForm {
public:
    explicit TaxData_T929New(WORD type = 14);
    int Calculate01();
};

// T1163 Statement A - AgriStability and AgriInvest Programs Information and Statement of Farming Activities for Individuals
class CTaxData_T1163 : public CFieldForm {
public:
    explicit CTaxData_T1163(WORD type = 15);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T1172 Additional Tax on Accumulated Income Payments from RESPs
class TaxData_T1172New : public CFieldForm {
public:
    explicit TaxData_T1172New(WORD type = 17);
    int Calculate01();
};

// T1212 Statement of Deferred Security Options Benefits
class TaxData_T1212New : public CFieldForm {
public:
    explicit TaxData_T1212New(WORD type = 18);
    int Calculate01();
    // The new year opens with this year's closing balance.
    void ChangeToNewYearData(bool keepValues) override;
};

// T2038(IND) Investment Tax Credit (Individuals)
class TaxData_T2038New : public CFieldForm {
public:
    explicit TaxData_T2038New(WORD type = 20);
    int CalculateToLineC();
    int CalculateToLineD();
    // What the T691 found: whether minimum tax applies and the net minimum
    // tax the credit may not cut into, with the T1's political and
    // labour-sponsored funds credits (lines 41000 and 41400).
    void SetMinimumTax(bool applies, double netMinimumTax, double otherCredits);
    int CalculateToEnd(bool minimumTax);
};

// T2042 Statement of Farming Activities
class CTaxData_T2042 : public CFieldForm {
public:
    explicit CTaxData_T2042(WORD type = 21);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T2124 Statement of Business Activities (old)
class CTaxData_T2124 : public CFieldForm {
public:
    explicit CTaxData_T2124(WORD type = 22);
};

// T2204 Employee Overpayment of 2019 Employment Insurance Premiums
class TaxData_T2204_New : public CFieldForm {
public:
    explicit TaxData_T2204_New(WORD type = 23);
    int Calculate();
};

// GST370 Employee and Partner GST/HST Rebate Application
class CTaxData_GST370 : public CFieldForm {
public:
    explicit CTaxData_GST370(WORD type = 28);
    int Calculate01();
};

// T1206 Tax on Split Income
class TaxData_T1206New : public CFieldForm {
public:
    explicit TaxData_T1206New(WORD type = 29);
    int CalculateTOSI();
    int CalculateFederal();
};

// T626 Overseas Employment Tax Credit
class TaxData_T626_New : public CFieldForm {
public:
    explicit TaxData_T626_New(WORD type = 30);
};

// T691 Alternative Minimum Tax
// What the return hands the T691 before its first step.
struct T691Amounts {
    double l26000 = 0;
    double totalCapitalGains = 0;  // Schedule 3 line 19700
    double foreclosureGains = 0;   // Schedule 3 mortgage foreclosures and conditional sales
    double giftGains = 0;          // T1170 gains on gifts of listed securities
    double t1212Deduction = 0;     // half of the T1212 benefit
    double t4SecurityOptions = 0;  // T4 boxes 39 and 41 (on line 24900)
    double l12000 = 0, l12010 = 0, l21700 = 0;
    double creditsNotAllowed = 0;  // lines 31400, 31800, 32400 and 32600
    double l40400 = 0, l35000 = 0;
    bool deceased = false;  // minimum tax does not apply to a person who died in the year
};
class TaxData_T691New : public CFieldForm {
public:
    explicit TaxData_T691New(WORD type = 31);
    void SetPart1Amounts(const T691Amounts& amounts);
    // Part 3: the surtax on business income outside Canada and the credits
    // that reduce the regular tax.
    void SetPart3Amounts(double surtax, double l40500, double l41000, double investmentCredit, double l41400);
    int CalculateToLine65andMinitaxCarryOverAndLine102();
    int CalculateToLine95();
    int CalculateToEnd();
    double MinimumAmount() const;
    double NetMinimumTax() const;
    bool MinimumTaxApplies() const;
    // The form's test once Part 2 is worked out: the minimum amount is more
    // than the regular basic federal tax.
    bool MinimumAmountExceedsRegularTax() const;
    // The calculation put the form on the return because of that test.
    void MarkAddedByCalculation();
    // Asked before filing: a form the calculation added, with the tax it adds.
    int Warning() override;
};

// T936 Calculation of Cumulative Net Investment Loss (CNIL)
class TaxData_T936New : public CFieldForm {
public:
    explicit TaxData_T936New(WORD type = 32);
    int Calculate01();
};

// T2036 Provincial or Territorial Foreign Tax Credit
class CTaxData_T2036 : public CFieldForm {
public:
    explicit CTaxData_T2036(WORD type = 34);
};

// T2209 Federal Foreign Tax Credits
class TaxData_T2209_2036 : public CFieldForm {
public:
    explicit TaxData_T2209_2036(WORD type = 35);
    int Calculate01();
    int Adjust15Percent();
};

// T2017 Summary of Reserves on Dispositions of Capital Property
class TaxData_T2017New : public CFieldForm {
public:
    explicit TaxData_T2017New(WORD type = 37);
    int Calculate01();
};

// T5013 Partnership Statement of Income
class CTaxData_T5013 : public CFieldForm {
public:
    explicit CTaxData_T5013(WORD type = 38);
    int Calculate01();
    bool IsThisSFD(int index);
    double GetTotalNonLossNetIncome();
    int ConvertToNetfile(BYTE flags, int index, NetfileGenObjParamStru* param);
    int HaveRentalIncome();
    int HaveBusinessIncome();
    int HaveProfessionalIncome();
    int HaveFarmIncome();
    int HaveCommissionIncome();
    int HaveFishIncome();
    int WriteFreeData(BYTE flags, int index, NetfileGenObjParamStru& param);
    int GetCountOfBarcodeSFDForms();
    int GetCountOfSFDForms();

private:
    int CountBlocksOfKind(LONG kind) const;
};

// T1A Request for Loss Carryback
class TaxData_T1ANew : public CFieldForm {
public:
    explicit TaxData_T1ANew(WORD type = 39);
    int Calculate01();
};

// T657 Calculation of Capital Gains Deduction for 2019
class TaxData_T657New : public CFieldForm {
public:
    explicit TaxData_T657New(WORD type = 40);
    int Calculate01();
};

// T2222 Northern Residents Deductions - 2019
class CTaxData_T2222 : public CFieldForm {
public:
    explicit CTaxData_T2222(WORD type = 49);
    int Calculate01();
};

// T2121 Statement of Fishing Activities
class CTaxData_T2121 : public CFieldForm {
public:
    explicit CTaxData_T2121(WORD type = 51);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T1-DD(1) Direct Deposit Request - Individuals
class CTaxData_T1DD : public CFieldForm {
public:
    explicit CTaxData_T1DD(WORD type = 52);
    int Calculate01();
};

// RC71 Discounter's Statement
class CTaxData_RC71 : public CFieldForm {
public:
    explicit CTaxData_RC71(WORD type = 53);
    int Calculate01();
};

// T5004 Claim for Tax Shelter Loss or Deduction
class CTaxData_T5004 : public CFieldForm {
public:
    explicit CTaxData_T5004(WORD type = 55);
    int Calculate01();
};

// CPT20 Election to Pay Canada Pension Plan Contributions
class TaxData_CPT20_New : public CFieldForm {
public:
    explicit TaxData_CPT20_New(WORD type = 57);
    int Calculate();
    bool hadElectedF399IncomeToPayCPP();
    bool hadElectedIncomeToPayCPP();
    void clearEntry();
    void setEntryN(int entry, double pensionable, double box16, double box17);
};

// T777 Statement of Employment Expenses
class TaxData_T777New : public CFieldForm {
public:
    explicit TaxData_T777New(WORD type = 59);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T1219 Provincial or Territorial Alternative Minimum Tax
class CTaxData_T1219 : public CFieldForm {
public:
    explicit CTaxData_T1219(WORD type = 89);
};

// TL2 Claim for Meals and Lodging Expenses
class TaxData_TL2_New : public CFieldForm {
public:
    explicit TaxData_TL2_New(WORD type = 92);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// Tax Summary
class TaxData_T1KSNew : public CFieldForm {
public:
    explicit TaxData_T1KSNew(WORD type = 93);
    int Calculate01();
    // Clears the T1 part: the identity taken from the T1 and every T1 line.
    void resetT1Part();
    // Every T1 line amount into the same line of the summary.
    void TakeT1Lines(const TaxData_T1New& t1);
};

// T183 Information Return for Electronic Filing of an Individual's Income Tax and Benefit Return
class TaxData_T183New : public CFieldForm {
public:
    explicit TaxData_T183New(WORD type = 96);
    int Calculate01();
    virtual int ValidatePAD(BYTE mode, CStringList& messages);
    // The pre-authorised debit agreement as a whole request document. 0, or
    // REQUEST_BODY_WRITE_FAILED.
    int getT183PadXMLContent(const CString& templateFolder, FILE* file);
    CString getDCN();
};

// T1153 Joint Election for Tax Payable (deceased)
class CTaxData_T1153 : public CFieldForm {
public:
    explicit CTaxData_T1153(WORD type = 97);
    int Calculate01();
};

// T1135 Foreign Income Verification Statement
class TaxData_T1135New : public CFieldForm {
public:
    explicit TaxData_T1135New(WORD type = 101);
    int Calculate01();
    // What the statement needs before it is submitted online: the number
    // of errors, their texts appended to messages.
    int Validate(BYTE mode, CStringList& messages) override;
    // The statement as the body of the T1135 request document. 0, or
    // REQUEST_BODY_WRITE_FAILED.
    int getT1135XMLContent(const CString& templateFolder, FILE* file);
};

// T1-M Moving Expenses Deduction
class CTaxData_T1M : public CFieldForm {
public:
    explicit CTaxData_T1M(WORD type = 102);
    int Calculate01();
};

// T1223 Clergy Residence Deduction
class CTaxData_T1223 : public CFieldForm {
public:
    explicit CTaxData_T1223(WORD type = 103);
    int Calculate01();
    int Warning() override;
};

// T746 Calculating Your Deduction for Refund of Unused RRSP, PRPP, and SPP Contributions
class TaxData_T746New : public CFieldForm {
public:
    explicit TaxData_T746New(WORD type = 105);
    int Calculate01();
};

// T1229 Statement of Exploration and Development Expenses and Depletion Allowance
class CTaxData_T1229 : public CFieldForm {
public:
    explicit CTaxData_T1229(WORD type = 107);
    int Calculate01();
};

// T1273 Statement A - Harmonized AgriInvest and AgriStability Programs Information and Statement of Farming Activities for Individuals
class CTaxData_T1273 : public CFieldForm {
public:
    explicit CTaxData_T1273(WORD type = 109);
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// T1170 Capital Gains on Gifts of Certain Capital Property
class CTaxData_T1170 : public CFieldForm {
public:
    explicit CTaxData_T1170(WORD type = 113);
    int Calculate01();
};

// T1-ADJ T1 Adjustment Request
class CTaxData_T1ADJ : public CFieldForm {
public:
    explicit CTaxData_T1ADJ(WORD type = 116);
    int Calculate01();
};

// T1013 Authorizing or Cancelling a Representative
class TaxData_T1013New : public CFieldForm {
public:
    explicit TaxData_T1013New(WORD type = 117);
    int Calculate();
    // What the authorisation needs before it is submitted online: the
    // number of errors, their texts appended to messages.
    int Validate(BYTE mode, CStringList& messages) override;
    // The authorisation as the body of the T1013 request document. 0;
    // REQUEST_BODY_NO_ONLINE_ACCESS when it grants no online access (it
    // cannot be submitted online; nothing is written); or
    // REQUEST_BODY_WRITE_FAILED.
    int getT1013XMLContent(const CString& templateFolder, FILE* file);
};

// T1032 Joint Election to Split Pension Income
class TaxData_T1032_New : public CFieldForm {
public:
    explicit TaxData_T1032_New(WORD type = 118);
    int CalculatePensionInc();
    int CalculateIncomeTax();
    int CalculateIncomeTaxAfterAdjustment();
    int CalculateMaxSplitInc();
    double getF5344();
};

// Schedule 6 - Canada Workers Benefit
class TaxData_Sch6 : public CFieldForm {
public:
    explicit TaxData_Sch6(WORD type = 119);
    int Calculate01();
    bool isInNetfile();
};

// T2205 Amounts from a Spousal or Common-Law Partner RRSP, RRIF or SPP to Include in Income for 2019
class CTaxData_T2205 : public CFieldForm {
public:
    explicit CTaxData_T2205(WORD type = 124);
    int Calculate01();
};

// T2125 Statement of Business or Professional Activities
class TaxData_T2125_New : public CFieldForm {
public:
    explicit TaxData_T2125_New(WORD type = 125);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// RC267 Employee Contributions to a United States Retirement Plan for 2019
class TaxData_RC267New : public CFieldForm {
public:
    explicit TaxData_RC267New(WORD type = 136);
    int Calculate();
};

// RC268 Employee Contributions to a United States Retirement Plan for 2019 - Cross-Border Commuters
class TaxData_RC268New : public CFieldForm {
public:
    explicit TaxData_RC268New(WORD type = 137);
    int Calculate();
};

// RC269 Employee Contributions to a Foreign Pension Plan or Social Security Arrangement for 2019
class TaxData_RC269 : public CFieldForm {
public:
    explicit TaxData_RC269(WORD type = 138);
    int Calculate01();
};

// Schedule 13 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings
class TaxData_Sch13 : public CFieldForm {
public:
    explicit TaxData_Sch13(WORD type = 139);
    int Calculate();
};

// RC359 Tax on Excess Employee Profit Sharing Plan Amounts
class TaxData_RC359 : public CFieldForm {
public:
    explicit TaxData_RC359(WORD type = 145);
    int Calculate01();
};

// T2091(IND) Designation of a Property as a Principal Residence by an Individual
class TaxData_T2091 : public CFieldForm {
public:
    explicit TaxData_T2091(WORD type = 147);
    int Calculate01();
    int WriteFreeData(BYTE flags, NetfileGenObjParamStru& param);
};

// RC381 Inter-Provincial Calculation for CPP and QPP Contributions and Overpayments for 2019
class TaxData_RC381 : public CFieldForm {
public:
    explicit TaxData_RC381(WORD type = 148);
    int Calculate01();
    int mockCPPQPPMonthIfNeeded();
    double getUnderDeduction();
    void getCPPRelatedAmounts(double& a1, double& a2, double& a3, double& a4, double& a5, double& a6);
};

// RC383 Tax-Deferred Cooperative Share
class TaxData_RC383 : public CFieldForm {
public:
    explicit TaxData_RC383(WORD type = 149);
    int Calculate01();
};

// Schedule 8 - CPP Contributions on Self-Employment and Other Earnings
class TaxData_Sch8_14 : public CFieldForm {
public:
    explicit TaxData_Sch8_14(WORD type = 150);
    int Calculate01();
    int mockCPPQPPMonthIfNeeded();
    double getEmpUnderDeduction();
    void getCPPRelatedAmounts(double& a1, double& a2, double& a3, double& a4, double& a5, double& a6);
};

// Schedule 1-A - Enhanced Dividend Tax Credit
class TaxData_Sch1A : public CFieldForm {
public:
    explicit TaxData_Sch1A(WORD type = 151);
};

// T2203 Provincial and Territorial Taxes for 2019 - Multiple Jurisdictions
class TaxData_T2203 : public CFieldForm {
public:
    explicit TaxData_T2203(WORD type = 156);
    int Calculate01();
    int CalculatePage2();
    void resetBusiIncFromAllProvs();
    void addBusiInc(int province, double amount);
    // Whether a jurisdiction has business income allocated to it; the
    // T2203 keeps no other income by jurisdiction, so "any income" asks
    // the same rows.
    bool isProvActiveByBusiInc(int province) const;
    bool isProvActiveByAnyInc(int province) const { return isProvActiveByBusiInc(province); }
};

// Schedule 12 - Multigenerational Home Renovation Tax Credit
class TaxData_Sch12_2016 : public CFieldForm {
public:
    explicit TaxData_Sch12_2016(WORD type = 157);
    int Calculate01();
};

// T1159 Income Tax Return for Electing Under Section 216
class TaxData_T1159 : public CFieldForm {
public:
    explicit TaxData_T1159(WORD type = 161);
    int Calculate01();
};

// Schedule 14 - Climate Action Incentive
class TaxData_Sch14 : public CFieldForm {
public:
    explicit TaxData_Sch14(WORD type = 166);
    int Calculate01();
};

// Schedule A - Statement of World Income and Schedule B - Allowable Amount of Non-Refundable Tax Credits
class TaxData_SchA_B : public CFieldForm {
public:
    explicit TaxData_SchA_B(WORD type = 167);
    int CalculateSchA();
    int CalculateSchB();
    bool isF350MaybeRate90();
    double GetF350CaculatedUnderRate90();
};

// Schedule C - Electing Under Section 217 of the Income Tax Act
class TaxData_SchC : public CFieldForm {
public:
    explicit TaxData_SchC(WORD type = 168);
    int CalculatePart1();
    int CalculatePart2();
};

// T90 Income Exempt from Tax under the Indian Act
class TaxData_T90 : public CFieldForm {
public:
    explicit TaxData_T90(WORD type = 171);
    int Calculate01();
};

// T224 Ontario/Provincial Tax Adjustments
class TaxData_T224 : public CFieldForm {
public:
    explicit TaxData_T224(WORD type = 173);
    int Calculate01();
};

// T225 Provincial Tax Adjustments
class TaxData_T225 : public CFieldForm {
public:
    explicit TaxData_T225(WORD type = 174);
    int Calculate01();
};
