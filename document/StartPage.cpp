#include "document/StartPage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "document/TabWndApp.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"

const std::vector<StartPageButton>& StartPageButtons() {
    static const std::vector<StartPageButton> buttons{
        {1837, "&Create a new tax return", ID_NEW_TAX_RETURN},
        {1838, "&Open an existing tax return", ID_FILE_OPEN},
        {1842, "Auto-Fill Return", ID_AUTOFILL_RETURN},
        {1843, "Express NOA", ID_EXPRESS_NOA},
        {1840, "&Preference Settings", ID_PREFERENCES},
        {1841, "&Import Y2018 Tax Return", ID_IMPORT_LAST_YEAR},
        {1917, "&About Pennywhistle", ID_APP_ABOUT},
        {IDC_START_OPEN_SELECTED, "Open selected return", 0},
        {IDC_START_REMOVE_SELECTED, "Remove selected return", 0},
        {1846, "Filing Status", ID_FILING_STATUS},
    };
    return buttons;
}

DeleteFileResult DeleteRegularFile(const CString& path, CString& reason) {
    const std::string native = NativePath(path.c_str());
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0) {
        if (errno == ENOENT) return DeleteFileResult::Missing;
        reason = std::strerror(errno);
        return DeleteFileResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) return DeleteFileResult::NotRegularFile;
    if (::unlink(native.c_str()) != 0) {
        reason = std::strerror(errno);
        return DeleteFileResult::Failed;
    }
    return DeleteFileResult::Deleted;
}

void CIntroductionLogic::Refresh(const CString& nameFilter) {
    m_nameFilter = nameFilter;
    m_rows.clear();
    RecentReturnList items;
    if (m_app.m_db.IsOpen()) m_app.ListRecentReturns(items, nameFilter);
    for (const auto& item : items) {
        StartPageRow row;
        row.whose = item->displayName;
        if (!item->secondName.IsEmpty()) row.whose += " & " + item->secondName;
        row.path = item->filePath;
        m_rows.push_back(row);
    }
}

bool CIntroductionLogic::RunCommand(UINT command) { return m_app.Commands().Dispatch(command); }

int CIntroductionLogic::TopmostSelected(const std::vector<int>& selectedRows) {
    int top = -1;
    for (int row : selectedRows)
        if (row >= 0 && (top < 0 || row < top)) top = row;
    return top;
}

bool CIntroductionLogic::OpenSelected(const std::vector<int>& selectedRows) {
    const int row = TopmostSelected(selectedRows);
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return false;
    const CString path = m_rows[row].path;
    if (path.IsEmpty()) return false;
    const bool opened = m_app.DocManager().OpenDocumentFile(path);
    if (!opened) Refresh();
    return opened;
}

CIntroductionLogic::RemoveResult CIntroductionLogic::RemoveSelected(const std::vector<int>& selectedRows) {
    const int row = TopmostSelected(selectedRows);
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return RemoveResult::NothingSelected;
    if (AfxMessageBox(IDS_CONFIRM_DELETE_RETURN, MB_YESNO | MB_ICONQUESTION) != IDYES) return RemoveResult::Declined;
    const CString path = m_rows[row].path;
    CString reason;
    RemoveResult result = RemoveResult::Removed;
    switch (DeleteRegularFile(path, reason)) {
    case DeleteFileResult::Deleted:
    case DeleteFileResult::Missing:
        m_app.RemoveRecentReturn(path);
        break;
    case DeleteFileResult::NotRegularFile:
        // Not a return file: it stays on the disk and leaves the list.
        m_app.RemoveRecentReturn(path);
        AfxMessageBoxF(IDS_DELETE_NOT_A_FILE, MB_OK | MB_ICONEXCLAMATION, path.c_str());
        result = RemoveResult::NotDeleted;
        break;
    case DeleteFileResult::Failed:
        // The file is still there: its row stays so that it can be removed later.
        AfxMessageBoxF(IDS_DELETE_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION, path.c_str(), reason.c_str());
        result = RemoveResult::NotDeleted;
        break;
    }
    Refresh();
    return result;
}
