#pragma once
// The dialogs the document and the application commands show, as plain
// answer records. The user interface installs one implementation at
// start-up (SetDocumentDialogs); tests install scripted ones. Without one
// installed every dialog counts as cancelled, so a headless run never
// waits for a window.

#include <functional>

#include "app/CAppSettings.h"
#include "model/NewReturnWizardAnswers.h"
#include "platform/mfc/CString.h"

// "Enter a password to open/save the return file".
struct ReadPasswordAnswer {
    CString password;       // pre-filled on entry, the entered text on OK
    bool remember = false;  // "Remember the password for this session ..."
    static constexpr int kMaxLength = 18;
};

// The new-return wizard: the four pages' answers.
struct NewReturnWizardAnswers {
    CNewTaxDataBasicInfo holder;
    NewReturnIdentityAnswers identity;
    bool couplingShown = false;  // the together-or-alone page was shown
    NewReturnCoupleAnswers coupling;
    NewReturnDependantAnswers dependants;
    NewReturnFormOptions forms;
};

// The preference sheet: the settings it shows and edits (its pages,
// controls and checks: PreferencePages.h). The folders page is shown only
// when showFolders is set; OK never hands back an empty ReturnDir from it.
struct PreferenceAnswers {
    CAppSettings settings;
    bool showFolders = false;
};

// The filing-status lookup behind the dialog: the dialog calls it when
// the SIN field loses the focus and shows the record it leaves.
struct FilingStatusView {
    CString sin;
    CString name;
    CString status;
};
using FilingStatusLookup = std::function<void(FilingStatusView& view)>;

// The About box's texts.
struct AboutInfo {
    CString title;        // "Pennywhistle for Year 2019"
    CString versionLine;  // "Release : Apr 15 2020 - 13:11:32"
    CString webAddress;   // the product's web site
};

class IDocumentDialogs {
public:
    virtual ~IDocumentDialogs() = default;
    // OK: true with the answer filled.
    virtual bool AskReadPassword(ReadPasswordAnswer& answer) = 0;
    virtual void ShowReleaseNotice() = 0;
    // Finish: true with the answers filled.
    virtual bool RunNewReturnWizard(NewReturnWizardAnswers& answers) = 0;
    // OK: true with the edited settings.
    virtual bool RunPreferences(PreferenceAnswers& answers) = 0;
    virtual void ShowFilingStatus(const FilingStatusLookup& lookup) = 0;
    virtual void ShowAbout(const AboutInfo& info) = 0;
};

// Installs the dialogs (not owned; null: none) and answers the previous ones.
IDocumentDialogs* SetDocumentDialogs(IDocumentDialogs* dialogs);
// The installed dialogs, or the stand-in that cancels each one.
IDocumentDialogs& GetDocumentDialogs();
