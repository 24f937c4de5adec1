#pragma once
// Shared by the document tests: an application and its document over a
// temporary user root, run folder and configuration folder, a recording
// main window and tree, scripted dialogs and a scripted prompt.

#include <utility>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/tests/AppServicesForTests.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/AtomicFile.h"
#include "model/ReservedArea.h"
#include "platform/control/Folders.h"
#include "platform/forms/CFieldForm.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

// Records what the document and the application asked of the main window
// and plays the page area: the page shown (kind 9 form, 3 slip, 5 note, 7
// wizard form; its type and id) follows the tree's selection and the
// close requests. Calls also go to `journal` when set (prefixed "frame."),
// so a test sees the frame's and the tree's calls in one order.
class RecordingFrame : public IMainFrame {
public:
    std::vector<std::string> calls;
    std::vector<std::string>* journal = nullptr;
    CPersonalSettings stateToStore;
    IFolderView* treeToInstall = nullptr;  // set into the document by CreateLayout
    CTabWndDoc* doc = nullptr;
    bool pendingEdit = false;              // an edit still in the page
    std::function<void()> commitEdit;      // what committing it does
    // The page shown: kind (0 none), form/slip/wizard type, id.
    int shownKind = 0, shownType = 0, shownId = 0;
    // Runs when a page is closed (the test checks what still exists then).
    std::function<void(int kind, int type, int id)> onClose;

    void Show(int kind, int type, int id) {
        shownKind = kind;
        shownType = type;
        shownId = id;
    }
    void Record(const std::string& call) {
        calls.push_back(call);
        if (journal) journal->push_back("frame." + call);
    }
    void UpdateCurrentFormData() override {
        Record("UpdateCurrentFormData");
        if (pendingEdit && commitEdit) commitEdit();
        pendingEdit = false;
    }
    void RefreshAllPages() override { Record("RefreshAllPages"); }
    bool IsFormPageShown() override { return shownKind == 9; }
    bool IsSlipPageShown() override { return shownKind == 3; }
    bool IsNotePageShown() override { return shownKind == 5; }
    void Close(const char* what, int kind, int type, int id) {
        Record(std::string(what) + "(" + std::to_string(type) + "," + std::to_string(id) + ")");
        if (shownKind == kind && shownType == type && shownId == id) {
            if (onClose) onClose(kind, type, id);
            Show(0, 0, 0);
        }
    }
    void CloseFormPage(int type, int id) override { Close("CloseFormPage", 9, type, id); }
    void CloseSlipPage(int type, int id) override { Close("CloseSlipPage", 3, type, id); }
    void CloseNotePage(int id) override { Close("CloseNotePage", 5, 0, id); }
    void OpenStartPage() override {
        Record("OpenStartPage");
        Show(1, 0, 0);
    }
    void StoreViewState(CPersonalSettings& state) override {
        Record("StoreViewState");
        state = stateToStore;
    }
    void CreateLayout(bool coupled) override {
        Record(coupled ? "CreateLayout(coupled)" : "CreateLayout(single)");
        if (doc && treeToInstall) doc->SetTreeView(treeToInstall);
    }
    void DestroyLayout() override { Record("DestroyLayout"); }
    void FillPersonCombo() override { Record("FillPersonCombo"); }
    void ClearPersonCombo() override { Record("ClearPersonCombo"); }
    void SelectPersonInCombo(bool spouse) override { Record(spouse ? "Select(spouse)" : "Select(taxpayer)"); }
    bool IsWizardPageShown(int wizardType) override { return shownKind == 7 && shownType == wizardType; }
    // The places of check messages shown, with the person.
    std::vector<std::pair<bool, CheckMessagePlace>> placesShown;
    bool ShowCheckMessagePlace(bool spouse, const CheckMessagePlace& place) override {
        Record("ShowCheckMessagePlace");
        placesShown.emplace_back(spouse, place);
        return true;
    }
};

// The navigation tree over the document's return: the "Tax Forms" items
// (type, id), one selected item (a form, slip or note entry of the current
// person), and the calls made. Selecting opens the item's page in `frame`.
class RecordingTree : public IFolderView {
public:
    std::vector<CCurrentStatusView> restored;
    std::vector<std::string> calls;
    std::vector<std::string>* journal = nullptr;
    CTabWndDoc* doc = nullptr;
    RecordingFrame* frame = nullptr;
    std::vector<std::pair<int, int>> formItems;  // (type, id) under "Tax Forms"
    STRUCT_FORM_ITEM* selForm = nullptr;
    STRUCT_SLIP_ITEM* selSlip = nullptr;
    STRUCT_NOTE_ITEM* selNote = nullptr;
    std::vector<std::string> slipTitles;  // titles of the slip items added

    void Record(const std::string& call) {
        calls.push_back(call);
        if (journal) journal->push_back("tree." + call);
    }
    void SelectNothing() { selForm = nullptr, selSlip = nullptr, selNote = nullptr; }
    // Selection as a click makes it: the item's page opens.
    void SelectForm(STRUCT_FORM_ITEM* e) {
        SelectNothing();
        selForm = e;
        if (e && frame) frame->Show(9, e->formType, e->id);
    }
    void SelectSlip(STRUCT_SLIP_ITEM* e) {
        SelectNothing();
        selSlip = e;
        if (e && frame) frame->Show(3, e->slipType, e->id);
    }
    void SelectNote(STRUCT_NOTE_ITEM* e) {
        SelectNothing();
        selNote = e;
        if (e && frame) frame->Show(5, 0, e->id);
    }
    bool HasFormItem(int type, int id) const {
        return std::find(formItems.begin(), formItems.end(), std::make_pair(type, id)) != formItems.end();
    }

    void RestorePage(const CCurrentStatusView& page) override { restored.push_back(page); }
    void RefreshSlipAndNoteTitles() override { Record("RefreshSlipAndNoteTitles"); }
    void RefreshFormItems() override {
        Record("RefreshFormItems");
        formItems.clear();
        if (!doc) return;
        for (const auto& e : doc->GetReturn().Current().Forms()) formItems.emplace_back(e->formType, e->id);
        // A selected form that is gone loses its selection.
        if (selForm && !HasFormItem(selForm->formType, selForm->id)) selForm = nullptr;
    }
    void AddFormItem(const STRUCT_FORM_ITEM& form, bool select) override {
        Record("AddFormItem(" + std::to_string(form.formType) + "," + std::to_string(form.id) +
               (select ? ",select)" : ")"));
        if (!HasFormItem(form.formType, form.id)) formItems.emplace_back(form.formType, form.id);
        if (select) SelectForm(const_cast<STRUCT_FORM_ITEM*>(&form));
    }
    void RemoveFormItem(int type, int id) override {
        Record("RemoveFormItem(" + std::to_string(type) + "," + std::to_string(id) + ")");
        std::erase(formItems, std::make_pair(type, id));
        if (selForm && selForm->formType == type && selForm->id == id) selForm = nullptr;
    }
    bool GetSelectedForm(CTaxData_Form*& form) override {
        if (!selForm) return false;
        form = selForm->form;
        return true;
    }
    bool RemoveSelectedFormItem() override {
        if (!selForm) return false;
        Record("RemoveSelectedFormItem(" + std::to_string(selForm->formType) + "," + std::to_string(selForm->id) + ")");
        std::erase(formItems, std::make_pair(selForm->formType, selForm->id));
        selForm = nullptr;
        return true;
    }
    bool GetSelectedSlip(STRUCT_SLIP_ITEM*& slip) override {
        if (!selSlip) return false;
        slip = selSlip;
        return true;
    }
    bool RemoveSelectedSlip(STRUCT_SLIP_ITEM*& slip) override {
        if (!selSlip) return false;
        slip = selSlip;
        Record("RemoveSelectedSlip(" + std::to_string(selSlip->slipType) + "," + std::to_string(selSlip->id) + ")");
        selSlip = nullptr;
        return true;
    }
    void AddNewSlipItem(const STRUCT_SLIP_ITEM& slip) override {
        Record("AddNewSlipItem(" + std::to_string(slip.slipType) + "," + std::to_string(slip.id) + ")");
        slipTitles.push_back(std::string(GetSlipName(slip.slipType)) + " - New");
        SelectSlip(const_cast<STRUCT_SLIP_ITEM*>(&slip));
    }
    void AddNewNoteItem(const STRUCT_NOTE_ITEM& note) override {
        Record("AddNewNoteItem(" + std::to_string(note.id) + ")");
        SelectNote(const_cast<STRUCT_NOTE_ITEM*>(&note));
    }
    bool RemoveSelectedNote(STRUCT_NOTE_ITEM*& note) override {
        if (!selNote) return false;
        note = selNote;
        Record("RemoveSelectedNote(" + std::to_string(selNote->id) + ")");
        selNote = nullptr;
        return true;
    }
    void SelectWizardItem(int wizardType) override {
        Record("SelectWizardItem(" + std::to_string(wizardType) + ")");
        SelectNothing();
        if (frame) frame->Show(7, wizardType, 0);
    }
};

// Answers the dialogs from a script; an unscripted dialog is cancelled.
class ScriptedDialogs : public NoDocumentDialogs {
public:
    std::deque<std::pair<bool, ReadPasswordAnswer>> passwords;
    int passwordAsked = 0;
    bool wizardFinishes = false;
    NewReturnWizardAnswers wizard;
    std::function<void(PreferenceAnswers&)> editPreferences;  // empty: Cancel
    int releaseShown = 0, filingStatusShown = 0, aboutShown = 0;
    AboutInfo about;
    FilingStatusLookup lookup;
    // "Add a Tax Form/Schedule": the type chosen (0: Cancel) and what it was shown.
    int addFormChoice = 0;
    std::vector<AddTaxFormRequest> addFormShown;
    // The share dialog: the result and chosen id it answers, what it was shown.
    int shareResult = kShareCancelled;
    int shareChosenId = 0;
    std::vector<ShareTaxFormRequest> shareShown;
    // The error sheets shown.
    std::vector<ValidationErrorSheetInfo> sheets;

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
    bool RunAddTaxForm(const AddTaxFormRequest& request, AddTaxFormAnswer& answer) override {
        addFormShown.push_back(request);
        if (addFormChoice == 0) return false;
        answer.formType = addFormChoice;
        return true;
    }
    int RunShareTaxForm(const ShareTaxFormRequest& request, ShareTaxFormAnswer& answer) override {
        shareShown.push_back(request);
        answer.chosenId = shareChosenId;
        return shareResult;
    }
    // The message the preparer chooses on the next sheet (none by default).
    ValidationSheetChoice sheetChoice;
    ValidationSheetChoice ShowValidationErrors(const ValidationErrorSheetInfo& sheet) override {
        sheets.push_back(sheet);
        return std::exchange(sheetChoice, ValidationSheetChoice{});
    }
};

// The tree and the page area listening to the document's announcements as
// the window's do: changed fields retitle the slips and notes and reload
// the page shown (a help page has nothing to reload), a changed form list
// rebuilds the form items.
class RecordingViewsListener : public IReturnObserver {
public:
    RecordingViewsListener(CTabWndDoc& doc, RecordingFrame& frame) : m_doc(doc), m_frame(frame) {
        m_subscription = doc.Editor().Subscribe(*this);
    }
    std::vector<ReturnChange> heard;
    void OnReturnChanged(const ReturnChange& change) override {
        heard.push_back(change);
        if (IFolderView* tree = m_doc.GetTreeView()) {
            if (change.Names(ReturnChange::Fields)) tree->RefreshSlipAndNoteTitles();
            if (change.Names(ReturnChange::Forms)) tree->RefreshFormItems();
        }
        if (change.Names(ReturnChange::Fields) && m_frame.shownKind != 1) m_frame.RefreshAllPages();
    }

private:
    CTabWndDoc& m_doc;
    RecordingFrame& m_frame;
    ReturnSubscription m_subscription;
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
        m_services = std::make_unique<AppServicesForTests>(app);
        app.SetMainFrame(&frame);
        frame.doc = &doc;
        frame.treeToInstall = &tree;
        tree.doc = &doc;
        tree.frame = &frame;
        UseWizard("Pat", "Payer", MARITAL_SINGLE, false);
    }
    void TearDown() override {
        m_services.reset();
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
    // The open return written by the program's own writer as last year's
    // file: every person block's year becomes 2018. With a password, the
    // taxpayer's block keeps it scrambled in its reserved area, as files
    // written before returns were sealed did.
    CString WriteLastYearFile(const char* name, const char* oldScrambledPassword = nullptr) {
        const CString path = root.Path(name);
        CString reason;
        EXPECT_TRUE(doc.WriteReturnFile(path, reason)) << reason.c_str();
        std::string bytes = ReadWhole(path);
        const DWORD version = PW_RETURN_FILE_VERSION;
        const LONG thisYear = 2019, lastYear = 2018;
        std::string header(8, '\0');
        std::memcpy(header.data(), &version, 4);
        std::memcpy(header.data() + 4, &thisYear, 4);
        int patched = 0;
        for (size_t at = bytes.find(header); at != std::string::npos; at = bytes.find(header, at + 8)) {
            std::memcpy(bytes.data() + at + 4, &lastYear, 4);
            ++patched;
        }
        EXPECT_GE(patched, 1);
        if (oldScrambledPassword) {
            // The reserved area follows four fields; its record is a length,
            // the area's version and then the password's slot.
            std::vector<BYTE> area;
            {
                CReservedArea reserved;
                reserved.SetString(1, oldScrambledPassword);
                CArchive ar(area, CArchive::store);
                reserved.Write(ar);
            }
            const size_t slotInFile = 16 + 8, slotInArea = 8;
            std::memcpy(bytes.data() + slotInFile, area.data() + slotInArea, CReservedArea::kSlotBytes);
        }
        WriteWhole(path, bytes);
        return path;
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
    RecordingViewsListener views{doc, frame};

private:
    PromptHandler* m_previousPrompt = nullptr;
    IDocumentDialogs* m_previousDialogs = nullptr;
    std::unique_ptr<AppServicesForTests> m_services;
};
