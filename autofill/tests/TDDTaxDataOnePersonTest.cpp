// Reading a delivered Auto-Fill Return item into the person's data, the
// refund set-off codes table, and the download's rows in the database.

#include <sqlite3.h>

#include <cstdio>

#include "autofill/TDDPersonDownload.h"
#include "autofill/TaxSlip.h"
#include "autofill/tests/PersonTaxDataFixture.h"
#include "platform/control/CppSQLite3.h"

namespace {

// Reads the full item and checks values from each block it fills: summary, client, carry-over and
// slips. The codes table stays held for the whole test because the set-off phones come from it.
TEST(PersonTaxData, FullItemFillsEveryBlock) {
    RefundCodesFile codes(kTestCodes);
    TDDTaxDataOnePerson p(2019);
    // ReadItem returns 0 for an item it read and -1 when the identifier element is missing, as the
    // next test shows; the ASSERT stops the test before any check reads an unfilled person.
    ASSERT_EQ(ReadItem(p, kFullItem), 0);
    EXPECT_EQ(p.taxYear, 2019);
    EXPECT_EQ(p.taxpayerId, "a3f1digest");

    const TDDSummaryInfo& s = p.summary;
    EXPECT_EQ(s.instalmentAmount, "1200.00");
    // Each count is asserted before its list is indexed, so a short list ends the test instead of
    // reading an unfilled slot.
    ASSERT_EQ(s.unfiledYearCount, 2);
    EXPECT_EQ(s.unfiledYears[1], "2017");
    ASSERT_EQ(s.rrspHistoryCount, 2);
    EXPECT_EQ(s.rrspHistory[0].taxYear, "2018");
    EXPECT_EQ(s.rrspHistory[0].currentYearContributions, "2500.00");
    EXPECT_EQ(s.rrspHistory[0].totalUnclaimedContributions, "600.00");
    // The second delivered history row counts as empty but is still kept in the list (the count is
    // 2); only the report leaves such a row out.
    EXPECT_FALSE(s.rrspHistory[0].IsEmptyRow());
    EXPECT_TRUE(s.rrspHistory[1].IsEmptyRow());
    EXPECT_EQ(s.hbpOutstandingBalance, "9000.00");
    EXPECT_EQ(s.hbpRequiredRepayment, "1000.00");
    EXPECT_EQ(s.hbpUpdatedDate, "2019-02-01");
    // An empty required repayment leaves its date out even with the attribute.
    EXPECT_EQ(s.llpOutstandingBalance, "3000.00");
    EXPECT_EQ(s.llpUpdatedDate, "");
    EXPECT_EQ(s.rrspUpdatedDate, "2019-03-01");
    EXPECT_EQ(s.rrspDeductionLimit, "15432.00");
    EXPECT_EQ(s.rrspUnusedContribution, "600.00");
    // Returned mail is false here, which is why the report test finds no "Return Mail Elected"
    // line.
    EXPECT_TRUE(s.gstHstReturnPending);
    EXPECT_TRUE(s.manageOnlineMail);
    EXPECT_FALSE(s.returnedMail);
    EXPECT_TRUE(s.foreignPropertyDeclared);

    const TDDClientInfo& c = p.client;
    EXPECT_TRUE(c.nonResidentSourceDeduction);
    EXPECT_FALSE(c.bankrupt);
    EXPECT_TRUE(c.canadaWorkersBenefit);
    EXPECT_TRUE(c.refundExamination);
    EXPECT_EQ(c.emigrationDate, "2019-08-31");
    EXPECT_EQ(c.disabilityEligibilityCode, "Y");
    ASSERT_EQ(c.reassessmentCount, 2);
    EXPECT_EQ(c.reassessments[1].taxYear, "2016");
    EXPECT_EQ(c.reassessments[1].reassessmentDate, "2017-10-01");
    // Set-off rows keep the program number and amount as delivered text, while the phone is looked
    // up in the codes table by the row's code. The second row's code has no entry in the table, so
    // its phone is empty.
    EXPECT_EQ(c.refundSetoffCode, "RS1");
    ASSERT_EQ(c.setoffCount, 2);
    EXPECT_EQ(c.setoffProgramNumber[0], "7788");
    EXPECT_EQ(c.setoffProgramAmount[0], "250.75");
    EXPECT_EQ(c.setoffProgramPhone[0], "1-800-555-0100 Ext 12");  // the first row of a code wins
    EXPECT_EQ(c.setoffProgramPhone[1], "");
    EXPECT_TRUE(c.reassessmentInProgress);
    // The four in-progress years keep their delivered order; the report prints them as "(2015)
    // (2016) (2017) (2018)".
    ASSERT_EQ(c.inProgressYearCount, 4);
    EXPECT_EQ(c.inProgressYears[3], "2018");
    ASSERT_EQ(c.unfiledReturnCount, 1);
    EXPECT_EQ(c.unfiledReturnYears[0], "2014");

    const TDDCarryOverInfo& o = p.carryOver;
    ASSERT_EQ(o.nonCapitalLossCount, 1);
    // Carry-over rows are held through pointers, so each count is asserted before its first row is
    // dereferenced.
    EXPECT_EQ(o.nonCapitalLosses[0]->subsequentYearLoss, "50.00");
    ASSERT_EQ(o.capitalGainLossCount, 1);
    EXPECT_EQ(o.capitalGainLosses[0]->inclusionRate, "50");
    EXPECT_EQ(o.capitalGainLosses[0]->subsequentYearNetLoss, "10.00");
    ASSERT_EQ(o.capitalGainDeductionCount, 1);
    EXPECT_EQ(o.capitalGainDeductions[0]->netSmallBusinessShareDisposition, "12.00");
    // The tuition lists are only counted here; their amounts are reached by year through the
    // lookups below.
    EXPECT_EQ(o.federalTuitionCount, 2);
    EXPECT_EQ(o.provincialTuitionCount, 1);
    // The first 2018 row gives the federal amount; no 2018 row gives 0.
    EXPECT_DOUBLE_EQ(o.GetFederalTuitionCarryForward("2018"), 1234.50);
    EXPECT_DOUBLE_EQ(o.GetProvincialTuitionCarryForward("2018"), 0.0);
    EXPECT_DOUBLE_EQ(o.GetProvincialTuitionCarryForward("2017"), 700.0);

    // A prefixed, lower-case slip name still makes its slip; T4SlipX makes none.
    ASSERT_EQ(p.slipCount, 2);
    // Slips keep their delivered order, and GetBoxText returns box 14's text as delivered, with
    // its two decimals.
    EXPECT_EQ(p.slips[0]->type, 1);
    EXPECT_EQ(p.slips[1]->type, 8);
    EXPECT_STREQ(p.slips[0]->GetBoxText("14"), "52000.00");
}

// With the identifier element renamed, the whole read is refused with -1, and none of the other
// blocks is filled even though they are still in the item.
TEST(PersonTaxData, ItemWithoutIdentifierReadsNothing) {
    TDDTaxDataOnePerson p(2019);
    std::string item = kFullItem;
    // The opening tag and the closing tag are both renamed so the text stays well-formed XML, and
    // the -1 comes from the missing identifier rather than from a parse error.
    item.replace(item.find("<IndividualTaxpayerIdentifier>"), std::string("<IndividualTaxpayerIdentifier>").size(),
                 "<Identifier>");
    item.replace(item.find("</IndividualTaxpayerIdentifier>"), std::string("</IndividualTaxpayerIdentifier>").size(),
                 "</Identifier>");
    EXPECT_EQ(ReadItem(p, item), -1);
    EXPECT_EQ(p.taxpayerId, "");
    EXPECT_EQ(p.summary.instalmentAmount, "");
    EXPECT_EQ(p.carryOver.nonCapitalLossCount, 0);
    EXPECT_EQ(p.slipCount, 0);

    TDDTaxDataOnePerson bare(2019);
    // An item that holds only the identifier still reads with 0; the identifier is then the only
    // value set.
    EXPECT_EQ(ReadItem(bare, ItemWith("")), 0);
    EXPECT_EQ(bare.taxpayerId, "id");
    // A sum of 0 here means each of the three counts is 0, as long as none of them is negative.
    EXPECT_EQ(bare.summary.rrspHistoryCount + bare.client.setoffCount + bare.carryOver.federalTuitionCount, 0);
    EXPECT_FALSE(bare.client.reassessmentInProgress);
}

// Concatenates `times` copies of the element; a count of 0 or less gives an empty string.
std::string Repeat(const std::string& element, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += element;
    return out;
}

// Lists are cut at their limits; rows past them are ignored.
TEST(PersonTaxData, ListsStopAtTheirLimits) {
    // The same 150 unfiled years go under both the summary and the client block, so one input
    // meets two different limits.
    const std::string years = "<UnfiledReturn>" + Repeat("<TaxYear>2010</TaxYear>", 150) + "</UnfiledReturn>";
    const std::string loss = "<NonCapitalLoss><TaxYear>2015</TaxYear></NonCapitalLoss>";
    const std::string tuition = "<Amount><TaxYear>2018</TaxYear></Amount>";
    const std::string setoff = "<RefundSetoff><RefundSetoffProgramCode>X</RefundSetoffProgramCode></RefundSetoff>";
    // There are 257 slips, one past the slip limit of 256.
    const std::string slips = Repeat("<T4Slip><TaxYear>2019</TaxYear></T4Slip>", 257);
    TDDTaxDataOnePerson p(2019);
    // A single item carries every over-long list at once; the read still returns 0, because rows
    // past a limit are dropped rather than treated as an error.
    ASSERT_EQ(ReadItem(p, ItemWith("<Summary>" + years + "</Summary><Client>" + years + "<RefundSetOffs>" +
                                   Repeat(setoff, 45) + "</RefundSetOffs></Client><CarryOver><NonCapitalLosses>" +
                                   Repeat(loss, 120) + "</NonCapitalLosses><FederalTuitionEducationTextBookAmounts>" +
                                   Repeat(tuition, 25) + "</FederalTuitionEducationTextBookAmounts></CarryOver><Slips>" +
                                   slips + "</Slips>")),
              0);
    // Each list keeps exactly its limit: 150 unfiled years give 100 in the summary but 20 in the
    // client, 45 set-offs give 40, 120 losses give 100, 25 tuition rows give 20, and 257 slips
    // give 256.
    EXPECT_EQ(p.summary.unfiledYearCount, 100);
    EXPECT_EQ(p.client.unfiledReturnCount, 20);
    EXPECT_EQ(p.client.setoffCount, 40);
    EXPECT_EQ(p.carryOver.nonCapitalLossCount, 100);
    EXPECT_EQ(p.carryOver.federalTuitionCount, 20);
    EXPECT_EQ(p.slipCount, 256);
}

// Runs follow the delivered order whatever the names after the first; a
// list whose first child is not an element is empty.
TEST(PersonTaxData, RunsFollowSiblingsAndChildren) {
    // The history run starts at the first child and takes every following sibling element, so
    // Other becomes a third row with its TaxYear. The reassessment list starts with a comment, so
    // it reads no row even though an element follows.
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, ItemWith("<Summary><RRSPContributionHistory>"
                                   "<RRSPContribution><TaxYear>2017</TaxYear></RRSPContribution>"
                                   "<RRSPContribution><TaxYear>2018</TaxYear></RRSPContribution>"
                                   "<Other><TaxYear>2019</TaxYear><Note>x</Note></Other>"
                                   "</RRSPContributionHistory></Summary>"
                                   "<Client><Reassessments><!-- none --><Reassessment><TaxYear>2017</TaxYear>"
                                   "</Reassessment></Reassessments></Client>")),
              0);
    ASSERT_EQ(p.summary.rrspHistoryCount, 3);
    EXPECT_EQ(p.summary.rrspHistory[2].taxYear, "2019");
    EXPECT_EQ(p.client.reassessmentCount, 0);
}

// Each case loads a codes file from literal text and looks up one code. The first line is a
// heading, the code is the third field and the contact the tenth, so a row of nine fields has no
// contact to give.
TEST(PersonTaxData, CodesTable) {
    struct Case {
        const char* file;
        const char* code;
        const char* contact;
    } cases[] = {
        // heading row skipped, first row of a code wins
        {kTestCodes, "P01", "1-800-555-0100 Ext 12"},
        {kTestCodes, "ProgramCode", ""},
        // rows of nine fields are not read
        {"h\na,b,P02,d,e,f,g,h,i\n", "P02", ""},
        // quoted fields may hold commas
        {"h\na,b,P03,d,e,f,g,h,i,\"Call 555-0101, option 2\"\n", "P03", "Call 555-0101, option 2"},
        {"", "P01", ""},
    };
    for (const Case& c : cases) {
        // Each pass builds its own RefundCodesFile, which installs that case's text as the table
        // for the body. The loaded flag is set even when the text is empty.
        RefundCodesFile codes(c.file);
        EXPECT_EQ(GetRefundSetOffProgramName(c.code), c.contact) << c.file;
        EXPECT_TRUE(refundSetOffCodesLoaded);
    }
    // A missing file gives an empty table, loaded once.
    ResetRefundSetOffCodes();
    refundSetOffCodesPath = "/nonexistent/cde-elements-19b.csv";
    EXPECT_EQ(GetRefundSetOffProgramName("P01"), "");
    EXPECT_TRUE(refundSetOffCodesLoaded);
    // Resetting the table and clearing the path keep this test's missing file and loaded flag from
    // reaching later tests, which share these globals.
    ResetRefundSetOffCodes();
    refundSetOffCodesPath = "";
}

// ---- database

class StoredDownload : public PersonDatabase {
protected:
    // The stored download of the SIN: row id, or 0.
    int StoredId(const char* sin) {
        // Joins each download to its taxpayer through uid and filters on the SIN. With no match
        // the query is already at its end and 0 is returned; callers treat a positive id as found.
        CppSQLite3Statement q = db->compileStatement(
            "select d.id from tb_taxdata d, tb_taxpayers p where d.uid=p.id and p.sin=?");
        q.bind(1, sin);
        CppSQLite3Query rows = q.execQuery();
        return rows.eof() ? 0 : rows.getIntField(0);
    }
    // Saves through SaveIntoDB with a temporary log file, then reads the log back if asked. The
    // rewind is needed because writing left the position at the end, and at most 511 bytes are
    // kept.
    void Save(const TDDTaxDataOnePerson& person, const char* sin, const std::string& xml, std::string* logText = nullptr) {
        FILE* log = std::tmpfile();
        person.SaveIntoDB(db, log, sin, CString::FromUtf8(xml));
        if (logText) {
            std::rewind(log);
            char buf[512] = {};
            logText->assign(buf, std::fread(buf, 1, sizeof buf - 1, log));
        }
        std::fclose(log);
    }
};

// A round trip: save, check the stored year and report, load into a fresh object and compare, then
// delete twice.
TEST_F(StoredDownload, SavedLoadedBackEqualAndDeleted) {
    RefundCodesFile codes(kTestCodes);
    TDDTaxDataOnePerson original(2019);
    ASSERT_EQ(ReadItem(original, kFullItem), 0);
    std::string log;
    Save(original, "046454286", kFullItem, &log);
    // The log line carries the save's result; the failure test below treats "save into db=0" or a
    // "failed to save into db" line as failure.
    EXPECT_EQ(log, "save into db=1\n");

    const int id = StoredId("046454286");
    ASSERT_GT(id, 0);
    // Count returns the query's first integer, which here is the stored tax year rather than a row
    // count.
    EXPECT_EQ(Count("select taxyear from tb_taxdata"), 2019);
    // The stored report is the one the object writes.
    CString report;
    original.MakeHtml(report, "046454286", "x");
    // The stored report and its creation time are read together and copied out before finalize.
    // The expected report is then built with that same time so the two can match exactly.
    CppSQLite3Query html = db->execQuery("select html1, create_time from tb_taxdata");
    const std::string stored = html.getStringField(0);
    const std::string time = html.getStringField(1);
    html.finalize();
    CString expected;
    original.MakeHtml(expected, "046454286", time.c_str());
    EXPECT_EQ(stored, expected.ToUtf8());

    TDDTaxDataOnePerson loaded(2019);
    // LoadFromDB returns 1 for a row it loaded, 0 for an id with no row, and -2 when the stored
    // text cannot be read, as the later tests show.
    ASSERT_EQ(loaded.LoadFromDB(db, id), 1);
    CString again;
    loaded.MakeHtml(again, "046454286", time.c_str());
    // Comparing rendered reports checks every field and slip in one step.
    EXPECT_EQ(again, expected);  // every field and slip read back the same
    EXPECT_EQ(loaded.slipCount, original.slipCount);

    // Deleting removes the download only. A second delete of the same id returns 0.
    EXPECT_EQ(TDDTaxDataOnePerson::DeleteFromDB(db, id), 1);
    EXPECT_EQ(Count("select count(*) from tb_taxdata"), 0);
    EXPECT_EQ(Count("select count(*) from tb_taxpayers"), 1);  // the taxpayer stays
    TDDTaxDataOnePerson gone(2019);
    EXPECT_EQ(gone.LoadFromDB(db, id), 0);
    EXPECT_EQ(TDDTaxDataOnePerson::DeleteFromDB(db, id), 0);
}

// Two saves for one SIN, with tax years 2018 and 2019, leave one download row holding the later
// data. The other SIN keeps its own row, so each table ends with two rows.
TEST_F(StoredDownload, SecondDownloadReplacesTheFirstWhateverTheYear) {
    TDDTaxDataOnePerson first(2018), second(2019), other(2019);
    ASSERT_EQ(ReadItem(first, ItemWith("<Summary><InstalmentAmount>1</InstalmentAmount></Summary>")), 0);
    ASSERT_EQ(ReadItem(second, ItemWith("<Summary><InstalmentAmount>2</InstalmentAmount></Summary>")), 0);
    ASSERT_EQ(ReadItem(other, ItemWith("")), 0);
    Save(first, "046454286", ItemWith("<Summary><InstalmentAmount>1</InstalmentAmount></Summary>"));
    Save(other, "130692544", ItemWith(""));
    Save(second, "046454286", ItemWith("<Summary><InstalmentAmount>2</InstalmentAmount></Summary>"));
    EXPECT_EQ(Count("select count(*) from tb_taxpayers"), 2);
    EXPECT_EQ(Count("select count(*) from tb_taxdata"), 2);
    TDDTaxDataOnePerson loaded(2019);
    ASSERT_EQ(loaded.LoadFromDB(db, StoredId("046454286")), 1);
    EXPECT_EQ(loaded.summary.instalmentAmount, "2");
    EXPECT_GT(StoredId("130692544"), 0);

    CString name;
    // FindTaxpayer returns a positive value for a stored SIN and 0 for an unknown one; the name
    // comes back empty for this stored SIN.
    EXPECT_GT(TDDTaxDataOnePerson::FindTaxpayer(db, "046454286", name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(TDDTaxDataOnePerson::FindTaxpayer(db, "999999999", name), 0);
}

// A download whose text was damaged in the database, or is no item, does
// not load; the person stays empty.
TEST_F(StoredDownload, DamagedStoredTextDoesNotLoad) {
    // Each text is inserted directly, without SaveIntoDB, so LoadFromDB meets stored text that it
    // cannot read as an item.
    for (const char* text : {"<ZEdevIndividualIncomeTaxDataItem><Summary>", "not xml", "\xC3"}) {
        // The table is emptied first, so the only row is the one just inserted, whose id lastRowId
        // gives.
        db->execDML("delete from tb_taxdata");
        CppSQLite3Statement ins = db->compileStatement("insert into tb_taxdata (uid, data1, taxyear) values (1, ?, 2019)");
        ins.bind(1, text);
        ins.execDML();
        ins.finalize();
        TDDTaxDataOnePerson p(2019);
        // The -2 result marks stored text that cannot be read, as distinct from 0 for a missing
        // row, and the person's identifier stays empty.
        EXPECT_EQ(p.LoadFromDB(db, static_cast<int>(db->lastRowId())), -2) << text;
        EXPECT_EQ(p.taxpayerId, "");
    }
    std::string error;
    TDDTaxDataOnePerson p(2019);
    // ParseItemText takes well-formed XML but returns -1 and fills the error text when the root is
    // not an item.
    EXPECT_EQ(p.ParseItemText("<Other/>", &error), -1);
    EXPECT_FALSE(error.empty());
}

// Whichever statement of a save fails, the database holds either the old
// download or the new one, no taxpayer without its download and no second
// row for a taxpayer whose lookup failed.
TEST_F(StoredDownload, FailedStatementLeavesTheOldDownload) {
    TDDTaxDataOnePerson oldData(2018), newData(2019);
    const std::string oldXml = ItemWith("<Summary><InstalmentAmount>1</InstalmentAmount></Summary>");
    const std::string newXml = ItemWith("<Summary><InstalmentAmount>2</InstalmentAmount></Summary>");
    ASSERT_EQ(ReadItem(oldData, oldXml), 0);
    ASSERT_EQ(ReadItem(newData, newXml), 0);
    Save(oldData, "046454286", oldXml);

    // A hook that never fails counts every statement one save runs. A new SIN is used so the
    // taxpayer insert runs too; the rows it adds are then deleted, leaving taxpayer 1 with the old
    // download.
    int statements = 0;
    // The comma expression counts the statement and then returns 0, which lets it run.
    db->setFaultHook([&](std::string_view) { return ++statements, 0; });
    Save(newData, "130692544", newXml);  // a new taxpayer: every statement runs
    db->setFaultHook(nullptr);
    db->execDML("delete from tb_taxdata where uid<>1");
    db->execDML("delete from tb_taxpayers where id<>1");
    // Needing more than four statements makes sure the loop below fails several distinct steps.
    ASSERT_GT(statements, 4);

    // Each pass fails the nth statement, once for the stored SIN and once for a new one. The
    // stored SIN runs fewer statements, so a high nth may never be reached and that save succeeds;
    // `failed` is therefore read from the log, not assumed.
    for (int nth = 1; nth <= statements; ++nth) {
        for (const char* sin : {"046454286", "130692544"}) {
            int seen = 0;
            db->setFaultHook([&](std::string_view sql) {
                // a failed rollback would leave nothing to test
                if (sql.starts_with("rollback") || sql.starts_with("release")) return 0;
                // SQLITE_IOERR is returned for the chosen statement only; the statements before
                // and after it run normally.
                return ++seen == nth ? SQLITE_IOERR : 0;
            });
            std::string log;
            Save(newData, sin, newXml, &log);
            db->setFaultHook(nullptr);
            const bool failed = log != "save into db=1\n";
            // A save counts as failed exactly when its log holds one of the failure texts, so a
            // failure is never logged as a success.
            EXPECT_EQ(failed, log.starts_with("failed to save into db") || log == "save into db=0\n") << log;
            // After each attempt: the stored SIN has one taxpayer row, and no taxpayer is left
            // without a download. The stored SIN's download is new only after a successful save
            // for it, and the new SIN has a download only if its own save succeeded.
            EXPECT_EQ(Count("select count(*) from tb_taxpayers where sin='046454286'"), 1) << nth << " " << log;
            EXPECT_EQ(Count("select count(*) from tb_taxpayers where id not in (select uid from tb_taxdata)"), 0)
                << nth << " " << log;
            TDDTaxDataOnePerson loaded(2019);
            ASSERT_EQ(loaded.LoadFromDB(db, StoredId("046454286")), 1) << nth << " " << sin << " " << log;
            const bool replaced = !failed && std::string(sin) == "046454286";
            EXPECT_EQ(loaded.summary.instalmentAmount, replaced ? "2" : "1") << nth << " " << sin << " " << log;
            EXPECT_EQ(StoredId("130692544") != 0, !failed && std::string(sin) == "130692544") << nth << " " << log;
            // Back to the old download alone.
            if (!failed) {
                db->execDML("delete from tb_taxdata where uid<>1");
                db->execDML("delete from tb_taxpayers where id<>1");
                // A replaced download is restored by saving the old data again, because deleting
                // the extra rows leaves the new download in place under taxpayer 1.
                if (replaced) Save(oldData, "046454286", oldXml);
            }
        }
    }
}

}  // namespace

namespace {

// What the return's apply step reads of a delivered item.
TEST(PersonTaxData, ApplyStepSeesTheDeliveredValues) {
    // The apply step reads through TDDPersonDownload wrapped around the read person. Summary texts
    // are looked up by element name, and a name with no value, such as TaxYear or the empty LLP
    // repayment, gives "". Slip indices start at 0, so index 2 of two slips gives null.
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, kFullItem), 0);
    TDDPersonDownload data(p);
    const std::pair<const char*, const char*> texts[] = {
        {"InstalmentAmount", "1200.00"},
        {"DeductionLimitAmount", "15432.00"},
        {"UnusedContributionAmount", "600.00"},
        {"HomeBuyerPlanRequiredRepaymentAmount", "1000.00"},
        {"LifeLongLearningPlanRequiredRepaymentAmount", ""},
        {"LifeLongLearningPlanOutstandingBalanceAmount", "3000.00"},
        {"TaxYear", ""},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(data.GetSummaryText(name), text) << name;
    ASSERT_EQ(data.GetSlipCount(), 2);
    EXPECT_EQ(data.GetSlip(0)->GetSlipType(), 1);
    EXPECT_DOUBLE_EQ(data.GetSlip(0)->GetBoxAmount(14), 52000.0);
    EXPECT_EQ(data.GetSlip(2), nullptr);
    EXPECT_DOUBLE_EQ(data.GetFederalTuitionCarryForward("2018"), 1234.50);
    EXPECT_DOUBLE_EQ(data.GetProvincialTuitionCarryForward("2017"), 700.0);
}

}  // namespace
