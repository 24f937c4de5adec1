#pragma once
// What the form management dialogs decide, free of windows: the spouse's
// entries a form or slip may be shared with, and the checks of the
// re-couple dialog. The dialogs themselves live in ui/.

#include <vector>

#include "mainwnd/NewReturnChecks.h"
#include "platform/mfc/CString.h"

class CTaxDataYear2004;

// ---- "Share Tax Form With Spouse"
// The answer of "Share New" (share with a new copy on the spouse's side).
constexpr int IDSHARENEW = 3;

struct ShareCandidate {
    int id = 0;     // the spouse's entry id
    CString name;   // the type's title, "-" and the object's own name when it has one
};
// The other person's forms (isForm) or slips of that type that are not yet
// shared, in their list order.
std::vector<ShareCandidate> GetShareCandidates(CTaxDataYear2004& ret, bool isForm, int type);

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
