#pragma once
// The Auto-Fill Return and Express NOA dialogs without their windows: the
// list of stored downloads (view, delete, start a new download), the SIN
// entry, the terms, the report view and the choice of data to apply. Each
// class holds what its window shows and does what its buttons do; the
// windows (ui/TddWindows.h) run them through the installable ITddDialogs,
// tests drive them directly. Messages go through the prompt handler.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "autofill/AutoFillReturnChoices.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CppSQLite3DB;
class CTaxDataYear2004;
class TDDProgressWaitDlg;
class TDDTaxDataOnePerson;

// The two kinds of download the dialogs serve.
constexpr short kTddModeAutoFill = 1;  // Auto-Fill Return data (tb_taxdata)
constexpr short kTddModeNoa = 2;       // Express Notices of Assessment (tb_taxnoa)

// Texts of the string table the dialogs show.
constexpr UINT IDS_TDD_COLUMN_SIN = 60046;
constexpr UINT IDS_TDD_COLUMN_TIME = 60047;
constexpr UINT IDS_TDD_COLUMN_YEAR = 60053;
constexpr UINT IDS_TDD_NOT_ALL_DATA = 60055;
constexpr UINT IDS_TDD_TITLE_AFR = 60061;
constexpr UINT IDS_TDD_TITLE_NOA = 60062;

// Dialog ids of the windows.
constexpr UINT IDD_TDD_TERMS = 1470;
constexpr UINT IDD_TDD_ENTER_SIN = 1471;
constexpr UINT IDD_TDD_MAIN = 1473;
constexpr UINT IDD_TDD_DATA_VIEW = 1474;
constexpr UINT IDD_TDD_OPTIONS = 1493;

// One stored download as the list shows it.
struct TddDataRecord {
    int id = 0;  // row id in tb_taxdata or tb_taxnoa
    CString sin;
    CString create_time;
    int taxyear = 0;
};

// The terms shown before a download: the terms file's markup.
class MyTermDlg {
public:
    static constexpr const char* kAutoFillTermsFile = "tdd_zedev.txt";
    static constexpr const char* kNoaTermsFile = "noa_zedev.txt";
    // Terms files larger than this are not shown.
    static constexpr long kMaxTermsBytes = 1 << 20;

    MyTermDlg(const CString& title, const CString& path) : m_title(title), m_path(path) {}
    // Reads the terms file (empty text when it cannot be read).
    BOOL OnInitDialog();

    CString m_title;  // also the window's caption
    CString m_path;
    CString m_text;   // the markup shown
};

// "Enter the S.I.N. for Auto Fill My Return (TDD)": up to ten SINs.
class TDDEnterSinDlg {
public:
    static constexpr int kSinCount = 10;
    static constexpr int kFirstEditId = 1993;
    static constexpr const char* kCaptionAfr = "Enter the S.I.N. for Auto Fill My Return (TDD)";
    static constexpr const char* kCaptionNoa = "Enter S.I.N. for Express Notice Of Assessment (NOA)";
    static const std::vector<const char*>& StaticTexts();

    explicit TDDEnterSinDlg(short mode) : m_mode(mode) {}
    const char* Caption() const { return m_mode == kTddModeNoa ? kCaptionNoa : kCaptionAfr; }
    // OK: true when every text entered is a valid SIN and at least one was
    // entered; otherwise a message names the first invalid one (or says
    // none was entered) and the dialog stays open.
    bool OnOK();
    // Appends every SIN entered, in edit order, as typed.
    void GetSinList(std::vector<CString>& out) const;

    CString m_sin[kSinCount];
    int m_mode;
};

// "Tax Data View": one stored Auto-Fill report, and the button that
// applies it to the open return.
class TDDDataView {
public:
    static constexpr const char* kCaption = "Tax Data View";
    TDDDataView(BYTE applyAllowed, const CString* report) : m_applyAllowed(applyAllowed), m_report(report) {}
    CString ReportText() const { return m_report ? *m_report : CString(); }
    bool IsApplyEnabled() const { return m_applyAllowed != 0; }

    BYTE m_applyAllowed;
    const CString* m_report;
};

// "Auto-Fill Return Option": all the downloaded data, or the kinds ticked.
// The answers are the apply step's choices.
class TDDAutoFillReturnOptionDlg {
public:
    static constexpr const char* kCaption = "Auto-Fill Return Option";
    static constexpr int kChoiceAll = 0, kChoiceSelected = 1;
    static constexpr int kChoiceId = 1999;
    // One check box: its control id, its text and the answer it sets.
    struct Box {
        int id;
        const char* text;
        int AutoFillReturnChoices::*member;
    };
    static const std::vector<Box>& Boxes();
    static const std::vector<const char*>& StaticTexts();

    bool IsRRSPReceiptSelected() const { return m_choices.IsRRSPReceiptSelected(); }
    bool IsRRSPLimitSelected() const { return m_choices.IsRRSPLimitSelected(); }
    bool IsHBPLLPRepaymentSelected() const { return m_choices.IsHBPLLPRepaymentSelected(); }
    bool IsTuitionCarryoverSelected() const { return m_choices.IsTuitionCarryoverSelected(); }
    bool IsInstalmentSelected() const { return m_choices.IsInstalmentSelected(); }
    bool IsNonCapitalLossSelected() const { return m_choices.IsNonCapitalLossSelected(); }
    bool IsCapitalGainLossSelected() const { return m_choices.IsCapitalGainLossSelected(); }
    bool IsSlipTypeSelected(int slipType) const { return m_choices.IsSlipTypeSelected(slipType); }

    AutoFillReturnChoices m_choices;
};

class TDDTaxDataMainDlg;

// The windows the dialogs open: the program installs its own at start-up,
// tests install scripted ones. Without one every dialog closes cancelled.
class ITddDialogs {
public:
    virtual ~ITddDialogs() = default;
    // True when the user agreed.
    virtual bool RunTerms(MyTermDlg& dlg) = 0;
    // True with the SINs entered (the dialog's OnOK passed).
    virtual bool RunEnterSin(TDDEnterSinDlg& dlg) = 0;
    // Runs one download until it ends.
    virtual void RunProgress(TDDProgressWaitDlg& dlg) = 0;
    // IDOK ("Auto-Fill Return") or IDCANCEL.
    virtual int RunDataView(TDDDataView& dlg) = 0;
    // True with the choices filled.
    virtual bool RunOptions(TDDAutoFillReturnOptionDlg& dlg) = 0;
    // Opens a notice's page with the desktop's viewer.
    virtual void OpenDocument(const CString& path) = 0;
    // While the downloaded data is applied.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
};

class NoTddDialogs : public ITddDialogs {
public:
    bool RunTerms(MyTermDlg&) override { return false; }
    bool RunEnterSin(TDDEnterSinDlg&) override { return false; }
    void RunProgress(TDDProgressWaitDlg&) override {}
    int RunDataView(TDDDataView&) override { return IDCANCEL; }
    bool RunOptions(TDDAutoFillReturnOptionDlg&) override { return false; }
    void OpenDocument(const CString&) override {}
};

// Installs the windows (not owned; null: none) and answers the previous ones.
ITddDialogs* SetTddDialogs(ITddDialogs* dialogs);
ITddDialogs& GetTddDialogs();

// What the Auto-Fill data dialog reads of the program.
struct TddProgramContext {
    CString templateFolder;  // EFILEXML_TEMPLATE_PATH: terms files
    CString programFolder;   // refund set-off code file
    CString returnFolder;    // ReturnDir: notice pages
    CString dataFile;        // TDDDataFile: local reply data instead of a download
    CTaxDataYear2004* openReturn = nullptr;  // null when no return is open
    // Refreshes the document's tree and pages after data was applied.
    std::function<void()> refreshViews;
};

// "Tax Data From CRA's Auto-Fill Return" (mode 1) or "Express Notice Of
// Assessment (NOA)" (mode 2): the stored downloads, newest first.
class TDDTaxDataMainDlg {
public:
    static constexpr const char* kCaptionAfr = "Tax Data From CRA's Auto-Fill Return";
    static constexpr const char* kCaptionNoa = "Express Notice Of Assessment (NOA)";
    static constexpr const char* kIntroText =
        "Tax data already received from CRA Auto-Fill Return service. You can select from the following list "
        "and view it.";
    static constexpr const char* kIntroTextNoa =
        "Notices of assessment already received from CRA Express NOA service. You can select from the following "
        "list and view one.";
    const char* IntroText() const { return m_mode == kTddModeNoa ? kIntroTextNoa : kIntroText; }
    static constexpr const char* kServerFailedText = "Please exit program and re-start AFR/NOA process.";
    static constexpr const char* kRefundSetOffCodesFile = "cde-elements-19b.csv";
    // Button ids and their texts by mode.
    static constexpr int kViewButton = 6, kDeleteButton = 3, kMoreButton = 4, kListId = 1997;
    const char* ViewText() const { return m_mode == kTddModeNoa ? "View NOA" : "View Selected Tax Data"; }
    const char* DeleteText() const { return m_mode == kTddModeNoa ? "Remove NOA" : "Delete Selected Tax Data"; }
    const char* MoreText() const { return m_mode == kTddModeNoa ? "Get more NOA" : "More Tax Data ..."; }
    const char* Caption() const { return m_mode == kTddModeNoa ? kCaptionNoa : kCaptionAfr; }

    static constexpr const char* kUnreadableText =
        "The stored tax data could not be read. Nothing was applied to the return.";

    TDDTaxDataMainDlg(short mode, CppSQLite3DB* db, TddProgramContext context);
    ~TDDTaxDataMainDlg();
    TDDTaxDataMainDlg(const TDDTaxDataMainDlg&) = delete;
    TDDTaxDataMainDlg& operator=(const TDDTaxDataMainDlg&) = delete;

    // Loads the list and starts the local sign-in server.
    BOOL OnInitDialog();
    // Stops the local sign-in server.
    void OnDestroy();

    // The list's rows (texts of the three columns), after FillList.
    void FillList();
    int LoadTaxDataRecords();
    int LoadNOARecords();
    // The window's selection changed: the selected row's record index, or -1.
    void OnItemChanged(int selectedRecord);
    bool IsViewEnabled() const { return SelectedRecord() >= 0; }
    // The selection when it names a record, else -1.
    int SelectedRecord() const;

    // 1 with the record's SIN, tax year and report (mode 1 the report's
    // markup, mode 2 the notice page's path); 0 when it cannot be read.
    int GetRecordDetails(int index, CString& sin, int& taxYear, CString& report);
    // 1 read, 0 no such row, -2 not XML, -100 database failure.
    int LoadTaxDataIntoPerson(int index, TDDTaxDataOnePerson& person);
    // Rows deleted (0 on failure); the record leaves the list when one went.
    int DeleteRecord(int index);

    void OnViewTaxData();
    void OnDeleteTaxData();
    void OnMoreTaxData();

    // True once OnViewTaxData applied data and closed the dialog.
    bool IsEnded() const { return m_ended; }

    std::vector<TddDataRecord> m_records;
    CppSQLite3DB* m_pDB;
    int m_selection = -1;
    short m_mode;
    TddProgramContext m_context;
    // The SINs of the last download started (the progress dialog reads them).
    std::vector<CString> m_sinList;

private:
    bool m_ended = false;
    std::thread m_serverThread;
};
