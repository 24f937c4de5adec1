#pragma once
// The words and keys of the program's commands: each command's menu text
// and its key in one table, read by the command registry (the text every
// update starts from) and by the main window's menus (row text and key).
// A menu row and its command therefore never read apart.

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The main window's own commands.
enum FrameCommand : UINT {
    ID_VIEW_FONT_SMALL = 32806,
    ID_VIEW_FONT_MEDIUM = 32807,
    ID_VIEW_FONT_LARGE = 32808,
    ID_MAXIMIZE_TAX_FORM_VIEW = 32815,
    ID_ONLINE_HELP_MANUAL = 32830,
    ID_APP_EXIT = 57665,
    // The File menu's recent-file rows, one per entry of the recent-file list.
    ID_FILE_MRU_FILE1 = 57616,
};
// The maximise row's words while the form view is maximised.
constexpr const char* kRestoreViewText = "&Restore View";
// "Generate Printable Tax Return (.pdf file)".
constexpr UINT ID_GENERATE_PDF = 32840;

struct CommandText {
    UINT id;
    const char* text;  // "&" marks the row's letter
    const char* key;   // the key as the menu shows it ("Ctrl+N", "F2"), or ""
};

// Every command with a text of its own, the add-form and add-slip rows
// (kept in their own tables, DocumentCommands.h) last.
const std::vector<CommandText>& CommandTexts();
// The row of a command; null when it has none.
const CommandText* FindCommandText(UINT id);
// The command's text ("" when it has none).
CString CommandTextOf(UINT id);

// The main window's menus in their order: the title and the rows by
// command id (0: a separator). The View menu's font sizes are a sub-menu
// the window adds before the rows.
struct MainMenu {
    const char* title;  // "&" marks the menu's letter
    std::vector<UINT> rows;
};
const std::vector<MainMenu>& MainMenus();
// How a message names the command's row: "<menu> | <row>" as the menus
// show them, without the letter marks, the key and a trailing " ...";
// "" when no menu has the row.
CString MenuPathOf(UINT id);
