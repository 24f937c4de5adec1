#pragma once
// Shared by the document tests: an application and its document over a
// temporary user root, run folder and configuration folder, a recording
// main window and tree, scripted dialogs and a scripted prompt.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/forms/CFieldForm.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

// Records what the document and the application asked of the main window.
class RecordingFrame : public IMainFrame {
public:
    std::vector<std::string> calls;
    CPersonalSettings stateToStore;
    IFolderView* treeToInstall = nullptr;  // set into the document by CreateLayout
    CTabWndDoc* doc = nullptr;
    bool pendingEdit = false;              // an edit still in the page
    std::function<void()> commitEdit;      // what committing it does

    void UpdateCurrentFormData() override {
        calls.push_back("UpdateCurrentFormData");
        if (pendingEdit && commitEdit) commitEdit();
        pendingEdit = false;
    }
    void RefreshAllPages() override { calls.push_back("RefreshAllPages"); }
    bool IsFormPageShown() override { return true; }
    bool IsSlipPageShown() override { return false; }
    bool IsNotePageShown() override { return false; }
    void CloseFormPage(int, int) override {}
    void CloseSlipPage(int, int) override {}
    void CloseNotePage(int) override {}
    void OpenStartPage() override { calls.push_back("OpenStartPage"); }
    void StoreViewState(CPersonalSettings& state) override {
        calls.push_back("StoreViewState");
        state = stateToStore;
    }
    void CreateLayout(bool coupled) override {
        calls.push_back(coupled ? "CreateLayout(coupled)" : "CreateLayout(single)");
        if (doc && treeToInstall) doc->SetTreeView(treeToInstall);
    }
    void DestroyLayout() override { calls.push_back("DestroyLayout"); }
    void FillPersonCombo() override { calls.push_back("FillPersonCombo"); }
    void ClearPersonCombo() override { calls.push_back("ClearPersonCombo"); }
    void SelectPersonInCombo(bool spouse) override { calls.push_back(spouse ? "Select(spouse)" : "Select(taxpayer)"); }
};

class RecordingTree : public IFolderView {
public:
    std::vector<CCurrentStatusView> restored;
    void RestorePage(const CCurrentStatusView& page) override { restored.push_back(page); }
    void RefreshSlipAndNoteTitles() override {}
    void RefreshFormItems() override {}
    void AddFormItem(const STRUCT_FORM_ITEM&, bool) override {}
    void RemoveFormItem(int, int) override {}
    bool GetSelectedForm(CTaxData_Form*&) override { return false; }
    bool RemoveSelectedFormItem() override { return false; }
    bool GetSelectedSlip(STRUCT_SLIP_ITEM*&) override { return false; }
    bool RemoveSelectedSlip(STRUCT_SLIP_ITEM*&) override { return false; }
    void AddNewSlipItem(const STRUCT_SLIP_ITEM&) override {}
    void AddNewNoteItem(const STRUCT_NOTE_ITEM&) override {}
    bool RemoveSelectedNote(STRUCT_NOTE_ITEM*&) override { return false; }
    void SelectWizardItem(int) override {}
};

// Answers the dialogs from a script; an unscripted dialog is cancelled.
class ScriptedDialogs : public IDocumentDialogs {
public:
    std::deque<std::pair<bool, ReadPasswordAnswer>> passwords;
    int passwordAsked = 0;
    bool wizardFinishes = false;
    NewReturnWizardAnswers wizard;
    std::function<void(PreferenceAnswers&)> editPreferences;  // empty: Cancel
    int releaseShown = 0, filingStatusShown = 0, aboutShown = 0;
    AboutInfo about;
    FilingStatusLookup lookup;

    bool AskReadPassword(ReadPasswordAnswer& answer) override {
        ++passwordAsked;
        if (passwords.empty()) return false;
        auto [ok, scripted] = passwords.front();
        passwords.pop_front();
        answer = scripted;
        return ok;
    }
    void ShowReleaseNotice() override { ++releaseShown; }
    bool RunNewReturnWizard(NewReturnWizardAnswers& answers) override {
        if (!wizardFinishes) return false;
        answers = wizard;
        return true;
    }
    bool RunPreferences(PreferenceAnswers& answers) override {
        if (!editPreferences) return false;
        editPreferences(answers);
        return true;
    }
    void ShowFilingStatus(const FilingStatusLookup& l) override {
        ++filingStatusShown;
        lookup = l;
    }
    void ShowAbout(const AboutInfo& info) override {
        ++aboutShown;
        about = info;
    }
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        CMultiProvsTaxMgr::SetModuleLoader({});
        ClearAtomicFileFaults();
        SetRememberedReturnPassword("");
        m_previousPrompt = SetPromptHandler(&prompt);
        m_previousDialogs = SetDocumentDialogs(&dialogs);
        app.m_settings.ReturnDir = root.Path("data");
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        app.CreateDocManager(root.Path("config/pennywhistle_vedudod_zedev/2019.ini"));
        app.InstallReturnServices();
        app.SetMainFrame(&frame);
        frame.doc = &doc;
        frame.treeToInstall = &tree;
        UseWizard("Pat", "Payer", MARITAL_SINGLE, false);
    }
    void TearDown() override {
        ClearAtomicFileFaults();
        SetDocumentDialogs(m_previousDialogs);
        SetPromptHandler(m_previousPrompt);
        SetRememberedReturnPassword("");
    }

public:  // table-driven cases reach the fixture through lambdas
    // The wizard finishes with these answers (Ontario; the spouse Sam Payer).
    void UseWizard(const char* first, const char* last, int marital, bool together) {
        NewReturnWizardAnswers& w = dialogs.wizard;
        w = NewReturnWizardAnswers();
        w.holder.province = PROV_ON;
        w.identity.firstName = first;
        w.identity.lastName = last;
        w.identity.sin = "046454286";
        w.identity.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
        w.identity.maritalStatus = marital;
        w.identity.spouseFirstName = "Sam";
        w.identity.spouseLastName = "Payer";
        w.identity.spouseSin = "527000210";
        w.identity.spouseBirthDate = COleDateTime(1981, 5, 6, 0, 0, 0);
        w.couplingShown = true;
        w.coupling.ownReturnOnly = together ? 0 : 1;
        w.dependants.rows[0].firstName = "Kim";
        w.dependants.rows[0].lastName = "Payer";
        w.dependants.rows[0].relationship = DEPREL_DAUGHTER;
        w.dependants.rows[0].birthDate = COleDateTime(2015, 1, 2, 0, 0, 0);
        dialogs.wizardFinishes = true;
    }
    // A new return through the command, as the user makes one.
    void NewReturn() {
        app.OnNewTaxReturn();
        ASSERT_TRUE(app.IsReturnOpen());
    }
    // The open return saved to its path; the path.
    CString SaveNew() {
        EXPECT_TRUE(doc.DoFileSave());
        return doc.GetPathName();
    }
    CTaxDataYear2004& Ret() { return doc.GetReturn(); }
    CFieldForm& T1() { return dynamic_cast<CFieldForm&>(*Ret().Current().GetForm(1)); }

    static std::string ReadWhole(const CString& path) {
        std::ifstream f(path.ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void WriteWhole(const CString& path, const std::string& bytes) {
        std::ofstream(path.ToUtf8(), std::ios::binary | std::ios::trunc) << bytes;
    }
    static bool Exists(const CString& path) {
        struct stat st {};
        return ::stat(path.ToUtf8().c_str(), &st) == 0;
    }
    static unsigned Mode(const CString& path) {
        struct stat st {};
        ::stat(path.ToUtf8().c_str(), &st);
        return st.st_mode & 0777;
    }

    TempFolder root;
    ScriptedPromptHandler prompt;
    ScriptedDialogs dialogs;
    RecordingFrame frame;
    RecordingTree tree;
    CTabWndApp app;
    CTabWndDoc doc{app};

private:
    PromptHandler* m_previousPrompt = nullptr;
    IDocumentDialogs* m_previousDialogs = nullptr;
};
