#pragma once
// What the main window shows in words: the refund-or-owing pair of the
// result pane, the labels of the navigation tree's items and the rows of
// its context menu. No Qt here; the window layer only puts these texts up.

#include <cstring>
#include <vector>

#include "model/TaxDataItems.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The program's name, as the window title, the start page and the About
// box give it.
constexpr const char* kProgramName = "Pennywhistle Vedudod 2019 (ZEdev for tax professionals)";

// The main window's title: the open return's file name with Qt's modified
// mark ("[*]") and the program's name; the program's name alone when no
// return is open.
CString FrameTitle(bool returnOpen, const CString& path);

// The File menu's row of recent file `index` (0 to 9): "&1 <path>" ...
// "1&0 <path>".
CString RecentFileRowText(int index, const CString& path);

// One person's (or the family's) result: "Owing" or "Refund" and the
// amount as "$1234.57". The amount is rounded to the cent first, so an
// amount that rounds to zero reads "Refund" "$0.00" (never "$-0.00").
struct ResultPair {
    CString label;
    CString amount;
};
ResultPair FormatRefundOrOwing(double amount);

// The summary form, the filed summary of an amended return and last
// year's summary never get a tree item.
bool FormGetsTreeItem(int formType);

// "<title>", "<title> - <display name>" for a statement of selected
// financial data with a name, and "S - " in front of a shared form.
CString FormItemLabel(const STRUCT_FORM_ITEM& entry);
// The plain title of the form object's own type (a form just added).
CString NewFormItemLabel(const CTaxData_Form& form);
// "<slip> - <display name>[ by Auto-Fill Return]", "Shared-" in front of
// a shared slip.
CString SlipItemLabel(const STRUCT_SLIP_ITEM& entry);
// "<slip> - New": a slip just added by a command.
CString NewSlipItemLabel(int slipType);
CString NoteItemLabel(const STRUCT_NOTE_ITEM& entry);
CString WizardItemLabel(const STRUCT_WIZARD_ITEM& entry);

// Where a tree item lies.
enum class TreeBranch {
    None,
    StartRoot,
    SlipsRoot,
    Slip,
    NotesRoot,
    Note,
    WizardRoot,
    Wizard,
    FormsRoot,
    Form,
    ResultRoot,
};

struct MenuRow {
    UINT id;
    const char* text;
    // Same id and the same text (not the same address).
    bool operator==(const MenuRow& other) const { return id == other.id && std::strcmp(text, other.text) == 0; }
};
// The context menu of an item of that branch, in menu order; empty: no menu.
std::vector<MenuRow> ContextMenuRows(TreeBranch branch);

// Leaving one of these forms brings the provincial forms up to date: the
// T1, the T2203 and the statements of selected financial data.
bool LeavingFormUpdatesProvincialForms(int formType);
