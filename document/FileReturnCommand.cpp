// Filing the current person's return: checked, written as return XML into
// the run folder, checked against the return schema, the filing questions
// asked, and handed to the result dialog of the service, which transmits
// it: "NetFile Tax Return" files with ZEDEV, "File My Return with NETFILE"
// with NETFILE. The outcome is stored in the person's return and recorded
// in the filing history as what happened; an accepted return is saved.

#include <cstdio>

#include "document/AppWindows.h"
#include "document/DocumentCommands.h"
#include "document/DocumentDialogs.h"
#include "document/NetfileDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "document/ZedevResultDialogs.h"
#include "platform/control/CBasicEvent.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormTypes.h"
#include "zedev/ReturnXml.h"
#include "zedev/SchemaCheck.h"

namespace {

constexpr int kAmendedReturnStatus = 2;
constexpr int kSetMultiYearFiling = 3;
constexpr int kConfirmationOfReturn = 1;

// ZEDEV: the preparer's service, its own templates, the T183's DCN
// question and the preparer's EFILER settings checked. NETFILE: the
// person's own filing, with the NETFILE templates and questions, and
// neither a DCN nor the preparer's EFILER settings (the T183 is the
// preparer's).
constexpr CTabWndDoc::FilingKind kZedevKind{1, 1, 1, false, 1};
constexpr CTabWndDoc::FilingKind kNetfileKind{2, 0, 2, true, 0};

constexpr UINT IDS_CANNOT_WRITE_RETURN = 61522;
constexpr UINT IDS_SEVERAL_YEARS = 60067;
constexpr UINT IDS_AMENDED_RETURN_NOTICE = 61543;

// The busy cursor for the length of one run, also while its dialogs show.
class BusyCursor {
public:
    explicit BusyCursor(IAppWindows* windows) : m_windows(windows) {
        if (m_windows) m_windows->SetWaitCursor(true);
    }
    ~BusyCursor() {
        if (m_windows) m_windows->SetWaitCursor(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    IAppWindows* m_windows;
};

// The return carries its software's revision date as YYYYMMDD; the
// configuration writes it "YYYY-MM-DD" (as the debit-agreement request
// takes it).
CString RevisionDate(const CString& configured) {
    std::string digits;
    for (const char c : configured.str())
        if (c >= '0' && c <= '9') digits += c;
    return CString(digits);
}

void RemoveFile(const CString& path) { std::remove(path.ToUtf8().c_str()); }

// The schema's message as page text: the program's text, "&", "<", ">" escaped.
std::string EscapeMarkup(const std::string& utf8) {
    const CString text = CString::FromUtf8(utf8);
    std::string out;
    for (const char c : text.str()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

CString CTabWndDoc::SchemaErrorMarkup(const std::vector<std::string>& errors) {
    CString markup = "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>";
    markup += "<h2 color=\"000000\">Please fix these errors :</h2><br><br>";
    int number = 0;
    for (const std::string& error : errors)
        markup.AppendFormat("<h1 color=\"000000\">%0d) %s</h1><br><br>", ++number, EscapeMarkup(error).c_str());
    return markup + "</body>";
}

bool CTabWndDoc::PrepareFiling(const FilingKind& kind, FilingRun& run) {
    // Dispatched without its update handler: nothing to file.
    if (!m_return.HasForm(kFormT1)) return false;
    run.reFile = 0;
    m_return.GetStatusValue(kAmendedReturnStatus, &run.reFile);
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->UpdateCurrentFormData();

    if (run.reFile != 0) {
        if (const int id = m_return.CheckRefileEligibility(kind.eligibility)) {
            AfxMessageBox(id);
            return false;
        }
    }
    if (const int id = m_return.CheckNetfileEligibility(kind.eligibility)) {
        AfxMessageBox(id);
        return false;
    }
    {
        CString first, second;
        CheckMessagePlaces firstPlaces, secondPlaces;
        if (ValidateReturn(first, second, kind.validation, &firstPlaces, &secondPlaces) >= 1) {
            ShowValidationErrors(first, second, firstPlaces, secondPlaces);
            return false;
        }
    }
    if (run.reFile != 0) {
        if (const int id = m_return.CheckRefileRestrictions()) {
            if (id > 0) AfxMessageBox(id);
            return false;
        }
    }

    CIndividualTaxData2004& person = m_return.Current();
    CString firstName, lastName, baseName;
    person.GetSIN(run.sin);
    person.GetFirstName(firstName);
    person.GetLastName(lastName);
    person.GetReturnFileBaseName(baseName);
    run.displayName = firstName + " " + lastName;
    run.xmlPath = m_app.GetRunFolder() + "/" + baseName + "_2019.xml";
    const CString schemaPath = m_app.GetProgramFolder() + "/t1return.xsd";

    ZedevWriterSettings writer;
    writer.templateFolder = m_app.m_config.EFILEXML_TEMPLATE_PATH;
    writer.zedevSoftwareCode = m_app.m_config.ZedevSoftwareCode;
    writer.zedevSoftwareDate = RevisionDate(m_app.m_config.ZedevSoftwareDate);
    writer.netfileSoftwareCode = m_app.m_config.NetfileSoftwareCode;
    writer.netfileSoftwareDate = RevisionDate(m_app.m_config.NetfileSoftwareDate);
    // The file as the schema and the service read it. False: it could not
    // be written (message shown).
    CString writeError;
    auto writeReturn = [&]() {
        writeError.Empty();
        const int rc = WriteZedevReturnFile(person, run.xmlPath, kind.writerParts, writer, &writeError);
        if (rc == ZEDEV_WRITE_OUTPUT_FAILED) {
            // A file the system refused is named with the reason.
            if (writeError.IsEmpty())
                AfxMessageBox(IDS_CANNOT_WRITE_RETURN);
            else
                AfxMessageBoxF(IDS_FILE_NOT_WRITTEN, MB_OK | MB_ICONEXCLAMATION, run.xmlPath.c_str(), writeError.c_str());
            return false;
        }
        return true;
    };

    if (!writeReturn()) return false;
    {
        T1XmlFileValidate check(schemaPath.ToUtf8().c_str());
        const bool loaded = check.LoadSchema();
        if (!loaded || check.Validate(run.xmlPath.ToUtf8().c_str()) != 0) {
            RemoveFile(run.xmlPath);
            std::vector<std::string> errors = loaded ? check.GetErrors() : std::vector<std::string>();
            // A writer that stopped (a template part missing) says why.
            if (!writeError.IsEmpty()) errors.insert(errors.begin(), writeError.ToUtf8());
            ValidationErrorSheetInfo sheet;
            sheet.caption = kSchemaErrorSheetCaption;
            sheet.pages.push_back({SchemaErrorMarkup(errors), run.displayName, {}, false});
            GetDocumentDialogs().ShowValidationErrors(sheet);
            return false;
        }
    }
    RemoveFile(run.xmlPath);

    if (run.reFile == 0) {
        const int answer = AfxMessageBox(IDS_SEVERAL_YEARS, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        m_return.SetStatusValue(kSetMultiYearFiling, answer == IDYES ? 1 : 0, 0);
    }
    if (!m_return.ConfirmBeforeFiling(kind.questions, run.reFile != 0 || kind.skipDcnQuestion)) return false;
    if (run.reFile != 0 && AfxMessageBox(IDS_AMENDED_RETURN_NOTICE, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return false;

    if (!writeReturn()) return false;

    run.summary = m_return.GetSummaryText();
    return true;
}

void CTabWndDoc::RecordFilingAttempt(const FilingRun& run, const FilingAttempt& attempt) {
    if (attempt.outcome == FilingAttempt::kNotAttempted || !m_app.m_db.IsOpen()) return;
    try {
        CppSQLite3DB& db = *m_app.m_db.getDB();
        const int userId = CBasicEvent::findUserIDAndUpdateUser(db, run.sin, run.displayName, "", "");
        // "Sent" only once the service has answered; then what it answered.
        if (attempt.outcome == FilingAttempt::kNotSent) {
            CBasicEvent::saveUniqueEvent(db, userId, CBasicEvent::kReturnNotSent, attempt.message, false, false, true);
            return;
        }
        CBasicEvent::saveUniqueEvent(db, userId, CBasicEvent::kReturnSent, run.summary, false, false, true);
        if (attempt.outcome == FilingAttempt::kAccepted)
            CBasicEvent::saveUniqueEvent(db, userId, CBasicEvent::kReturnAccepted, "Confirmation " + attempt.confirmation,
                                         false, false, true);
        else
            CBasicEvent::saveUniqueEvent(db, userId, CBasicEvent::kReturnRefused, attempt.codes, false, false, true);
    } catch (const CppSQLite3Exception&) {
        // The event store never stops a filing.
    }
}

void CTabWndDoc::FinishFiling(const FilingRun& run, const FilingAttempt& attempt) {
    if (attempt.outcome == FilingAttempt::kAccepted) {
        m_return.StoreFilingConfirmation(kConfirmationOfReturn, 1, attempt.confirmation);
        DoFileSave();
    } else {
        // Not filed: the CRA's codes of a refusal, nothing else.
        m_return.StoreFilingConfirmation(kConfirmationOfReturn, -1, attempt.codes);
    }
    RecordFilingAttempt(run, attempt);
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->RefreshAllPages();
}

void CTabWndDoc::OnNetfileTaxReturn() {
    BusyCursor busy(m_app.GetAppWindows());
    FilingRun run;
    if (!PrepareFiling(kZedevKind, run)) return;

    CEFileResultDlg dlg(&m_return, run.reFile, m_app);
    CString name = run.displayName, path = run.xmlPath, text = run.summary;
    dlg.SetInfo(name, path, text);
    GetZedevResultDialogs().RunEFileResult(dlg);

    FinishFiling(run, dlg.GetAttempt());
    RemoveFile(run.xmlPath);
}

void CTabWndDoc::OnNetfileOwnReturn() {
    BusyCursor busy(m_app.GetAppWindows());
    FilingRun run;
    if (!PrepareFiling(kNetfileKind, run)) return;

    CNetfileResultDlg dlg(&m_return, run.reFile, m_app);
    dlg.SetInfo(run.xmlPath, run.summary, run.displayName);
    dlg.OnInitDialog();
    GetNetfileDialogs().RunNetfileResult(dlg);

    // Closed before anything reached the service (the window's Cancel,
    // the terms refused or not fetched): the return stays as it was.
    if (dlg.WasSubmitted()) FinishFiling(run, dlg.GetAttempt());
    RemoveFile(run.xmlPath);
}
