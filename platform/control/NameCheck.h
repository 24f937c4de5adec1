#pragma once
// Checks of what a preparer types for a person's identity. They answer
// TRUE for acceptable input; the dialogs show their own message otherwise.

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/Types.h"

// A person's first or last name (Windows-1252): one letter or more, then
// letters (accented letters of Windows-1252 included), blanks, "-", "'"
// and "."; it starts with a letter and holds at most 60 characters.
// Blanks around the name are ignored; an empty name is refused.
BOOL CheckName(const char* name);

// The spouse's name on a page where the spouse is optional: an empty (or
// all blank) name is accepted, anything else follows CheckName.
BOOL CheckSpouseName(const char* name);

// A date a preparer may enter (birth, death, arrival dates): a valid date
// from 1 January 1900 to 31 December 2099. A null or invalid date, or the
// zero date (30 December 1899), is refused.
BOOL ValidCOleDateTime(const COleDateTime& date);
