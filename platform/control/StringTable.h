#pragma once
// The program's string table: message texts, captions and labels by id.
// The texts live in MessageTable.cpp, one entry a row, sorted by id.

#include <span>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

struct StringTableEntry {
    UINT id;
    const char* text;
};

// Every entry, in ascending id order.
std::span<const StringTableEntry> GetMessageTable();

bool HasString(UINT id);
// The text of the id; for an id the table lacks, "Message <id>" so that a
// box never shows up empty.
CString LoadString(UINT id);
// The text of the id with printf conversions filled from the arguments.
CString FormatMessageId(UINT id, ...);
CString FormatMessageIdV(UINT id, va_list args);

// A text names a menu row as "{menu:<command id>}" and LoadString and
// FormatMessageId spell it as the program's menus show it ("File |
// Preference"), through the source the command table installs. Without a
// source (a program part that has no menus) the row reads "the menus".
using MenuPathSource = CString (*)(UINT commandId);
void SetMenuPathSource(MenuPathSource source);
CString ExpandMenuNames(const CString& text);
