#pragma once
// The program's main window: the dialog bar on top, the status bar below
// and, while a return is open, the pane layout (navigation tree over the
// result pane on the left, the page area on the right) in place of the
// start page. It keeps the record of the page shown (one saved record per
// person), switches between taxpayer and spouse, takes the requests form
// pages post (WM_USER+100 to +118) and shows the totals whenever the
// document announces new ones.
//
// To show it: CreateMainFrame (the application's document exists), then
// ActivateFrame(-1), which applies the stored placement.

#include <QComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QSplitter>

#include <functional>
#include <memory>
#include <vector>

#include "document/CommandTexts.h"
#include "document/MainFrameServices.h"
#include "ui/PageArea.h"
#include "mainwnd/WindowPlacement.h"
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/Requests.h"
#include "platform/qtwin/VisualFramework.h"

class CTabWndApp;
class CTabWndDoc;
class CTaxDataYear2004;
class CFolderView;
class CMyDlgBar;
class XStatusBar;

// The status bar's totals pane.
constexpr UINT ID_STATUS_TOTALS = 60001;
// Node ids of the layout.
constexpr DWORD kNodeTop = 1, kNodeLeft = 2, kNodePageArea = 3, kNodeTree = 4, kNodeResult = 5;
// The first page id; page ids only grow.
constexpr int kFirstPageId = 10;

class CMainFrame;

// The online help manual's address.
extern const char* const kOnlineHelpUrl;

// The program's main window with the start page (CIntroductionView) as
// its client view; the caller owns it.
CMainFrame* CreateMainFrame(CTabWndApp& app);

class CMainFrame : public QMainWindow, public IMainFrame, public IReturnObserver {
public:
    // Stores itself in the application, creates the
    // bars and registers the frame's commands.
    explicit CMainFrame(CTabWndApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The template's view (the start page): fills the client area while
    // no layout exists.
    void SetClientView(QWidget* view);
    QWidget* GetClientView() const { return m_clientView; }

    // Shows the window: -1 picks normal or restore; the stored placement
    // ("WindowPos") is applied, a position off every screen moved onto
    // the primary screen.
    void ActivateFrame(int nCmdShow = -1);

    // ---- IMainFrame
    void UpdateCurrentFormData() override;
    void RefreshAllPages() override;
    bool IsFormPageShown() override { return Current().IsFormPage(); }
    bool IsSlipPageShown() override { return Current().IsSlipPage(); }
    bool IsNotePageShown() override { return Current().IsNotePage(); }
    bool IsWizardPageShown(int wizardType) override { return Current().IsWizardPage(wizardType); }
    bool ShowCheckMessagePlace(bool spouse, const CheckMessagePlace& place) override;
    void CloseFormPage(int formType, int id) override;
    void CloseSlipPage(int slipType, int id) override;
    void CloseNotePage(int id) override;
    void OpenStartPage() override;
    void StoreViewState(CPersonalSettings& state) override;
    void CreateLayout(bool coupled) override;
    void DestroyLayout() override;
    void FillPersonCombo() override;
    void ClearPersonCombo() override;
    void SelectPersonInCombo(bool spouse) override;

    // ---- page area
    void OpenSlipsStartPage();
    void OpenWizardStartPage();
    void OpenFormsStartPage();
    void OpenWizardPage(STRUCT_WIZARD_ITEM* entry);
    void OpenSlipPage(STRUCT_SLIP_ITEM* entry);
    void OpenNotePage(STRUCT_NOTE_ITEM* entry);
    void OpenResultPage(STRUCT_FORM_ITEM* entry);
    void OpenFormPage(STRUCT_FORM_ITEM* entry, int tab);
    void CloseCurrentPage();
    void ReopenCurrentPage();
    // Closes the page shown when the object it shows has left the current
    // person's lists (a recalculation can remove forms). True when closed.
    bool CloseStalePage();

    // ---- layout
    int GetLeftColumnWidth() const;
    void SetLeftColumnWidth(int width);
    bool HasLayout() const { return m_framework.GetRoot() != nullptr; }
    bool IsDestroying() const { return m_destroying; }
    // False while the layout is built or destroyed (sizes then are not the user's).
    bool IsLayoutSettled() const { return !m_destroying && !m_building && HasLayout(); }
    TVisualFramework& Framework() { return m_framework; }
    CFolderView* GetFolderView() const;
    // The left column's width that shows the tree's names whole, within
    // reason (at least the default width, at most a third of the window).
    int FittingTreeWidth(CFolderView& tree) const;
    QWidget* GetResultView() const;
    QWidget* GetPageArea() const;

    // ---- records
    const CCurrentStatusView& Current() const { return m_pageArea->Current(); }
    CCurrentStatusView& Current() { return m_pageArea->Current(); }
    CPageArea& PageArea() { return *m_pageArea; }
    const CCurrentStatusView& SavedRecord(bool spouse) const { return spouse ? m_savedSpouse : m_savedTaxpayer; }
    int& PageIdCounter() { return m_pageIdCounter; }

    // ---- commands and person switch
    void OnSelchangePersonCombo();
    void OnFontSize(int size);
    int GetFontSize() const { return m_fontSize; }
    void OnMaximizeTaxFormView();
    bool GetMaximizeToggle() const { return m_maximizeToggle; }
    void OnOnlineHelpManual();
    // The folder whose help pages the page area shows: the configured one
    // when it holds them, else the one beside the program (the build tree).
    static CString HelpFolder(const CString& configured, const CString& programFolder);
    // Opens the help page (the desktop's browser; false when none could);
    // replaceable for tests.
    static std::function<bool(const char* url)>& UrlOpener();

    // ---- the totals pane and the result pane, shown when the document
    // announces new totals and when the layout is built or destroyed
    void OnUpdateStatusTotals();
    void OnReturnChanged(const ReturnChange& change) override;
    // Widens the left column to what the refund or balance figures need and
    // keeps it from being dragged narrower.
    void KeepResultWhole(QWidget* pane);
    // The title names the open return's file and marks unsaved changes.
    void UpdateFrameTitle();
    // The idle pass: command states and the title.
    void RunIdleUpdate();

    // ---- requests (WM_USER+100 to +118): each goes to the document's
    // queue, which runs it from the event loop after the poster returned.
    MessageMap& GetMessageMap() { return m_messages; }

    CMyDlgBar* GetDialogBar() const { return m_dlgBar; }
    XStatusBar* GetStatusBar() const { return m_statusBar; }
    QComboBox* GetPersonCombo() const;
    CommandBinder& Binder() { return m_binder; }
    // Every row of the menu bar that runs a command, menu by menu.
    std::vector<QAction*> MenuRows() const;
    CTabWndApp& App() { return m_app; }
    CTabWndDoc& Doc();
    CTaxDataYear2004& Return();

    // The geometry closing stores, and its record (public for tests).
    WINDOWPLACEMENT CurrentPlacement() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void RegisterCommands();
    void RegisterRequests();
    // The document's request queue wakes this window's event loop.
    void ConnectRequestQueue();
    // The page area and the totals listen to the document's announcements.
    void ListenToDocument();

    CTabWndApp& m_app;
    XStatusBar* m_statusBar = nullptr;
    CMyDlgBar* m_dlgBar = nullptr;
    TVisualFramework m_framework;
    std::unique_ptr<CPageArea> m_pageArea;
    CCurrentStatusView m_savedTaxpayer;
    CCurrentStatusView m_savedSpouse;
    int m_pageIdCounter = kFirstPageId;
    bool m_destroying = false;
    bool m_building = false;
    QWidget* m_host = nullptr;            // the central widget: start page or layout
    QPointer<QWidget> m_clientView;       // the start page
    bool m_maximizeToggle = true;
    int m_savedLeftWidth = 150;
    int m_fontSize = 1;
    int m_reopenTab = 0;  // the tab a reopened form page shows
    CTabWndDoc* m_queueDoc = nullptr;  // the document whose queue wakes this window
    ReturnEditor* m_listening = nullptr;  // the editor whose announcements the totals hear
    ReturnSubscription m_totalsSubscription;
    bool m_idleWoken = true;
    bool m_inIdle = false;
    CommandBinder m_binder;
    MessageMap m_messages;
    QMetaObject::Connection m_blockConnection;
    QMetaObject::Connection m_awakeConnection;
};
