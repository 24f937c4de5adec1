#pragma once
// What the re-couple dialog decides, free of windows: its checks, the
// folder and the name of the file the command writes. The dialog itself
// lives in ui/.

#include "mainwnd/NewReturnChecks.h"
#include "platform/mfc/CString.h"

// ---- "Re-Couple two tax returns to one coupled tax return"
namespace ReCoupleIds {
constexpr int FirstFile = 1927, SecondFile = 1928, Folder = 1929;
}
constexpr UINT IDS_RECOUPLE_FIRST_MISSING = 61460;
constexpr UINT IDS_RECOUPLE_SECOND_MISSING = 61461;
constexpr UINT IDS_RECOUPLE_FIRST_NOT_FOUND = 61462;
constexpr UINT IDS_RECOUPLE_SECOND_NOT_FOUND = 61463;

// The first file, then the second: empty, or not a file that can be
// opened for reading (a folder is not a return file).
WizardCheck CheckReCoupleFiles(const CString& first, const CString& second);
// The folder the coupled file goes to: the typed one, else the return folder.
CString ReCoupleFolder(const CString& typed, const CString& returnDir);
// The dialog's note on the name of the file the re-couple command writes:
// the couple's file title (the first person's names, then the second's)
// with ".r19".
CString ReCoupleFileNameNote();
