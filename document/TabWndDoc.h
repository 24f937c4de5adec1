#pragma once
// The one document: the open return, the copy of it as last opened or
// saved (the modified test compares the two), the view state saved with
// the return, and the return file's document layer around the couple
// layer:
//   couple layer, LONG marker (1), LONG marker (1), LONG view-state
//   layout (1), five LONG view-state values.
// Files before version 66037 have no markers, before 65892 no view state.

#include <string>
#include <vector>

#include "document/MainFrameServices.h"
#include "document/PageRequests.h"
#include "document/PersonalSettings.h"
#include "document/ReturnEditor.h"
#include "model/TaxDataYear2004.h"

struct ReadPasswordAnswer;
struct FilingAttempt;

class CTabWndApp;
struct CommandState;
struct NewReturnWizardAnswers;


// The couple layer's default-forms flags in every return file.
constexpr BYTE kReturnFileFlags = 1;
// Versions of return files this program opens.
constexpr DWORD kOldestOpenableVersion = 65728;
constexpr DWORD kFirstVersionWithViewState = 65892;
constexpr DWORD kFirstVersionWithMarkers = 66037;
// Returns larger than this are not read.
constexpr size_t kMaxReturnFileBytes = 64u * 1024 * 1024;

// Message ids.
constexpr UINT IDS_RETURN_NOT_FOUND = 61477;
constexpr UINT IDS_RETURN_OF_OTHER_YEAR = 54078;
constexpr UINT IDS_RETURN_VERSION_REFUSED = 54077;
constexpr UINT IDS_OPEN_RETURN_FAILED = 54300;
constexpr UINT IDS_SAVE_RETURN_FAILED = 54301;
constexpr UINT IDS_REPLACE_EXISTING_FILE = 54302;
constexpr UINT IDS_SAVE_CHANGES = 54303;
constexpr UINT IDS_RETURN_FILE_DAMAGED = 54306;
constexpr UINT IDS_RETURN_PASSWORD_WRONG = 54307;
// The same for a sealed return, whose password is exact to the letter case.
constexpr UINT IDS_SEALED_PASSWORD_WRONG = 54314;
// A file other than the return (printout, filing document) not written: its path and why.
constexpr UINT IDS_FILE_NOT_WRITTEN = 54308;
constexpr UINT IDS_REFILE_COPIED = 60058;
// Last year's import given a return of another year: its path and year.
constexpr UINT IDS_IMPORT_NOT_LAST_YEAR = 54331;
// The year last year's import takes.
constexpr int kLastTaxYear = 2018;
// The return file's extension, added to a name saved without one.
constexpr const char* kReturnFileExtension = ".r19";

// What ReadReturnSummary gives for a file it cannot summarise.
constexpr const char* kSummaryFileMissing = "cannot find return file";
constexpr const char* kSummaryFileUnreadable = "return file read error";
constexpr const char* kSummaryFileProtected = "return file is password protected";

// The path with ".r19" added when its file name has no extension (a
// leading dot, as in ".hidden", is not one).
CString WithReturnExtension(const CString& path);

enum class ReadResult { Read, Missing, Unreadable };
// The whole file, unless it cannot be opened (Missing) or cannot be read
// or is larger than any return (Unreadable).
ReadResult ReadWholeFile(const CString& path, std::vector<BYTE>& bytes);

enum class QuietLoad { Read, Missing, Unreadable, Protected, Locked };
// Reads a return file into ret without asking anything. A protected return
// answers Protected: one of an older file read with the password it keeps,
// a sealed one opened with `password` (which becomes the return's). A
// sealed one that `password` does not open answers Locked, ret untouched.
QuietLoad LoadQuietly(const CString& path, CTaxDataYear2004& ret, const CString& password = CString());
// The same over a file's bytes already read.
QuietLoad LoadReturnBytesQuietly(const std::vector<BYTE>& bytes, CTaxDataYear2004& ret,
                                 const CString& password = CString());

class CTabWndDoc {
public:
    // Stores its address in the application.
    explicit CTabWndDoc(CTabWndApp& app);
    ~CTabWndDoc();
    CTabWndDoc(const CTabWndDoc&) = delete;
    CTabWndDoc& operator=(const CTabWndDoc&) = delete;

    CTaxDataYear2004& GetReturn() { return m_return; }
    // The one road of edits to the open return and its announcements
    // (pages, tree, totals listen there).
    ReturnEditor& Editor() { return m_editor; }
    // Recalculates the open return once and announces the new totals.
    int Recalculate(int hint, CTaxData_Form* changed) { return m_editor.Recalculate(hint, changed); }
    const CTaxDataYear2004& GetLastSaved() const { return m_lastSaved; }
    CPersonalSettings& GetViewState() { return m_viewState; }

    // The navigation tree stores itself here when it builds its items.
    void SetTreeView(IFolderView* tree) { m_pTreeView = tree; }
    IFolderView* GetTreeView() const { return m_pTreeView; }

    // ---- path
    const CString& GetPathName() const { return m_pathName; }
    // The file's name without its folder ("Untitled" without a path).
    CString GetTitle() const;
    // addToRecent: the path joins the recent-file list.
    void SetPathName(const CString& path, bool addToRecent = true);
    // No path: "Untitled", not in the recent-file list.
    void ClearPathName();
    // True once the return was read from or written to its path.
    bool HasBeenStored() const { return m_stored; }

    // ---- the framework's steps
    BOOL OnNewDocument();
    BOOL OnOpenDocument(const CString& path);
    BOOL OnSaveDocument(const CString& path);
    // The document layer: the return into (storing; the caller has
    // recalculated it, and storing changes nothing in it) or out of
    // (loading) the archive. Answers whether it succeeded (also kept as the
    // load flag).
    bool Serialize(CArchive& ar);
    BOOL IsModified();
    // Frees the return and the last-saved copy and forgets the path.
    void DeleteContents();
    void ResetReturn();
    void NewReturnFromWizard(const NewReturnWizardAnswers& answers);
    // Writes another return and view state in the file layout (re-couple,
    // de-couple). False when the return could not be stored.
    bool SaveInternal(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state);
    // Saves an amended-return copy beside the file ("..._ReFile.r19") and
    // makes it the document's file; asks before replacing an existing copy.
    // The result of PrepareReFile, or -1 when the user declined.
    int CopyForReFile();

    // ---- saves other commands call
    // Save: to the path, or Save As when the return never had one. The
    // first save of a new return asks before replacing a file at its path.
    BOOL DoFileSave();
    // Saves to path, or asks for one when path is empty; with replace the
    // document takes the new path. Without it a copy is written and the
    // return stays modified against its own file.
    BOOL DoSave(const CString& path, bool replace = true);
    // The "save changes?" question of a modified return: true when the
    // return may close (saved or not wanted), false on Cancel or a failed save.
    bool CanCloseFrame();

    // ---- import of a transmitted return (ImportNetfileFile.cpp)
    // "Import from Netfile/Zedev": the chosen file's identity and
    // statements become a new return, modified and not yet saved; a file
    // that cannot be read shows 61528 and keeps the open return.
    void OnImportNetfileFile();
    // Marks the return modified until it is saved, whatever the comparison
    // with the last-saved copy says (an imported return has no file yet).
    void SetModifiedFlag(bool modified = true) { m_modifiedFlag = modified; }

    // ---- the printable return (GeneratePdfCommand.cpp)
    // "Generate Printable Tax Return (.pdf file)" (F4): the validation
    // question, the print options, then GeneratePdf.
    void OnGeneratePdf();
    // format 1: the T1 condensed format for CRA filing; currentFormOnly:
    // the form page shown; printFlags: 4 client letter, 8 invoice.
    void GeneratePdf(int format, bool currentFormOnly, int printFlags);

    // ---- help menu: the support upload (32861, 32863)
    // Sends the return file, saved first when modified, to support.
    void OnSendReturnForHelp();
    // Sends the transmission log to support; needs no return.
    void OnSendFilingLog();

    // ---- return files read and written without the window (batch modes)
    // The result lines of the return file at path (recalculated): the
    // taxpayer's, and on a coupled return a newline and the spouse's. A
    // file that cannot be read gives kSummaryFileMissing or
    // kSummaryFileUnreadable, a password-protected one
    // kSummaryFileProtected, never its figures. Empties the document first.
    CString ReadReturnSummary(const CString& path);
    // 1 coupled, 0 single, -1 when the file cannot be read.
    int ReadReturnIsCoupled(const CString& path);
    // A sample return with the forms of the mask for the province.
    void MakeSampleReturn(DWORD formMask, int province) { m_return.CreateSampleReturn(formMask, province); }
    // Stores the return (recalculated once, with markers and view state)
    // into path atomically; the document's own path and modified state stay.
    bool WriteReturnFile(const CString& path, CString& reason);
    // ---- form, slip and note commands (DocumentCommands.cpp); each acts
    // on the current person and keeps the tree and the page area in step.
    // A new form of the type (each call adds one); its item is selected.
    void AddFormOfType(int formType);
    // A new slip of the type; its item "<name> - New" is selected.
    void AddSlipOfType(int slipType);
    // Gets or creates the form, recalculates with it, adds and selects its item.
    void ShowFormItem(int formType);
    // Makes sure the form and its provincial pair exist, refreshes the
    // views and shows the form.
    void OpenFormByType(int formType);
    // The tree selects the wizard item of the type, which opens its page.
    void OpenWizardPage(int wizardType);
    // Announces changed fields (slips and notes retitled, the page shown
    // reloaded) and, when asked, a changed form list; without refreshPages
    // the start page shows first.
    void RefreshViews(bool rebuildForms, bool refreshPages);
    // added: the whole new form list; removed: the forms to go (their pages
    // close and their items go first).
    void ApplyFormChanges(FormItemList& added, FormItemList& removed);
    // The provincial forms the T2203 allocation and statements call for.
    void UpdateProvincialForms();
    void OnAddTaxForm();
    void OnAddRemoveMultipleForms();
    void OnRemoveCurrentForm();
    void OnShareForm();
    void OnUnshareForm();
    void OnRemoveTaxSlip();
    void OnShareTaxSlip();
    void OnUnshareTaxSlip();
    void OnAddT5008Slip();
    void OnAddT5013Slip();
    void OnAddTaxNote();
    void OnDeleteNote();
    // Requests passed to the return. SyncT778WithSpouse and
    // CopyMailingAddressToSpouse tell the user the outcome and answer it.
    int SyncT778WithSpouse();
    int CopyMailingAddressToSpouse();
    void ApplyEfilerInfo();
    void ApplyRepresentativeInfo();
    void GetT1013Form();
    void ProvincialFormRequest(int formType, int argument);
    void ProvincialT1Request(int code, int province);

    // ---- return-file commands (ReturnFileCommands.cpp)
    void OnImportLastYearReturn();
    void OnChangeProvince();
    void OnSaveByPassword();
    void OnDeCoupleReturn();
    void OnReCoupleReturns();

    // ---- validation (ValidateCommand.cpp)
    // "Validate Tax Return" (F2): the page's edits first, then the checks.
    void OnValidateTaxReturn();
    // The reports of the current person (first) and, on a coupled return,
    // of the other (second); the number of errors of both.
    // Mode 1 also checks the preparer's EFILER settings and the T183.
    // With places: where each message of each report sends the preparer.
    int ValidateReturn(CString& first, CString& second, BYTE mode = 1, CheckMessagePlaces* firstPlaces = nullptr,
                       CheckMessagePlaces* secondPlaces = nullptr);
    // The error sheet; a message the preparer chose on it is then shown in
    // its page (GoToCheckMessage).
    void ShowValidationErrors(const CString& first, const CString& second, const CheckMessagePlaces& firstPlaces = {},
                              const CheckMessagePlaces& secondPlaces = {});
    // The slip or form page of that person with the focus in the field the
    // message names; false when it leads nowhere.
    bool GoToCheckMessage(bool spouse, const CheckMessagePlace& place);
    // The request documents' errors, shown when there are any; the count.
    int ShowT1013Errors();
    int ShowPadAgreementErrors();
    int ShowT1135Errors();
    void ShowOptimizationErrors(const CString& report);
    // "Optimize Coupled Return" (OptimizeCommand.cpp).
    void OnOptimizeCoupled();
    // "Plan": the tax planner on the open return (TaxPlanner.cpp).
    void OnPlan();

    // ---- online submissions (SubmissionCommands.cpp): the current person's
    // request document written into the run folder, sent from its dialog,
    // the file removed afterwards.
    void OnAuthorizeRepresentative();
    void OnSubmitPadAgreement();
    void OnSubmitT1135();
    void OnUpdateAuthorizeRepresentative(CommandState& state);
    void OnUpdateSubmitPadAgreement(CommandState& state);
    void OnUpdateSubmitT1135(CommandState& state);
    // ---- filing the return with ZEDEV (FileReturnCommand.cpp)
    // "NetFile Tax Return" (F3, the "ZEdev" button): files the current
    // person. Enabled while the current person has a T1.
    void OnNetfileTaxReturn();
    // "File My Return with NETFILE": the person's own filing of the current
    // person's return, through "Netfile Result". Enabled with a T1.
    void OnNetfileOwnReturn();
    // What differs between the two services on the shared road.
    struct FilingKind {
        int eligibility;       // CheckNetfileEligibility's filing type
        BYTE writerParts;      // WriteZedevReturnFile's flags
        BYTE questions;        // ConfirmBeforeFiling's mode
        bool skipDcnQuestion;  // no DCN to confirm
        BYTE validation;       // ValidateReturn's mode
    };
    // One run of a filing command.
    struct FilingRun {
        int reFile = 0;
        CString sin, displayName, xmlPath, summary;
    };
    // The steps before the transmission: refusals, validation, the schema
    // check, the questions; the return written to run.xmlPath. False: stopped (the user was told, or cancelled),
    // nothing written.
    bool PrepareFiling(const FilingKind& kind, FilingRun& run);
    // The outcome stored in the return (an accepted return saved), the
    // attempt recorded and the pages refreshed.
    void FinishFiling(const FilingRun& run, const FilingAttempt& attempt);
    // The filing history's rows of one attempt: "not sent" with the reason,
    // or "sent" and then "accepted" (confirmation) or "refused" (codes).
    void RecordFilingAttempt(const FilingRun& run, const FilingAttempt& attempt);
    // The schema check's errors as the numbered error page.
    static CString SchemaErrorMarkup(const std::vector<std::string>& errors);

    // ---- requests of the form pages (PageRequestsDoc.cpp)
    // The main window forwards every WM_USER + 100 ... + 118 it receives
    // here; the request runs later (RunPageRequests), in posting order.
    // An edit is no request: pages write through Editor().
    bool PostPageRequest(UINT message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
        return m_pageRequests.Post(message, wParam, lParam);
    }
    // Runs the queued requests (the queue's wake-up, or a headless caller).
    int RunPageRequests() { return m_pageRequests.RunPending(); }
    PageRequestQueue& PageRequests() { return m_pageRequests; }
    // One request: the frame's step and the document's action.
    void HandlePageRequest(const PageRequest& request);

    // Whether the amended summary form is present; the amended-return check.
    bool HasAmendedSummary() const { return m_return.HasForm(159); }

private:
    void RegisterCommands();
    void UnregisterCommands();
    void RegisterReturnFileCommands();
    void UnregisterReturnFileCommands();
    void RegisterPrintCommands();
    void UnregisterPrintCommands();
    // Writes ret with the view state to path atomically; tells the user
    // and answers false when it could not.
    // Writes the stored bytes atomically when stored; on any failure logs
    // and tells it (the old file stays whole) and answers false.
    bool WriteStoredReturn(const CString& path, bool stored, const std::vector<BYTE>& bytes, CString& reason);
    bool WriteOtherReturn(const CString& path, CTaxDataYear2004& ret, CPersonalSettings& state);
    // The selected tree item of a kind while its page is shown (false
    // otherwise); the entries of the current person.
    bool SelectedForm(STRUCT_FORM_ITEM*& entry);
    bool SelectedSlip(STRUCT_SLIP_ITEM*& entry);
    bool CanShareForm(STRUCT_FORM_ITEM*& entry);
    bool CanUnshareForm(STRUCT_FORM_ITEM*& entry);
    bool CanShareSlip(STRUCT_SLIP_ITEM*& entry);
    bool CanUnshareSlip(STRUCT_SLIP_ITEM*& entry);
    bool HasMainForm();
    // Closes the page of a form about to go, and of the provincial pair
    // that goes with it.
    void CloseFormPages(int formType, int id);
    // The sheet of one report titled "result for <name>".
    void ShowOneErrorPage(const char* caption, const CString& markup, const CString& title);
    int ShowRequestErrors(int (CTaxDataYear2004::*validate)(BYTE, CString&), const char* caption);
    CString CurrentPersonName();
    void RegisterSubmissionCommands();
    // The first name, a blank and the last name of the current person.
    CString SubmissionDisplayName();
    // The steps every submission takes first: the page's edits into the
    // return; the current person's T1 and form (else silently false); the
    // form's errors shown (false when there are any); the run folder made
    // (else message 60005 and false).
    bool ReadyToSubmit(int formType, int (CTabWndDoc::*showErrors)());
    // The request document written by `writer` into the run folder under
    // the current person's base name and `suffix` (path gets it). False
    // with message 60006 when the file could not be created; else true
    // with the writer's result in `result`.
    bool WriteRequestFile(const char* suffix, int (CTaxDataYear2004::*writer)(FILE*), CString& path, int& result);

    // documentFile: the file is the document's own, so the last-saved copy follows.
    BOOL SaveTo(const CString& path, bool documentFile);
    // The return as stored (already recalculated by the caller).
    bool StoreInto(std::vector<BYTE>& bytes, CString& reason);
    bool SerializeStore(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state);
    // The couple layer, the markers and the view state of a file being
    // read, without the password step. False when the couple layer refused.
    bool LoadLayers(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state);
    // Reads a return file's bytes into ret (never the open return). False
    // when they could not be read, already told (a damaged file by its path
    // and the damage).
    bool ReadReturnBytes(const CString& path, const std::vector<BYTE>& bytes, CTaxDataYear2004& ret);
    // For a protected return, asks the password until it is right (a wrong
    // one is told) or the prompt is cancelled (false). entered is what the
    // prompt answered (empty when nothing was asked).
    bool UnlockReturn(const CString& path, CTaxDataYear2004& ret, ReadPasswordAnswer& entered);
    // A sealed return file's bytes become the plain file: with the
    // remembered password, or one the prompt gives (a wrong one is told and
    // asked again). False when cancelled, or damaged (told). `entered` holds
    // the password that opened it; `sealed` tells whether it was sealed
    // (then UnlockReturn has nothing to ask).
    bool UnsealReturn(const CString& path, std::vector<BYTE>& bytes, ReadPasswordAnswer& entered, bool& sealed);
    // After a protected return is loaded: the password that unlocked it
    // becomes the return's, so the next save seals it with that password.
    void KeepUnlockingPassword(CTaxDataYear2004& ret, const ReadPasswordAnswer& entered);
    // Loads bytes ReadReturnBytes accepted into the document's return and
    // view state.
    bool LoadCheckedReturn(const std::vector<BYTE>& bytes);
    bool AskReplace(const CString& path);

    CTabWndApp& m_app;
    CTaxDataYear2004 m_return;
    ReturnEditor m_editor{m_return};
    PageRequestQueue m_pageRequests{[this](const PageRequest& r) { HandlePageRequest(r); }};
    int m_marker1 = 1;
    int m_marker2 = 1;
    CPersonalSettings m_viewState;
    IFolderView* m_pTreeView = nullptr;
    bool m_loadSucceeded = false;
    CTaxDataYear2004 m_lastSaved;
    CString m_pathName;
    bool m_stored = false;
    bool m_modifiedFlag = false;
};
