#pragma once
// The start page's logic, without a window: the recent-returns list with
// its name filter, the buttons' commands, opening and removing the
// selected return. The start page widget (ui/IntroductionView) shows the
// rows and passes the user's selection in row order.

#include <vector>

#include "platform/mfc/CString.h"
#include "document/TabWndApp.h"
#include "platform/mfc/Types.h"

// The page's buttons in screen order: control id, text, command (0: the
// page's own action, open or remove the selected return).
struct StartPageButton {
    int controlId;
    const char* text;
    UINT command;
};
constexpr int IDC_START_OPEN_SELECTED = 1844;
constexpr int IDC_START_REMOVE_SELECTED = 1845;
constexpr int IDC_START_NAME_FILTER = 2031;
constexpr int IDC_START_LIST = 1935;
const std::vector<StartPageButton>& StartPageButtons();

// The list's columns: "Whose Return" and the hideable "File Path".
constexpr UINT IDS_COLUMN_WHOSE_RETURN = 59004;
constexpr UINT IDS_COLUMN_FILE_PATH = 59002;
constexpr int kWhoseReturnWidth = 100;
constexpr int kFilePathWidth = 550;

constexpr UINT IDS_CONFIRM_DELETE_RETURN = 61544;
constexpr UINT IDS_DELETE_RETURN_FAILED = 54320;
constexpr UINT IDS_DELETE_NOT_A_FILE = 54321;

struct StartPageRow {
    CString whose;  // the display name (and the second name when there is one)
    CString path;
};

// What deleting a return file from the disk came to.
enum class DeleteFileResult { Deleted, Missing, NotRegularFile, Failed };
// Deletes the path only when it is a regular file (never a folder, a link
// or a device); reason gets the system's text on failure.
DeleteFileResult DeleteRegularFile(const CString& path, CString& reason);

class CIntroductionLogic {
public:
    // Filing-status choice passed to the list query (both); nothing changes it.
    static constexpr int kStatusBoth = 2;

    explicit CIntroductionLogic(CTabWndApp& app) : m_app(app) {}

    // Fills the rows with the returns recorded in the database whose
    // first or second name contains the filter (all for ""), newest first.
    // The database closed: no rows.
    void Refresh(const CString& nameFilter);
    // Refreshes with the filter kept.
    void Refresh() { Refresh(m_nameFilter); }
    const std::vector<StartPageRow>& Rows() const { return m_rows; }
    const CString& NameFilter() const { return m_nameFilter; }
    int StatusFilter() const { return m_statusFilter; }

    // A button's command through the application's command registry;
    // false when nothing ran (unknown or disabled command).
    bool RunCommand(UINT command);

    // The topmost selected row, -1 when none (rows in any order).
    static int TopmostSelected(const std::vector<int>& selectedRows);
    // Opens the topmost selected return through the document manager;
    // false when nothing was selected or the open failed (the document
    // has shown why; the list is refreshed then, a missing file's row is gone).
    bool OpenSelected(const std::vector<int>& selectedRows);

    enum class RemoveResult { NothingSelected, Declined, Removed, NotDeleted };
    // Asks 61544 (Yes/No) about the topmost selected return. Yes: the file
    // is deleted when it is a regular file and its rows leave the recent-
    // returns table; a file that cannot be deleted is reported and keeps
    // its row; a path that is no regular file is reported, left on the
    // disk and its row removed. The list is refreshed after a Yes.
    RemoveResult RemoveSelected(const std::vector<int>& selectedRows);

private:
    CTabWndApp& m_app;
    CString m_nameFilter;
    int m_statusFilter = kStatusBoth;
    std::vector<StartPageRow> m_rows;
};
