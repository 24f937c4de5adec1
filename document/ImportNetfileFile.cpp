// "Import from Netfile/Zedev (.tax, .ws or .xml file)": a return transmitted
// earlier comes back as a new return named by the default return path.

#include "document/ImportNetfileFile.h"

#include "document/RegDocMgr.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "zedev/TaxFileReader.h"

void CTabWndDoc::OnImportNetfileFile() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Open";
    request.filter = CString(kImportNetfileFilterLabel) + "|" + kImportNetfileFilterPatterns + "|" +
                     LoadString(IDS_ALL_FILES_FILTER) + "|*.*||";
    request.defaultPath = m_app.DocManager().StartFolder();
    CString path;
    if (!GetPromptHandler().ChooseFile(request, path) || path.IsEmpty()) return;

    // Everything is read and checked before the open return is touched. A
    // record without a known province of residence would give a return
    // that cannot be saved.
    TaxFileInfoStruct info;
    if (ReadTaxFile(path.c_str(), info) != TAXFILE_READ || ImportTaxFileProvince(info) == 0) {
        AfxMessageBox(IDS_TAX_FILE_NOT_PARSED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Cancel at "save changes?" keeps the open return and stops the import.
    if (!m_app.CloseIfOpen()) return;
    ResetReturn();
    m_return.ImportTaxFile(info);
    m_lastSaved = m_return;
    Recalculate(-1, nullptr);
    // The new return has no saved view of its own.
    m_viewState = CPersonalSettings();
    m_stored = false;
    m_app.RestoreViewState();
    m_app.DefaultReturnPath();
    SetModifiedFlag(true);
}
