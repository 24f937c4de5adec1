#include "autofill/TddDataDialogs.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "autofill/TddHttpServer.h"
#include "autofill/TDDPersonDownload.h"
#include "autofill/TddProgressWaitDlg.h"
#include "document/TabWndApp.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/CppSQLite3.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FormsInfo.h"

namespace {

ITddDialogs* g_tddDialogs = nullptr;

CString Utf8Field(const CppSQLite3Query& q, int field) { return CString::FromUtf8(q.getStringField(field, "")); }

}  // namespace

ITddDialogs* SetTddDialogs(ITddDialogs* dialogs) { return std::exchange(g_tddDialogs, dialogs); }

ITddDialogs& GetTddDialogs() {
    static NoTddDialogs none;
    return g_tddDialogs ? *g_tddDialogs : none;
}

// ---- terms

BOOL MyTermDlg::OnInitDialog() {
    m_text.Empty();
    struct stat st {};
    if (::stat(NativePath(m_path).c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxTermsBytes)
        return TRUE;
    if (!loadFileToString(m_path, m_text)) m_text.Empty();
    return TRUE;
}

// ---- SIN entry

const std::vector<const char*>& TDDEnterSinDlg::StaticTexts() {
    static const std::vector<const char*> texts{
        "Please enter the tax payer's S.I.N. for which you want to retrieve tax data from CRA.",
        "You can enter up to 10 S.I.N.   Make sure you have authorization for all the S.I.N.entered. Note, without "
        "authorization, even spouse tax data cannot be retrieved.",
        "If you are requesting tax data for more than 10 SINs, you will have to make a separate request.",
    };
    return texts;
}

bool TDDEnterSinDlg::OnOK() {
    bool any = false;
    for (const CString& sin : m_sin) {
        if (sin.IsEmpty()) continue;
        if (!CheckSIN(sin)) {
            CString text;
            text.Format("S.I.N. (%s) is not valid", static_cast<const char*>(sin));
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        any = true;
    }
    if (!any) {
        AfxMessageBox(CString("No S.I.N. is selected"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void TDDEnterSinDlg::GetSinList(std::vector<CString>& out) const {
    for (const CString& sin : m_sin)
        if (!sin.IsEmpty()) out.push_back(sin);
}

// ---- options

const std::vector<TDDAutoFillReturnOptionDlg::Box>& TDDAutoFillReturnOptionDlg::Boxes() {
    using C = AutoFillReturnChoices;
    static const std::vector<Box> boxes{
        {2022, "Capital Gains Deduction", &C::capitalGainsDeduction},
        {2020, "Capital Gains and Losses", &C::capitalGainsLosses},
        {2017, "Tax instalment", &C::instalments},
        {2021, "Non-Capital Losses", &C::nonCapitalLosses},
        {2014, "RC210 tax slip", &C::rc210},
        {2011, "T3 tax slip", &C::t3},
        {2013, "RC62 tax slip", &C::rc62},
        {2016, "RRSP Contribution Receipt", &C::rrspReceipt},
        {2018, "RRSP Deduction Limit and Unused RRSP", &C::rrspLimit},
        {2019, "HBP/LLP Required Repayment", &C::hbpLlp},
        {2001, "T4 tax slip", &C::t4},
        {2002, "T4A tax slip", &C::t4a},
        {2003, "T4A(P) tax slip", &C::t4ap},
        {2004, "T4E tax slip", &C::t4e},
        {2009, "T4OAS tax slip", &C::t4oas},
        {2005, "T4RIF tax slip", &C::t4rif},
        {2012, "T4RSP tax slip", &C::t4rsp},
        {2010, "T5 tax slip", &C::t5},
        {2015, "T5007 tax slip", &C::t5007},
        {2027, "T5008 tax slip", &C::t5008},
        {2023, "Federal/Provincial Tuition Carryover Amounts", &C::tuitionCarryover},
        {2024, "T1204 tax slip", &C::t1204},
        {2025, "PRPP tax slip", &C::prpp},
        {2026, "Manitoba Shelter Benefit Slip", &C::mbShelter},
    };
    return boxes;
}

const std::vector<const char*>& TDDAutoFillReturnOptionDlg::StaticTexts() {
    static const std::vector<const char*> texts{
        "Please specify how you want to auto-fill the return using the tax data retrieved from CRA system",
        "Select all tax data elements.",
        "Select only the following tax data elements, check the ones you want to apply",
        "Please review return after auto-fill, make sure no missing or duplicate tax slip(s) data are entered into "
        "tax return.",
    };
    return texts;
}

// ---- the stored downloads

TDDTaxDataMainDlg::TDDTaxDataMainDlg(short mode, CppSQLite3DB* db, TddProgramContext context)
    : m_pDB(db), m_mode(mode), m_context(std::move(context)) {
    const CString codes = m_context.programFolder + "/" + kRefundSetOffCodesFile;
    if (refundSetOffCodesPath != codes) {
        refundSetOffCodesPath = codes;
        ResetRefundSetOffCodes();
    }
}

int TDDTaxDataMainDlg::SelectedRecord() const {
    return m_selection >= 0 && m_selection < static_cast<int>(m_records.size()) ? m_selection : -1;
}

void TDDTaxDataMainDlg::OnItemChanged(int selectedRecord) {
    m_selection = selectedRecord >= 0 && selectedRecord < static_cast<int>(m_records.size()) ? selectedRecord : -1;
}

namespace {

int LoadRecords(CppSQLite3DB* db, const char* table, std::vector<TddDataRecord>& out) {
    out.clear();
    if (!db || !db->isOpen()) return 0;
    try {
        const std::string sql = std::string("select p.sin, d.id, d.create_time, d.taxyear from ") + table +
                                " d, tb_taxpayers p where d.uid=p.id order by create_time desc";
        CppSQLite3Query q = db->execQuery(sql.c_str());
        for (; !q.eof(); q.nextRow()) {
            TddDataRecord r;
            r.sin = Utf8Field(q, 0);
            r.id = q.getIntField(1, 0);
            r.create_time = Utf8Field(q, 2);
            r.taxyear = q.getIntField(3, 0);
            out.push_back(r);
        }
    } catch (const CppSQLite3Exception&) {
        // The list shows what could be read.
    }
    return static_cast<int>(out.size());
}

}  // namespace

int TDDTaxDataMainDlg::LoadTaxDataRecords() { return LoadRecords(m_pDB, "tb_taxdata", m_records); }
int TDDTaxDataMainDlg::LoadNOARecords() { return LoadRecords(m_pDB, "tb_taxnoa", m_records); }

void TDDTaxDataMainDlg::FillList() {
    if (m_mode == kTddModeNoa)
        LoadNOARecords();
    else
        LoadTaxDataRecords();
    // A selection beyond the new rows names nothing.
    if (m_selection >= static_cast<int>(m_records.size())) m_selection = -1;
}

int TDDTaxDataMainDlg::GetRecordDetails(int index, CString& sin, int& taxYear, CString& report) {
    if (index < 0 || index >= static_cast<int>(m_records.size()) || !m_pDB || !m_pDB->isOpen()) return 0;
    const char* sql =
        m_mode == kTddModeNoa
            ? "select p.sin, htmlfile, create_time, taxyear from tb_taxnoa d, tb_taxpayers p where d.id=? and "
              "p.id=d.uid order by create_time desc"
            : "select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p where d.id=? and "
              "p.id=d.uid order by create_time desc";
    try {
        CppSQLite3Statement st = m_pDB->compileStatement(sql);
        st.bind(1, m_records[index].id);
        CppSQLite3Query q = st.execQuery();
        if (q.eof()) return 0;
        sin = Utf8Field(q, 0);
        report = Utf8Field(q, 1);
        taxYear = q.getIntField(3, 0);
        return 1;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

int TDDTaxDataMainDlg::DeleteRecord(int index) {
    if (index < 0 || index >= static_cast<int>(m_records.size()) || !m_pDB || !m_pDB->isOpen()) return 0;
    try {
        if (m_mode == kTddModeNoa) {
            CString sin, page;
            int year = 0;
            if (GetRecordDetails(index, sin, year, page) && !page.IsEmpty()) std::remove(NativePath(page).c_str());
        }
        CppSQLite3Statement st = m_pDB->compileStatement(m_mode == kTddModeNoa ? "delete from tb_taxnoa where id=?"
                                                                                : "delete from tb_taxdata where id=?");
        st.bind(1, m_records[index].id);
        const int rows = st.execDML();
        if (rows > 0) m_records.erase(m_records.begin() + index);
        return rows;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

void TDDTaxDataMainDlg::OnDeleteTaxData() {
    const int index = SelectedRecord();
    if (index < 0) return;
    DeleteRecord(index);
    FillList();
}

int TDDTaxDataMainDlg::LoadTaxDataIntoPerson(int index, TDDTaxDataOnePerson& person) {
    if (index < 0 || index >= static_cast<int>(m_records.size()) || !m_pDB || !m_pDB->isOpen()) return 0;
    return person.LoadFromDB(m_pDB, m_records[index].id);
}

BOOL TDDTaxDataMainDlg::OnInitDialog() {
    m_selection = -1;
    FillList();
    g_bTddStop = false;
    g_bTddServerFailed = false;
    if (m_pDB && m_pDB->isOpen() && IsAutoFillServerEnabled()) {
        try {
            TddHttpServer::GetInstance();  // made before its thread reads it
            m_serverThread = BeginTddThread(TddServerThreadProc, m_pDB);
        } catch (...) {
            // Without the server a download cannot finish; the list still works.
        }
    }
    return TRUE;
}

void TDDTaxDataMainDlg::OnDestroy() {
    g_bTddStop = true;
    TddHttpServer::GetInstance()->Shutdown();
    if (m_serverThread.joinable()) m_serverThread.join();
}

TDDTaxDataMainDlg::~TDDTaxDataMainDlg() {
    if (m_serverThread.joinable()) OnDestroy();
}

void TDDTaxDataMainDlg::OnViewTaxData() {
    const int index = SelectedRecord();
    if (index < 0) return;
    CTaxDataYear2004* ret = m_context.openReturn;
    CString openSin;
    if (ret && ret->HasForm(1)) ret->GetSIN(openSin);

    CString sin, report;
    int taxYear = 0;
    if (!GetRecordDetails(index, sin, taxYear, report)) return;
    ITddDialogs& dialogs = GetTddDialogs();
    if (m_mode == kTddModeNoa) {
        // A page that cannot be read is not shown.
        if (FILE* page = std::fopen(NativePath(report).c_str(), "r")) {
            std::fclose(page);
            dialogs.OpenDocument(report);
        }
        return;
    }

    const bool applyAllowed = !openSin.IsEmpty() && openSin == sin;
    TDDDataView view(applyAllowed ? 1 : 0, &report);
    if (dialogs.RunDataView(view) != IDOK || !applyAllowed || taxYear != 2019) return;

    AfxMessageBox(IDS_TDD_NOT_ALL_DATA, MB_OK);
    TDDAutoFillReturnOptionDlg options;
    if (!dialogs.RunOptions(options)) return;

    dialogs.BeginWaitCursor();
    TDDTaxDataOnePerson person(taxYear);
    const int loaded = LoadTaxDataIntoPerson(index, person);
    if (loaded != 1) {
        // Applying an unread download would take away the slips an earlier
        // one made and put nothing in their place.
        dialogs.EndWaitCursor();
        AfxMessageBox(CString(kUnreadableText), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TDDPersonDownload download(person);
    AutoFillReturnChoiceOptions chosen(options.m_choices);
    ret->ApplyAutoFillData(&download, &chosen);
    if (m_context.refreshViews) m_context.refreshViews();
    dialogs.EndWaitCursor();
    m_ended = true;
}

void TDDTaxDataMainDlg::OnMoreTaxData() {
    if (g_bTddServerFailed) {
        AfxMessageBox(CString(kServerFailedText), MB_OK);
        return;
    }
    ITddDialogs& dialogs = GetTddDialogs();
    const bool noa = m_mode == kTddModeNoa;
    MyTermDlg terms(LoadString(noa ? IDS_TDD_TITLE_NOA : IDS_TDD_TITLE_AFR),
                    m_context.templateFolder + "/" + (noa ? MyTermDlg::kNoaTermsFile : MyTermDlg::kAutoFillTermsFile));
    if (!dialogs.RunTerms(terms)) return;
    TDDEnterSinDlg enter(m_mode);
    if (!dialogs.RunEnterSin(enter)) return;
    m_sinList.clear();
    enter.GetSinList(m_sinList);
    {
        TDDProgressWaitDlg progress(m_mode, &m_sinList);
        progress.SetSource(m_pDB, m_context.dataFile);
        dialogs.RunProgress(progress);
    }
    FillList();
}
