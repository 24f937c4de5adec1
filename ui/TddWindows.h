#pragma once
// The windows of the Auto-Fill Return and Express NOA dialogs over their
// logic (autofill/TddDataDialogs.h, autofill/TddProgressWaitDlg.h), and
// the ITddDialogs the program installs so the logic opens them.

#include <deque>
#include <memory>

#include "autofill/TddDataDialogs.h"
#include "autofill/TddProgressWaitDlg.h"
#include "platform/qtwin/Dialog.h"

class CHyperLink;
class CListCtrlEx;
class CSMLStatic;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The terms shown before a download.
class TddTermWindow : public CDialog {
public:
    explicit TddTermWindow(MyTermDlg& logic, QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    CSMLStatic* TermsPane() const { return m_terms; }

private:
    MyTermDlg& m_logic;
    CSMLStatic* m_terms;
};

// Up to ten SINs.
class TddEnterSinWindow : public CDialog {
public:
    explicit TddEnterSinWindow(TDDEnterSinDlg& logic, QWidget* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    TDDEnterSinDlg& m_logic;
};

// One stored Auto-Fill report.
class TddDataViewWindow : public CDialog {
public:
    explicit TddDataViewWindow(TDDDataView& logic, QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    CSMLStatic* ReportPane() const { return m_report; }
    QPushButton* ApplyButton() const { return m_apply; }

private:
    TDDDataView& m_logic;
    CSMLStatic* m_report;
    QPushButton* m_apply;
};

// Which downloaded data to apply.
class TddOptionWindow : public CDialog {
public:
    explicit TddOptionWindow(TDDAutoFillReturnOptionDlg& logic, QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(UINT id, UINT code) override;

private:
    void EnableBoxes();
    TDDAutoFillReturnOptionDlg& m_logic;
};

// The progress of one download: worker threads post WM_TDD_PROGRESS to it
// (through its guarded target); steps that pause are taken one after the
// other, so a later step waits for the pause of an earlier one.
class TddProgressWindow : public CDialog {
public:
    explicit TddProgressWindow(TDDProgressWaitDlg& logic, QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    QLabel* StatusLabel() const { return m_status; }
    QProgressBar* Bar() const { return m_bar; }

private:
    void Enqueue(std::uintptr_t step, std::intptr_t value);
    void RunQueue();
    TDDProgressWaitDlg& m_logic;
    QLabel* m_status;
    QProgressBar* m_bar;
    CHyperLink* m_link;
    std::deque<std::pair<std::uintptr_t, std::intptr_t>> m_queue;
    bool m_waiting = false;
};

// The stored downloads.
class TddMainWindow : public CDialog {
public:
    explicit TddMainWindow(TDDTaxDataMainDlg& logic, QWidget* parent = nullptr);
    ~TddMainWindow() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void done(int result) override;
    CListCtrlEx* List() const { return m_list; }
    QPushButton* ViewButton() const { return m_view; }
    // Refills the rows from the logic's records.
    void ShowRecords();

private:
    void SelectionChanged();
    TDDTaxDataMainDlg& m_logic;
    CListCtrlEx* m_list;
    QPushButton* m_view;
    bool m_destroyed = false;
};

// The windows the dialogs' logic opens, installed at start-up.
class TddDialogsQt : public ITddDialogs {
public:
    explicit TddDialogsQt(QWidget* parent = nullptr) : m_parent(parent) {}
    bool RunTerms(MyTermDlg& dlg) override;
    bool RunEnterSin(TDDEnterSinDlg& dlg) override;
    void RunProgress(TDDProgressWaitDlg& dlg) override;
    int RunDataView(TDDDataView& dlg) override;
    bool RunOptions(TDDAutoFillReturnOptionDlg& dlg) override;
    void OpenDocument(const CString& path) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    QWidget* m_parent;
};

// Runs the main dialog's window over its logic.
int RunTddMainWindow(TDDTaxDataMainDlg& logic, QWidget* parent = nullptr);
