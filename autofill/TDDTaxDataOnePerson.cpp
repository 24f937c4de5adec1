/*
 * Reads one taxpayer's tax-data item element into the person's summary, client, carry-over and
 * slip members, and stores, loads and deletes downloads in tb_taxpayers and tb_taxdata. ParseXml
 * walks each section with small null-tolerant helpers, and every loop stops at its array's limit,
 * so extra elements are dropped. Set-off rows look up a contact text in the shared codes table,
 * which is loaded lazily under one mutex. SaveIntoDB builds the report first, then finds or
 * inserts the taxpayer and replaces its downloads inside one savepoint, which is released only
 * when a row went in.
 */
#include "autofill/TDDTaxDataOnePerson.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "autofill/DatabaseSavepoint.h"
#include "autofill/TaxpayerRows.h"
#include "autofill/TaxSlip.h"
#include "autofill/TaxSlips.h"
#include "platform/control/CppSQLite3.h"
#include "platform/control/DateUtil.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"

CString refundSetOffCodesPath;
// refundSetOffCodes and refundSetOffCodesLoaded are read and changed in this file only while
// CodesLock is held, and LoadCodesLocked reads refundSetOffCodesPath under it.
std::map<std::string, std::string> refundSetOffCodes;
bool refundSetOffCodesLoaded = false;

namespace {

// The codes table is filled on first use from the worker thread of a
// download or from the window thread; one lock covers filling and lookups.
std::mutex& CodesLock() {
    // A function-local static is built on the first call, and the language serializes that
    // construction, so every thread gets the same mutex.
    static std::mutex lock;
    return lock;
}

// Never returns null: a missing element or one without text gives "", so the result can always be
// assigned to a std::string.
const char* TextOf(const TiXmlElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

// Null in gives null out, so lookups can be chained: Child(Child(s, "UnfiledReturn"), "TaxYear")
// is null when either level is missing.
const TiXmlElement* Child(const TiXmlElement* element, const char* name) {
    return element ? element->FirstChildElement(name) : nullptr;
}

// The first element of a child run: the element's first child node when it
// is an element (a leading comment or text makes the run empty).
const TiXmlElement* FirstOfChildRun(const TiXmlElement* element) {
    // The run's elements are not checked by name: whatever element comes first starts the run, and
    // NextSiblingElement then takes every element that follows it.
    const TiXmlNode* first = element ? element->FirstChild() : nullptr;
    return first ? first->ToElement() : nullptr;
}

// Reads a sibling run into texts while below the limit.
template <size_t N>
void ReadYearRun(const TiXmlElement* first, std::string (&years)[N], int& count, int limit) {
    // The count restarts at 0, and the run takes every following sibling element whatever its
    // name. With a limit of 20 and 25 siblings, years[0..19] are filled and the rest are dropped.
    count = 0;
    for (const TiXmlElement* e = first; e && count < limit; e = e->NextSiblingElement()) years[count++] = TextOf(e);
}

// Child texts of a run element, in the row's field order after its year.
std::vector<std::string> ChildTexts(const TiXmlElement* element, std::initializer_list<const char*> names) {
    std::vector<std::string> texts;
    // The vector always has one entry per name, in order, so the callers' fixed indexes t[0] to
    // t[n-1] stay in range.
    texts.reserve(names.size());
    for (const char* name : names) texts.emplace_back(getElementSubEleStringText(element, name));
    return texts;
}

// Rows are appended after count, which is 0 in a just-constructed person, and reading stops once
// count reaches limit. Each row is allocated here and then owned by the array until DeleteRows
// frees it. fill sets the fields that come after the shared TaxYear.
template <typename Row, size_t N, typename Fill>
void ReadRowRun(const TiXmlElement* list, Row* (&rows)[N], int& count, int limit, Fill fill) {
    for (const TiXmlElement* e = FirstOfChildRun(list); e && count < limit; e = e->NextSiblingElement()) {
        Row* row = new Row;
        row->taxYear = getElementSubEleStringText(e, "TaxYear");
        fill(*row, e);
        rows[count++] = row;
    }
}

// A null year gives 0.0. Years compare as exact text and the first match wins: with rows for
// "2018" and "2019", asking for "2019" gives the second row's amount as a number.
double FirstCarryForward(TuitionCarryForwardRow* const* rows, int count, const char* taxYear) {
    if (!taxYear) return 0.0;
    for (int i = 0; i < count; ++i)
        if (rows[i] && rows[i]->taxYear == taxYear) return myStringToDouble(rows[i]->carryForwardAvailable.c_str());
    return 0.0;
}

// Deletion is bounded by both count and the array size N, and each freed slot is set to null so a
// later call deletes nothing twice.
template <typename Row, size_t N>
void DeleteRows(Row* (&rows)[N], int count) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
        delete rows[i];
        rows[i] = nullptr;
    }
}

// Runs with CodesLock already held by its callers. Clearing the table first means a reload keeps
// no codes from an earlier file.
void LoadCodesLocked() {
    refundSetOffCodes.clear();
    try {
        CString text;
        loadFileToString(refundSetOffCodesPath, text);
        std::vector<std::vector<std::string>> rows;
        ParseCSV(text, rows);
        // Row 0 is the heading and rows with fewer than 10 fields are skipped. emplace leaves an
        // existing key untouched, so a code's first row wins.
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].size() >= 10) refundSetOffCodes.emplace(rows[r][2], rows[r][9]);
    } catch (...) {
        // a damaged file leaves the pairs read so far
    }
}

}  // namespace

bool RRSPHistoryRow::IsEmptyRow() const {
    // atof reads only a leading number, so "", "0.00" and text that starts with no digit all read
    // as 0.0. A value such as "-5" ends the check with false.
    for (const std::string* amount : {&undeductedContributions, &currentYearContributions,
                                      &totalAvailableContributions, &repaymentToHbpOrLlp, &contributionsDeducted,
                                      &totalUnclaimedContributions})
        if (std::atof(amount->c_str()) != 0.0) return false;
    return true;
}

double TDDCarryOverInfo::GetFederalTuitionCarryForward(const char* taxYear) const {
    return FirstCarryForward(federalTuition, federalTuitionCount, taxYear);
}

double TDDCarryOverInfo::GetProvincialTuitionCarryForward(const char* taxYear) const {
    return FirstCarryForward(provincialTuition, provincialTuitionCount, taxYear);
}

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int year) : taxYear(year) {}

TDDTaxDataOnePerson::~TDDTaxDataOnePerson() {
    DeleteRows(carryOver.nonCapitalLosses, carryOver.nonCapitalLossCount);
    DeleteRows(carryOver.capitalGainLosses, carryOver.capitalGainLossCount);
    DeleteRows(carryOver.capitalGainDeductions, carryOver.capitalGainDeductionCount);
    DeleteRows(carryOver.federalTuition, carryOver.federalTuitionCount);
    DeleteRows(carryOver.provincialTuition, carryOver.provincialTuitionCount);
    DeleteRows(slips, slipCount);
}

int TDDTaxDataOnePerson::ParseXml(TiXmlElement* item) {
    // A null item finds no identifier and returns -1 here, so the item->FirstChildElement call
    // further down is only reached with a real element.
    const TiXmlElement* id = Child(item, "IndividualTaxpayerIdentifier");
    if (!id) return -1;
    taxpayerId = TextOf(id);

    if (const TiXmlElement* s = Child(item, "Summary")) {
        TDDSummaryInfo& m = summary;
        m.instalmentAmount = getElementSubEleStringText(s, "InstalmentAmount");
        // The run starts at the first TaxYear inside UnfiledReturn and goes on through its later
        // siblings.
        ReadYearRun(Child(Child(s, "UnfiledReturn"), "TaxYear"), m.unfiledYears, m.unfiledYearCount,
                    TDDSummaryInfo::kMaxUnfiledYears);
        m.rrspHistoryCount = 0;
        // The run starts at the first RRSPContribution and takes later siblings of any name, up to
        // 100 rows. rrspHistoryCount is reset just before the loop.
        for (const TiXmlElement* e = Child(Child(s, "RRSPContributionHistory"), "RRSPContribution");
             e && m.rrspHistoryCount < TDDSummaryInfo::kMaxRrspHistory; e = e->NextSiblingElement()) {
            const auto t = ChildTexts(e, {"TaxYear", "UndeductedContributionsAmount", "CurrentYearContributionsAmount",
                                          "TotalAvailableContributionsAmount", "RepaymentToHBPorLLPAmount",
                                          "ContributionsDeductedAmount", "TotalUnclaimedRRSPContributionsAmount"});
            // The aggregate's order matches the struct: t[0] is taxYear, and t[1] to t[6] are the
            // six amounts in the order the names were listed.
            m.rrspHistory[m.rrspHistoryCount++] = RRSPHistoryRow{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
        }
        m.gstHstReturnPending = getElementSubEleStringAsBool(s, "GSTHSTReturnIndicator", false);
        m.manageOnlineMail = getElementSubEleStringAsBool(s, "ManageOnlineMailIndicator", false);
        m.returnedMail = getElementSubEleStringAsBool(s, "ReturnedMailIndicator", false);
        m.foreignPropertyDeclared = getElementSubEleStringAsBool(s, "ForeignPropertyDeclaredIndicator", false);

        const TiXmlElement* h = Child(s, "HomeBuyerPlan");
        m.hbpOutstandingBalance = getElementSubEleStringText(h, "HomeBuyerPlanOutstandingBalanceAmount");
        m.hbpRequiredRepayment = getElementSubEleStringText(h, "HomeBuyerPlanRequiredRepaymentAmount");
        // The update date is read only when a repayment amount came, so an empty amount leaves
        // hbpUpdatedDate unchanged.
        if (!m.hbpRequiredRepayment.empty())
            m.hbpUpdatedDate = getElementSubEleStringAttribute(h, "HomeBuyerPlanRequiredRepaymentAmount", "updatedDate");
        const TiXmlElement* l = Child(s, "LifeLongLearningPlan");
        m.llpOutstandingBalance = getElementSubEleStringText(l, "LifeLongLearningPlanOutstandingBalanceAmount");
        m.llpRequiredRepayment = getElementSubEleStringText(l, "LifeLongLearningPlanRequiredRepaymentAmount");
        if (!m.llpRequiredRepayment.empty())
            m.llpUpdatedDate =
                getElementSubEleStringAttribute(l, "LifeLongLearningPlanRequiredRepaymentAmount", "updatedDate");
        if (const TiXmlElement* r = Child(s, "RegisteredRetirementSavingsPlan")) {
            // updatedDate is an attribute of the plan element itself, so it is read through the
            // parent s, while the amounts are read as children of r.
            m.rrspUpdatedDate = getElementSubEleStringAttribute(s, "RegisteredRetirementSavingsPlan", "updatedDate");
            m.rrspDeductionLimit = getElementSubEleStringText(r, "DeductionLimitAmount");
            m.rrspUnusedContribution = getElementSubEleStringText(r, "UnusedContributionAmount");
        }
    }

    if (const TiXmlElement* k = Child(item, "Client")) {
        TDDClientInfo& c = client;
        c.nonResidentSourceDeduction = getElementSubEleStringAsBool(k, "NonResidentSourceDeductionIndicator", false);
        c.bankrupt = getElementSubEleStringAsBool(k, "BankruptIndicator", false);
        c.canadaWorkersBenefit = getElementSubEleStringAsBool(k, "CanadaWorkersBenefitIndicator", false);
        c.refundExamination = getElementSubEleStringAsBool(k, "RefundExaminationIndicator", false);
        c.emigrationDate = getElementSubEleStringText(k, "EmigrationDate");
        c.immigrationDate = getElementSubEleStringText(k, "ImmigrationDate");
        if (const TiXmlElement* d = Child(k, "DisabilityEligibilities"))
            c.disabilityEligibilityCode = getElementSubEleStringText(d, "DisabilityAmountEligibilityCode");
        // Every child element of Reassessments forms the run, whatever its name, and rows go in
        // after reassessmentCount, up to 20.
        for (const TiXmlElement* e = FirstOfChildRun(Child(k, "Reassessments"));
             e && c.reassessmentCount < TDDClientInfo::kMaxReassessments; e = e->NextSiblingElement())
            c.reassessments[c.reassessmentCount++] = ReassessmentRow{getElementSubEleStringText(e, "TaxYear"),
                                                                     getElementSubEleStringText(e, "ReassessmentDate")};
        c.refundSetoffCode = getElementSubEleStringText(k, "RefundSetoffCode");
        for (const TiXmlElement* e = Child(Child(k, "RefundSetOffs"), "RefundSetoff");
             e && c.setoffCount < TDDClientInfo::kMaxSetoffs; e = e->NextSiblingElement()) {
            const int i = c.setoffCount++;
            c.setoffProgramCode[i] = getElementSubEleStringText(e, "RefundSetoffProgramCode");
            c.setoffProgramNumber[i] = getElementSubEleStringText(e, "RefundSetoffProgramNumber");
            c.setoffProgramAmount[i] = getElementSubEleStringText(e, "RefundSetoffProgramAmount");
            // Each set-off's contact text comes from the shared codes table, and an unknown code
            // gives "". The first lookup in the process may read the codes file, under the lock,
            // on the calling thread.
            c.setoffProgramPhone[i] = GetRefundSetOffProgramName(c.setoffProgramCode[i]);
        }
        const TiXmlElement* inProgress = Child(k, "ReassessmentInProgress");
        if (inProgress)
            c.reassessmentInProgress = getElementSubEleStringAsBool(inProgress, "ReassessmentInProgressIndicator", false);
        // This run also happens when inProgress is null: Child then gives null and the count is
        // set to 0.
        ReadYearRun(Child(inProgress, "ReassessmentTaxYear"), c.inProgressYears, c.inProgressYearCount,
                    TDDClientInfo::kMaxInProgressYears);
        ReadYearRun(Child(Child(k, "UnfiledReturn"), "TaxYear"), c.unfiledReturnYears, c.unfiledReturnCount,
                    TDDClientInfo::kMaxUnfiledReturns);
    }

    if (const TiXmlElement* o = Child(item, "CarryOver")) {
        TDDCarryOverInfo& co = carryOver;
        constexpr int kLoss = TDDCarryOverInfo::kMaxLossRows, kTuition = TDDCarryOverInfo::kMaxTuitionRows;
        ReadRowRun(Child(o, "NonCapitalLosses"), co.nonCapitalLosses, co.nonCapitalLossCount, kLoss,
                   [](NonCapitalLossRow& r, const TiXmlElement* e) {
                       const auto t = ChildTexts(e, {"CurrentYearNonCapitalLossAmount", "PriorYearNonCapitalLossAmount",
                                                     "SubsequentYearNonCapitalLossAmount"});
                       r.currentYearLoss = t[0], r.priorYearLoss = t[1], r.subsequentYearLoss = t[2];
                   });
        ReadRowRun(Child(o, "CapitalGainLosses"), co.capitalGainLosses, co.capitalGainLossCount, kLoss,
                   [](CapitalGainLossRow& r, const TiXmlElement* e) {
                       const auto t = ChildTexts(e, {"InclusionRate", "TaxableCapitalGainAmount", "UnappliedNetLossAmount",
                                                     "PriorYearNetLossAmount", "SubsequentYearNetLossAmount"});
                       r.inclusionRate = t[0], r.taxableCapitalGain = t[1], r.unappliedNetLoss = t[2];
                       r.priorYearNetLoss = t[3], r.subsequentYearNetLoss = t[4];
                   });
        ReadRowRun(Child(o, "CapitalGainDeductions"), co.capitalGainDeductions, co.capitalGainDeductionCount, kLoss,
                   [](CapitalGainDeductionRow& r, const TiXmlElement* e) {
                       const auto t = ChildTexts(e, {"CapitalGainDeductionAmount", "NetCapitalGainLossAmount",
                                                     "NetFarmPropertyDispositionAmount",
                                                     "NetSmallBusinessShareDispositionAmount"});
                       r.capitalGainDeduction = t[0], r.netCapitalGainLoss = t[1];
                       r.netFarmPropertyDisposition = t[2], r.netSmallBusinessShareDisposition = t[3];
                   });
        const auto tuition = [](TuitionCarryForwardRow& r, const TiXmlElement* e) {
            r.carryForwardAvailable = getElementSubEleStringText(e, "CarryForwardAvailableAmount");
        };
        ReadRowRun(Child(o, "FederalTuitionEducationTextBookAmounts"), co.federalTuition, co.federalTuitionCount,
                   kTuition, tuition);
        ReadRowRun(Child(o, "ProvincialTuitionEducationTextBookAmounts"), co.provincialTuition,
                   co.provincialTuitionCount, kTuition, tuition);
    }

    if (TiXmlElement* slipsElement = item->FirstChildElement("Slips")) ParseSlips(slipsElement);
    return 0;
}

// Slips are appended after slipCount until kMaxSlips is reached. release hands each slip's
// ownership to the slips array, and the destructor deletes it.
int TDDTaxDataOnePerson::ParseSlips(TiXmlElement* slipsElement) {
    // Each child element of a known slip name (prefix and letter case aside)
    // becomes a slip; others are passed over.
    for (const TiXmlElement* e = slipsElement ? slipsElement->FirstChildElement() : nullptr;
         e && slipCount < kMaxSlips; e = e->NextSiblingElement())
        if (std::unique_ptr<TaxSlip> slip = ReadTaxSlip(e)) slips[slipCount++] = slip.release();
    return slipCount;
}

int TDDTaxDataOnePerson::ParseItemText(const std::string& xmlText, std::string* error) {
    TiXmlDocument doc;
    if (!ParseXmlText(doc, xmlText, error)) return -1;
    TiXmlElement* item = doc.RootElement();
    // The root may be the item itself or may hold it as a direct child: in
    // <X><ZEdevIndividualIncomeTaxDataItem/></X> the item is found, but a more deeply nested item
    // is not.
    if (item && std::string(item->Value()) != "ZEdevIndividualIncomeTaxDataItem")
        item = item->FirstChildElement("ZEdevIndividualIncomeTaxDataItem");
    if (!item) {
        if (error) *error = "no ZEdevIndividualIncomeTaxDataItem element";
        return -1;
    }
    const int result = ParseXml(item);
    // ParseXml answers only 0 or -1, so any nonzero result means the identifier was missing.
    if (result != 0 && error) *error = "the item has no IndividualTaxpayerIdentifier";
    return result;
}

// ---- refund set-off codes

void LoadRefundSetOffCodes() {
    std::lock_guard<std::mutex> guard(CodesLock());
    LoadCodesLocked();
    refundSetOffCodesLoaded = true;
}

std::string GetRefundSetOffProgramName(const std::string& code) {
    std::lock_guard<std::mutex> guard(CodesLock());
    // The check and the load happen under one lock, so two threads cannot both fill the table. The
    // flag is set even when the file gave no pairs, so an empty table is not read again until
    // ResetRefundSetOffCodes.
    if (!refundSetOffCodesLoaded) {
        LoadCodesLocked();
        refundSetOffCodesLoaded = true;
    }
    const auto found = refundSetOffCodes.find(code);
    return found == refundSetOffCodes.end() ? std::string() : found->second;
}

void ResetRefundSetOffCodes() {
    std::lock_guard<std::mutex> guard(CodesLock());
    refundSetOffCodes.clear();
    refundSetOffCodesLoaded = false;
}

// ---- database

int LookUpTaxpayer(CppSQLite3DB& db, const char* sin, CString& name) {
    // Database errors propagate as exceptions. When several rows share one SIN, the first row of
    // the query is taken, and no row gives 0.
    CppSQLite3Statement stmt = db.compileStatement("select id, name from tb_taxpayers where sin=?");
    stmt.bind(1, sin ? sin : "");
    CppSQLite3Query q = stmt.execQuery();
    if (q.eof()) return 0;
    name = q.getTextField(1);
    return q.getIntField(0, 0);
}

int TDDTaxDataOnePerson::FindTaxpayer(CppSQLite3DB* db, const char* sin, CString& name) {
    // Every exception becomes 0, so 0 means either that there is no such taxpayer or that the
    // query failed.
    if (!db || !sin) return 0;
    try {
        return LookUpTaxpayer(*db, sin, name);
    } catch (...) {
        return 0;
    }
}

int TDDTaxDataOnePerson::InsertTaxpayer(CppSQLite3DB* db, const char* sin) {
    if (!db || !sin) return 0;
    try {
        CppSQLite3Statement stmt = db->compileStatement("insert into tb_taxpayers (name, sin) values ('', ?)");
        stmt.bind(1, sin);
        if (stmt.execDML() != 1) return 0;
        // The 64-bit row id is cut to its low 32 bits before the cast to int; for example, row id
        // 5 gives 5.
        return static_cast<int>(db->lastRowId() & 0xFFFFFFFF);
    } catch (...) {
        return 0;
    }
}

// A shared delete-then-insert inside one savepoint. The insert must take uid, createTime, data1,
// text and taxYear in that order. A delete statement with a second parameter also gets the tax
// year, so one helper serves deletion by taxpayer alone and deletion by taxpayer and year.
int ReplaceTaxpayerRow(CppSQLite3DB& db, const char* deleteSql, const char* insertSql, int uid, const char* createTime,
                       const char* data1, const char* text, int taxYear) {
    DatabaseSavepoint step(db, "replace_row");
    CppSQLite3Statement del = db.compileStatement(deleteSql);
    del.bind(1, uid);
    if (del.parameterCount() >= 2) del.bind(2, taxYear);
    del.execDML();
    del.finalize();
    CppSQLite3Statement ins = db.compileStatement(insertSql);
    ins.bind(1, uid);
    ins.bind(2, createTime ? createTime : "");
    ins.bind(3, data1 ? data1 : "");
    ins.bind(4, text ? text : "");
    ins.bind(5, taxYear);
    const int rows = ins.execDML();
    ins.finalize();
    // Reached only when both statements ran; an exception from either leaves step unreleased and
    // goes on to the caller.
    step.Release();
    return rows;
}

int TDDTaxDataOnePerson::ReplaceTaxData(CppSQLite3DB* db, int uid, const char* createTime, const char* data1,
                                        const char* html1, int year) {
    // A null database gives 0 with nothing touched, and any exception from the helper also gives
    // 0.
    if (!db) return 0;
    try {
        // Every earlier download of the taxpayer goes, whatever its year.
        return ReplaceTaxpayerRow(*db, "delete from tb_taxdata where uid=?",
                                  "insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values (?, ?, ?, ?, ?)",
                                  uid, createTime, data1, html1, year);
    } catch (...) {
        return 0;
    }
}

int TDDTaxDataOnePerson::SaveIntoDB(CppSQLite3DB* db, FILE* log, const std::string& sin,
                                    const CString& itemXml) const {
    try {
        // A null database is thrown so that it ends in the same log-and-return-(-1) path as a
        // database error.
        if (!db) throw CppSQLite3Exception(-1, "no database");
        const CString createTime = getXMLDateTimeString(false);
        CString html;
        // The report is made before the savepoint is opened, with the same timestamp that the
        // stored row gets.
        MakeHtml(html, sin.c_str(), createTime);
        // The taxpayer's row and the download go in together: a new
        // taxpayer without its download is not left behind, and a failed
        // lookup ends the save rather than adding the taxpayer twice.
        DatabaseSavepoint step(*db, "save_taxdata");
        CString name;
        int uid = LookUpTaxpayer(*db, sin.c_str(), name);
        // When the insert fails, uid stays 0, result becomes 0 and the savepoint is not released.
        if (uid == 0) uid = InsertTaxpayer(db, sin.c_str());
        const int result = uid == 0 ? 0
                                    : ReplaceTaxData(db, uid, createTime.ToUtf8().c_str(), itemXml.ToUtf8().c_str(),
                                                     html.ToUtf8().c_str(), taxYear);
        if (result > 0) step.Release();
        if (log) {
            std::fprintf(log, "save into db=%d\n", result);
            std::fflush(log);
        }
        // The log holds the raw row count while the caller sees 1 or -1: a count of 1 gives 1 and
        // a count of 0 gives -1.
        return result > 0 ? 1 : -1;
    } catch (const CppSQLite3Exception& e) {
        if (log) std::fprintf(log, "failed to save into db, err=%s\n", e.errorMessage());
        if (log) std::fflush(log);
    } catch (...) {
        if (log) std::fprintf(log, "failed to save into db\n");
        if (log) std::fflush(log);
    }
    return -1;
}

int TDDTaxDataOnePerson::LoadFromDB(CppSQLite3DB* db, int id) {
    if (!db) return -100;
    try {
        CppSQLite3Statement stmt =
            db->compileStatement("select data1, create_time from tb_taxdata where id=? order by create_time desc");
        stmt.bind(1, id);
        CppSQLite3Query q = stmt.execQuery();
        if (q.eof()) return 0;
        // Only the first row the query returns is read, and its text is copied into a std::string
        // before parsing.
        const std::string data1 = q.getStringField(0);
        TiXmlDocument doc;
        if (!ParseXmlText(doc, data1)) return -2;
        ParseXml(doc.RootElement());
        return 1;
    } catch (...) {
        return -100;
    }
}

int TDDTaxDataOnePerson::DeleteFromDB(CppSQLite3DB* db, int id) {
    if (!db) return 0;
    try {
        CppSQLite3Statement stmt = db->compileStatement("delete from tb_taxdata where id=?");
        stmt.bind(1, id);
        // execDML's count is returned, so 0 means either that no row had this id or, through the
        // catch, that the delete failed.
        return stmt.execDML();
    } catch (...) {
        return 0;
    }
}
