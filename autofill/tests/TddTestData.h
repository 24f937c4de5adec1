/*
 * Builds the fixtures the Auto-Fill tests feed to the intake: three fixed SINs, the XML text of
 * delivered tax-data and notice replies, a return made as the wizard makes it, and an on-disk
 * database. The reply builders nest from the inside out. SlipsXml goes inside each AutoFillItem,
 * and AutoFillReply or NoaReply joins the items into one SOAP envelope whose response carries
 * return code 20. Database opens the program's database in its own temporary folder when it is
 * constructed. Its insert helpers return each new row's id, so a test can pass a taxpayer's id as
 * the uid of later tax-data and notice rows and then count rows.
 */
#pragma once
// Shared by the Auto-Fill dialog and intake tests: a database with the
// program's schema, SINs the SIN check accepts, and delivered replies
// built the way the tax-data services write them.

#include <string>
#include <vector>

#include "app/CSqliteDBManager.h"
#include "app/tests/TempFolder.h"
#include "autofill/TddDataIntake.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/CppSQLite3.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace tddtest {

// kSinA is the SIN that NewReturn uses by default. Because the constant is inline, every test file
// that includes this header shares one definition of it.
inline const char* const kSinA = "046454286";
inline const char* const kSinB = "130692544";
inline const char* const kSinC = "271554636";

// One T4 (box 14 employment income, box 22 tax deducted) and one T5
// (box 13 interest) for a taxpayer.
inline std::string SlipsXml() {
    return "<Slips>"
           "<T4Slip><EmployerName>Acme Tools Ltd</EmployerName>"
           "<EmploymentIncomeAmount boxNumber=\"14\">52000.00</EmploymentIncomeAmount>"
           "<IncomeTaxDeductedAmount boxNumber=\"22\">9100.00</IncomeTaxDeductedAmount></T4Slip>"
           "<T5Slip><PayerName>North Bank</PayerName>"
           "<InterestAmount boxNumber=\"13\">420.50</InterestAmount></T5Slip>"
           "</Slips>";
}

// One delivered item; `prefix` is the namespace prefix of the item tag.
inline std::string AutoFillItem(const std::string& taxpayerId, const std::string& prefix = "ns") {
    // The prefix applies only to the item tag, and the envelope declares only "ns". A prefix of
    // "x" therefore gives <x:ZEdevIndividualIncomeTaxDataItem>, whose prefix is declared nowhere
    // in the reply.
    const std::string tag = prefix + ":ZEdevIndividualIncomeTaxDataItem";
    // Every item carries the same instalment amount and the same two slips. Items for two SINs
    // differ only in the identifier element.
    return "<" + tag + "><IndividualTaxpayerIdentifier>" + taxpayerId +
           "</IndividualTaxpayerIdentifier><Summary><InstalmentAmount>300.00</InstalmentAmount></Summary>" +
           SlipsXml() + "</" + tag + ">";
}

inline std::string AutoFillReply(const std::vector<std::string>& items) {
    std::string body;
    // Items are joined in the order given, with no separator. An empty list gives a delivery with
    // an empty ZEdevTaxData element.
    for (const auto& item : items) body += item;
    // Return code 20 is the code that the client tests' Get rounds treat as a delivery and hand to
    // the intake.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           "<ns:GetTDDEFileResponse xmlns:ns=\"http://www.cra-arc.gc.ca/tdd\"><ReturnCode>20</ReturnCode>"
           "<ns:ZEdevTaxDataDelivery><ns:ZEdevTaxData>" +
           body + "</ns:ZEdevTaxData></ns:ZEdevTaxDataDelivery></ns:GetTDDEFileResponse></soapenv:Body></soapenv:Envelope>";
}

// A notice item; a T1 notice when `t1`.
inline std::string NoaItem(const std::string& taxpayerId, bool t1, const std::string& summary) {
    // The French summary comes first in the document. A reader that takes the first
    // AssessmentSummaryText without checking xml:lang gets "Avis" instead of `summary`.
    return "<ns:NoticeOfAssessmentItem><IndividualTaxpayerIdentifier>" + taxpayerId +
           "</IndividualTaxpayerIdentifier><AssessmentSummaryText xml:lang=\"fr\">Avis</AssessmentSummaryText>"
           "<AssessmentSummaryText xml:lang=\"en\">" + summary + "</AssessmentSummaryText>" +
           (t1 ? "<T1Notice><TaxYear>2019</TaxYear><RefundAmount>150.00</RefundAmount></T1Notice>" : "") +
           "</ns:NoticeOfAssessmentItem>";
}

// This envelope has the same shape as AutoFillReply, but it uses the notice namespace and the
// GetNOAResponse and NoticeOfAssessment elements.
inline std::string NoaReply(const std::vector<std::string>& items) {
    std::string body;
    for (const auto& item : items) body += item;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           "<ns:GetNOAResponse xmlns:ns=\"http://www.cra-arc.gc.ca/noa\"><ReturnCode>20</ReturnCode>"
           "<ns:NoticeOfAssessment><ns:NoticeOfAssessmentData>" +
           body + "</ns:NoticeOfAssessmentData></ns:NoticeOfAssessment></ns:GetNOAResponse></soapenv:Body></soapenv:Envelope>";
}

// A single Ontario return as the wizard makes it, the taxpayer's SIN given.
inline void NewReturn(CTaxDataYear2004& ret, const char* sin = kSinA) {
    CNewTaxDataBasicInfo holder;
    // Only the province is set on the basic info; every other field keeps its default.
    holder.province = PROV_ON;
    NewReturnIdentityAnswers id;
    id.firstName = "Pat";
    id.lastName = "Payer";
    id.sin = sin;
    id.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
    id.maritalStatus = MARITAL_SINGLE;
    NewReturnDependantAnswers deps;
    NewReturnFormOptions options;
    // The dependant answers are empty and the form options are left at their defaults, so the
    // return holds just the one taxpayer given above.
    ret.CreateFromWizard(holder, id, nullptr, deps, options);
}

// The program's database in a fresh folder.
class Database {
public:
    Database() {
        // The constructor throws instead of leaving the test with an unopened database, so a
        // failed open stops the test here rather than at its first query.
        if (!m_manager.Open(m_folder.Path("mydata.db"))) throw std::runtime_error("database did not open");
    }
    CppSQLite3DB* db() { return m_manager.getDB(); }
    const TempFolder& folder() const { return m_folder; }

    int AddTaxpayer(const char* sin) {
        // The name is inserted empty and only the SIN is bound. lastRowId then gives the id of the
        // new taxpayer row.
        CppSQLite3Statement st = db()->compileStatement("insert into tb_taxpayers (name, sin) values ('', ?)");
        st.bind(1, sin);
        st.execDML();
        return static_cast<int>(db()->lastRowId());
    }
    int AddTaxData(int uid, const char* time, const std::string& data1, const char* html1, int year) {
        // The five placeholders are bound in the same order as the column list. `time` is stored
        // exactly as the caller writes it, so tests control how rows compare by create_time.
        CppSQLite3Statement st = db()->compileStatement(
            "insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values (?, ?, ?, ?, ?)");
        st.bind(1, uid);
        st.bind(2, time);
        st.bind(3, data1);
        st.bind(4, html1);
        st.bind(5, year);
        st.execDML();
        return static_cast<int>(db()->lastRowId());
    }
    int AddNoa(int uid, const char* time, const CString& page, int year) {
        CppSQLite3Statement st = db()->compileStatement(
            "insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) values (?, ?, '', ?, ?)");
        st.bind(1, uid);
        st.bind(2, time);
        st.bind(3, page);
        st.bind(4, year);
        st.execDML();
        return static_cast<int>(db()->lastRowId());
    }
    int Count(const char* table) {
        // The table name is concatenated into the SQL rather than bound, because bindings can
        // stand only for values. It must therefore be a table of the schema.
        return db()->execScalar((std::string("select count(*) from ") + table).c_str());
    }

private:
    // The folder is declared before the manager, so it exists before the database opens inside it
    // and is destroyed only after the manager.
    TempFolder m_folder;
    CSqliteDBManager m_manager;
};

}  // namespace tddtest
