#pragma once
// One taxpayer's Auto-Fill Return data as the CRA's tax-data service
// delivers it: summary (instalments, RRSP history and limit, HBP and LLP
// repayments, account indicators), client information (status, dates,
// refund set-offs, reassessments, unfiled returns), carry-over amounts and
// up to 256 information slips. Every value is kept as the text the XML
// carried (UTF-8); numbers are made from the texts only where they are used.
//
// A download is read once from its "ZEdevIndividualIncomeTaxDataItem"
// element, stored in the database (tb_taxpayers, tb_taxdata) with its
// report, and read again from the stored XML when it is applied.

#include <cstdio>
#include <map>
#include <string>

#include "platform/mfc/CString.h"

class TiXmlElement;
class CppSQLite3DB;
class TaxSlip;

struct RRSPHistoryRow {
    std::string taxYear;
    std::string undeductedContributions;
    std::string currentYearContributions;
    std::string totalAvailableContributions;
    std::string repaymentToHbpOrLlp;
    std::string contributionsDeducted;
    std::string totalUnclaimedContributions;

    // True when each of the six amounts reads as exactly 0 (an empty text
    // included); the year is not looked at.
    bool IsEmptyRow() const;
};

struct TDDSummaryInfo {
    static constexpr int kMaxUnfiledYears = 100;
    static constexpr int kMaxRrspHistory = 100;

    std::string instalmentAmount;
    int unfiledYearCount = 0;
    std::string unfiledYears[kMaxUnfiledYears];
    int rrspHistoryCount = 0;
    RRSPHistoryRow rrspHistory[kMaxRrspHistory];
    std::string hbpRequiredRepayment;
    std::string hbpOutstandingBalance;
    std::string hbpUpdatedDate;
    std::string llpRequiredRepayment;
    std::string llpOutstandingBalance;
    std::string llpUpdatedDate;
    std::string rrspUpdatedDate;
    std::string rrspDeductionLimit;
    std::string rrspUnusedContribution;
    bool gstHstReturnPending = false;
    bool manageOnlineMail = false;
    bool returnedMail = false;
    bool foreignPropertyDeclared = false;
};

struct ReassessmentRow {
    std::string taxYear;
    std::string reassessmentDate;
};

struct TDDClientInfo {
    static constexpr int kMaxSetoffs = 40;
    static constexpr int kMaxReassessments = 20;
    static constexpr int kMaxInProgressYears = 20;
    static constexpr int kMaxUnfiledReturns = 20;

    bool nonResidentSourceDeduction = false;
    bool bankrupt = false;
    bool canadaWorkersBenefit = false;
    bool refundExamination = false;
    std::string emigrationDate;
    std::string immigrationDate;
    std::string disabilityEligibilityCode;
    std::string refundSetoffCode;
    int setoffCount = 0;
    std::string setoffProgramCode[kMaxSetoffs];
    std::string setoffProgramNumber[kMaxSetoffs];
    std::string setoffProgramAmount[kMaxSetoffs];
    // The program's contact text from the refund set-off codes table.
    std::string setoffProgramPhone[kMaxSetoffs];
    int reassessmentCount = 0;
    ReassessmentRow reassessments[kMaxReassessments];
    bool reassessmentInProgress = false;
    int inProgressYearCount = 0;
    std::string inProgressYears[kMaxInProgressYears];
    int unfiledReturnCount = 0;
    std::string unfiledReturnYears[kMaxUnfiledReturns];
};

struct NonCapitalLossRow {
    std::string taxYear;
    std::string currentYearLoss;
    std::string priorYearLoss;
    std::string subsequentYearLoss;
};

struct CapitalGainLossRow {
    std::string taxYear;
    std::string inclusionRate;
    std::string taxableCapitalGain;
    std::string unappliedNetLoss;
    std::string priorYearNetLoss;
    std::string subsequentYearNetLoss;
};

struct CapitalGainDeductionRow {
    std::string taxYear;
    std::string capitalGainDeduction;
    std::string netCapitalGainLoss;
    std::string netFarmPropertyDisposition;
    std::string netSmallBusinessShareDisposition;
};

struct TuitionCarryForwardRow {
    std::string taxYear;
    std::string carryForwardAvailable;
};

// The carry-over lists. Rows are made with new, one per delivered row, and
// owned by the person (TDDTaxDataOnePerson's destructor deletes them).
struct TDDCarryOverInfo {
    static constexpr int kMaxLossRows = 100;
    static constexpr int kMaxTuitionRows = 20;

    int nonCapitalLossCount = 0;
    NonCapitalLossRow* nonCapitalLosses[kMaxLossRows] = {};
    int capitalGainLossCount = 0;
    CapitalGainLossRow* capitalGainLosses[kMaxLossRows] = {};
    int capitalGainDeductionCount = 0;
    CapitalGainDeductionRow* capitalGainDeductions[kMaxLossRows] = {};
    int federalTuitionCount = 0;
    int provincialTuitionCount = 0;
    TuitionCarryForwardRow* federalTuition[kMaxTuitionRows] = {};
    TuitionCarryForwardRow* provincialTuition[kMaxTuitionRows] = {};

    // The carry-forward amount of the first row whose year equals taxYear
    // exactly; 0.0 when no row matches.
    double GetFederalTuitionCarryForward(const char* taxYear) const;
    double GetProvincialTuitionCarryForward(const char* taxYear) const;
};

class TDDTaxDataOnePerson {
public:
    static constexpr int kMaxSlips = 256;

    explicit TDDTaxDataOnePerson(int taxYear);
    virtual ~TDDTaxDataOnePerson();
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson&) = delete;
    TDDTaxDataOnePerson& operator=(const TDDTaxDataOnePerson&) = delete;

    // Reads one "ZEdevIndividualIncomeTaxDataItem" element into an object
    // just constructed. -1 when the item has no
    // "IndividualTaxpayerIdentifier" (nothing else is read), else 0.
    int ParseXml(TiXmlElement* item);
    // Creates the slips of the "Slips" element; answers slipCount.
    int ParseSlips(TiXmlElement* slipsElement);

    // The report shown with a stored download (report markup): replaces
    // out and answers 0.
    int MakeHtml(CString& out, const char* sin, const char* updateTime) const;

    // The taxpayer row's id for the SIN (name gets its name), 0 when there
    // is none or the query fails.
    static int FindTaxpayer(CppSQLite3DB* db, const char* sin, CString& name);
    // A new taxpayer row for the SIN; its id, 0 on failure.
    static int InsertTaxpayer(CppSQLite3DB* db, const char* sin);
    // Replaces every stored download of the taxpayer with this one, as one
    // step: on failure the old rows stay. The rows inserted (1), 0 on failure.
    static int ReplaceTaxData(CppSQLite3DB* db, int uid, const char* createTime, const char* data1,
                              const char* html1, int taxYear);
    // Stores the download (the item's XML text) with its report under the
    // SIN's taxpayer: 1 when stored; -1 when it failed, which is written to
    // log (when given) and leaves the database as it was.
    int SaveIntoDB(CppSQLite3DB* db, FILE* log, const std::string& sin, const CString& itemXml) const;

    // Convenience for the apply road: parses a stored download's XML text
    // (UTF-8) and reads its item. -1 when the text does not parse or holds
    // no item with an identifier; error (when given) says why.
    int ParseItemText(const std::string& xmlText, std::string* error = nullptr);

    // A stored download (row id of tb_taxdata) read into an object just
    // constructed: 1 read, 0 no such row, -2 the stored text does not
    // parse, -100 the database failed.
    int LoadFromDB(CppSQLite3DB* db, int id);
    // Deletes one stored download (the taxpayer row stays); the rows
    // deleted, 0 on failure.
    static int DeleteFromDB(CppSQLite3DB* db, int id);

    int taxYear;
    std::string taxpayerId;
    TDDSummaryInfo summary;
    TDDClientInfo client;
    TDDCarryOverInfo carryOver;
    int slipCount = 0;
    TaxSlip* slips[kMaxSlips] = {};
};

// Refund set-off codes table (program code -> contact text), read once
// from refundSetOffCodesPath on first use. The list of downloads sets the
// path to the program folder + "/cde-elements-19b.csv".
extern CString refundSetOffCodesPath;
extern std::map<std::string, std::string> refundSetOffCodes;
extern bool refundSetOffCodesLoaded;

// Fills the table from the codes file: heading row skipped, rows of at
// least 10 fields give field 3 -> field 10, the first row of a code wins.
// A missing file gives an empty table.
void LoadRefundSetOffCodes();
// The contact text of a program code ("" when absent); loads the table on
// first use. Safe to call from any thread.
std::string GetRefundSetOffProgramName(const std::string& code);
// Empties the table and marks it unloaded, so that the next lookup reads
// the file again (tests, and a change of program folder).
void ResetRefundSetOffCodes();
