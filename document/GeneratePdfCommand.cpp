// "Generate Printable Tax Return (.pdf file)": the engine started once, the
// return saved when it changed, the options asked, the PDF written into the
// PDF folder (or beside the return) and its place shown.

#include <cstdio>

#include "document/CommandRegistry.h"
#include "document/CommandTexts.h"
#include "document/DocumentDialogs.h"
#include "document/PrintDialogs.h"
#include "document/ReturnPrintout.h"
#include "document/SubmissionCommands.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "document/WaitCursor.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FormsInfo.h"

namespace {
constexpr UINT IDS_PDF_SAVE_FIRST = 61456;
constexpr UINT IDS_PDF_FILE_OPEN_ELSEWHERE = 61457;
constexpr UINT IDS_PDF_RETURN_REFUSED = 61458;
constexpr UINT IDS_PDF_VALIDATION_ERRORS = 61474;
constexpr UINT IDS_PDF_CREATED = 61529;
constexpr UINT IDS_PDF_FOLDER_INVALID = 60034;
constexpr UINT IDS_PDF_SAVE_QUESTION = 60036;

// The folder of a path whose separator comes after its first character.
bool FolderOfPath(const CString& path, CString& folder) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    if (slash <= 0) return false;
    folder = path.Left(slash);
    return true;
}

bool FileReadable(const CString& path) {
    FILE* f = std::fopen(NativePath(path.c_str()).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

int CTabWndApp::StartPdfEngine() {
    PdfEngineSettings settings;
    settings.pdfPath = m_config.PDFPATH;
    settings.xmlPath = m_config.XMLPATH;
    settings.classPath = m_config.JAVACLASSPATH;
    settings.printLogo = m_config.PrintLogo;
    settings.printHeader = m_config.PrintHeader;
    settings.printTailer = m_config.PrintTailer;
    m_pdfBridge.SetSettings(settings);
    int status = PDF_OK;
    try {
        status = m_pdfBridge.Start();
    } catch (const std::exception& e) {
        WriteLog(CString("PDF engine start failed: ") + CString::FromUtf8(e.what()) + "\n");
        status = PDF_CREATE_VM_FAILED;
    }
    if (status != PDF_OK) m_pdfBridge.Close();
    m_pdfEngineStatus = status;
    return status;
}

void CTabWndDoc::RegisterPrintCommands() {
    m_app.Commands().Register(CommandLevel::Document, ID_GENERATE_PDF, [this] { OnGeneratePdf(); },
                              [this](CommandState& s) { s.enabled = HasMainForm(); });
}

void CTabWndDoc::UnregisterPrintCommands() { m_app.Commands().Unregister(CommandLevel::Document, ID_GENERATE_PDF); }

void CTabWndDoc::OnGeneratePdf() {
    if (!HasMainForm()) return;
    // Edits still in the page belong to what is printed.
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->UpdateCurrentFormData();
    CString first, second;
    CheckMessagePlaces firstPlaces, secondPlaces;
    if (ValidateReturn(first, second, 1, &firstPlaces, &secondPlaces) >= 1 &&
        AfxMessageBox(IDS_PDF_VALIDATION_ERRORS, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ShowValidationErrors(first, second, firstPlaces, secondPlaces);
        return;
    }
    const int province = m_return.GetProvince();
    CPrintOptionDlg options(province >= PROV_AB && province <= PROV_YT);
    if (!GetPrintDialogs().RunPrintOption(options)) return;
    if (options.m_choice == 1 && options.m_craChoiceEnabled) {
        GeneratePdf(1, false, 0);
        return;
    }
    const int flags = (m_app.m_settings.PrintClientLetter ? kPrintClientLetter : 0) |
                      (options.m_invoice ? kPrintInvoice : 0);
    GeneratePdf(0, options.m_currentFormOnly != 0, flags);
}

void CTabWndDoc::GeneratePdf(int format, bool currentFormOnly, int printFlags) {
    WaitCursor wait(m_app);
    if (m_app.StartPdfEngine() != PDF_OK) {
        CPrintOnlineInfoDlg info(m_app.m_config.PennywhistleWebServer);
        GetPrintDialogs().ShowPrintOnlineInfo(info);
        return;
    }
    const CString path = GetPathName();
    if (path.IsEmpty()) {
        AfxMessageBox(IDS_PDF_SAVE_FIRST, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The engine prints the file: a return changed since its save, or never
    // written to its path yet, is saved first.
    if (!HasBeenStored() || m_return != m_lastSaved) {
        if (AfxMessageBox(IDS_PDF_SAVE_QUESTION, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
        if (!OnSaveDocument(path)) return;  // the failure was told
    }
    CString folder = m_app.m_settings.PDFOutDir;
    CString returnFolder;
    if (m_app.m_settings.PdfSameFolder && FolderOfPath(path, returnFolder)) folder = returnFolder;
    if (folder.IsEmpty() || !MakeDirectoryPath(folder.c_str())) {
        AfxMessageBox(IDS_PDF_FOLDER_INVALID, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    int pageId = 0;
    if (format == 0 && currentFormOnly) {
        if (IMainFrame* frame = m_app.GetMainFrame()) {
            CPersonalSettings shown;
            frame->StoreViewState(shown);
            int spouse = 0, kind = 0, firstId = 0, secondId = 0, spare = 0;
            shown.GetValues(spouse, kind, firstId, secondId, spare);
            if (kind == CPersonalSettings::kFormPage) pageId = secondId;
        }
    }
    CPdfJavaBridge& bridge = m_app.PdfBridge();
    bridge.SetUnlockedPassword(m_return.Taxpayer().GetPassword());
    CString result;
    const int status =
        bridge.Run(path, m_return.IsSpouseCurrent() ? 1 : 0, format, pageId, printFlags, folder, result);
    if (status == PDF_RETURN_REFUSED) {
        AfxMessageBox(IDS_PDF_RETURN_REFUSED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (status == PDF_OUTPUT_FAILED) {
        if (result.IsEmpty() || bridge.WriteError().IsEmpty()) {
            AfxMessageBox(IDS_PDF_FILE_OPEN_ELSEWHERE, MB_OK | MB_ICONEXCLAMATION);
        } else {
            m_app.WriteLog("PDF not written: " + result + ": " + bridge.WriteError() + "\n");
            AfxMessageBoxF(IDS_FILE_NOT_WRITTEN, MB_OK | MB_ICONEXCLAMATION, result.c_str(), bridge.WriteError().c_str());
        }
        return;
    }
    if (status != PDF_OK) {
        char code[32];
        std::snprintf(code, sizeof code, "%d", status);
        AfxMessageBox(CString("Application error (code=") + code + "), please report to " + kSupportEmailAddress + "!",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!result.IsEmpty() && FileReadable(result)) {
        CPrintResultDlg done(result);
        GetPrintDialogs().ShowPrintResult(done);
    } else {
        AfxMessageBox(IDS_PDF_CREATED, MB_OK | MB_ICONINFORMATION);
    }
}
