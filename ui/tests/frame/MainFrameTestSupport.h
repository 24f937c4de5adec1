/*
 * Builds a main window over a real application and document for tests. FrameRig installs a
 * WizardDialogs and an AnswerPrompts as the process-wide document dialogs and prompt handler, lays
 * the application's folders and document manager out under a temporary folder, and only then
 * creates the frame. NewReturn fills the wizard's scripted answers and runs the application's
 * new-return command, which reads them back through RunNewReturnWizard. Every question asked
 * during a test lands in AnswerPrompts, which records its text and pops the next scripted reply.
 * The destructor drops the frame before putting the previous handlers back, so anything the frame
 * asks while closing still reaches the test's handlers.
 */
#pragma once
// The main window over a real application, document and return: the
// new-return wizard is answered from a script, the prompts too.

#include <QApplication>
#include <QtTest>

#include <deque>
#include <functional>

#include "app/tests/TempFolder.h"
#include "document/DocumentDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/qtwin/Dialog.h"
#include "ui/Composition.h"
#include "ui/FolderView.h"
#include "ui/MainFrame.h"

// Finishes the new-return wizard with the scripted answers; every other
// dialog closes cancelled.
class WizardDialogs : public NoDocumentDialogs {
public:
    // The answers handed to the next wizard run; NewReturn overwrites them wholesale before each
    // command.
    NewReturnWizardAnswers wizard;
    // Copies the scripted answers into the caller's and reports the wizard finished, so the
    // command goes on as if the user had clicked through it.
    bool RunNewReturnWizard(NewReturnWizardAnswers& answers) override {
        answers = wizard;
        return true;
    }
};

// Answers every question with the first scripted answer (IDOK when none).
class AnswerPrompts : public PromptHandler {
public:
    // Replies are consumed front first, one per question; once the queue is empty every further
    // question gets IDOK.
    std::deque<int> answers;
    // The text of every question in the order asked, recorded even when the reply is the IDOK
    // default.
    std::vector<CString> asked;
    // Runs after the question is recorded and before a reply is taken, so a test can queue answers
    // or look at the state in the middle of a question.
    std::function<void()> onAsk;
    int MessageBox(UINT, const CString& text, UINT, const CString&) override {
        asked.push_back(text);
        if (onAsk) onAsk();
        if (answers.empty()) return IDOK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool AskText(const CString&, CString&) override { return false; }
    bool AskPassword(const CString&, CString&) override { return false; }
    // Text, password and file requests all report cancellation without touching their out
    // parameters.
    bool ChooseFile(const FileDialogRequest&, CString&) override { return false; }
};

// One application, document and main window per test.
struct FrameRig {
    // Declared first so it is destroyed last, after the application and document that work in
    // folders under it.
    TempFolder root;
    WizardDialogs dialogs;
    AnswerPrompts prompts;
    CTabWndApp app;
    // The services and the document are built from app, so they must stay declared after it.
    ReturnServices services{app};
    CTabWndDoc doc{app};
    std::unique_ptr<CMainFrame> frame;
    // The handlers that were installed before this rig, put back by the destructor.
    IDocumentDialogs* previousDialogs = nullptr;
    PromptHandler* previousPrompts = nullptr;

    FrameRig() {
        // The module folder is set before the document manager is created below.
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        // The scripted handlers go in before the application is configured, so any dialog or
        // prompt from setup already reaches them.
        previousDialogs = SetDocumentDialogs(&dialogs);
        previousPrompts = SetPromptHandler(&prompts);
        // The return folder is set before SetFolders and CreateDocManager read the settings.
        app.m_settings.ReturnDir = root.Path("data");
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        app.CreateDocManager(root.Path("config/2019.ini"));
        // The frame comes last, once the handlers and the document manager exist.
        frame = std::make_unique<CMainFrame>(app);
        frame->resize(1100, 800);
    }
    ~FrameRig() {
        // The frame goes first, while this rig's handlers are still the installed ones.
        frame.reset();
        SetPromptHandler(previousPrompts);
        SetDocumentDialogs(previousDialogs);
    }
    // A new Ontario return through the command; coupled: with the spouse.
    void NewReturn(bool coupled, const char* first = "Pat", const char* last = "Payer") {
        NewReturnWizardAnswers& w = dialogs.wizard;
        // Starts from defaults so no field from an earlier call carries over.
        w = NewReturnWizardAnswers();
        w.holder.province = PROV_ON;
        w.identity.firstName = first;
        w.identity.lastName = last;
        w.identity.sin = "046454286";
        w.identity.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
        // coupled selects married and shows the coupling step with ownReturnOnly 0; otherwise
        // single with ownReturnOnly 1, and the spouse fields are filled either way.
        w.identity.maritalStatus = coupled ? MARITAL_MARRIED : MARITAL_SINGLE;
        w.identity.spouseFirstName = "Sam";
        w.identity.spouseLastName = "Payer";
        w.identity.spouseSin = "527000210";
        w.identity.spouseBirthDate = COleDateTime(1981, 5, 6, 0, 0, 0);
        w.couplingShown = coupled;
        w.coupling.ownReturnOnly = coupled ? 0 : 1;
        // Runs the command, which takes its answers from the dialogs installed in the constructor.
        app.OnNewTaxReturn();
    }
    CTaxDataYear2004& Ret() { return doc.GetReturn(); }
    CFolderView* Tree() { return frame->GetFolderView(); }
    // Null when the current return has no object of that type or the object is not a CFieldForm.
    CFieldForm* FormOf(int type) { return dynamic_cast<CFieldForm*>(Ret().Current().GetForm(type)); }
};
