#include "ui/MainFrame.h"

#include <algorithm>
#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "controls/XStatusBar.h"
#include "app/SupportUpload.h"
#include "document/DocumentCommands.h"
#include "document/ImportNetfileFile.h"
#include "document/RegDocMgr.h"
#include "document/ReturnFileCommands.h"
#include "document/SubmissionCommands.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "mainwnd/FrameTexts.h"
#include "mainwnd/ReturnMembership.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FormsInfo.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/TaxFormView.h"
#include "ui/DialogBar.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/IntroductionView.h"
#include "ui/ResultViews.h"


namespace {
constexpr UINT ID_SEPARATOR = 0;
// No browser could show the online help manual: its address.
constexpr UINT IDS_NO_BROWSER_FOR_HELP = 54330;

// The screens' rectangles, the primary first.
std::vector<PlacementRect> ScreenRects() {
    std::vector<PlacementRect> out;
    auto add = [&out](const QScreen* s) {
        const QRect r = s->availableGeometry();
        out.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    };
    if (QScreen* primary = QGuiApplication::primaryScreen()) add(primary);
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) add(s);
    return out;
}

QSplitter* SplitterOf(const TVisualFramework& framework, DWORD id) {
    TVisualObject* node = framework.Get(id);
    return node ? qobject_cast<QSplitter*>(node->GetWnd()) : nullptr;
}
}  // namespace

std::function<bool(const char* url)>& CMainFrame::UrlOpener() {
    static std::function<bool(const char*)> opener = [](const char* url) {
        return QDesktopServices::openUrl(QUrl(QString::fromLatin1(url)));
    };
    return opener;
}

CString CMainFrame::HelpFolder(const CString& configured, const CString& programFolder) {
    // Installed, the pages lie in the install root's "help" (the configured
    // folder); in the build tree they lie beside the program.
    auto holdsPages = [](const CString& folder) {
        return !folder.IsEmpty() && QFileInfo::exists(ToQString(folder) + QStringLiteral("/pnws_start.html"));
    };
    if (holdsPages(configured)) return configured;
    const CString beside = programFolder + "/help";
    if (holdsPages(beside)) return beside;
    return configured;
}

CMainFrame* CreateMainFrame(CTabWndApp& app) {
    auto* frame = new CMainFrame(app);
    auto* start = new CIntroductionView(app, frame);
    start->OnInitialUpdate();
    frame->SetClientView(start);
    return frame;
}

CMainFrame::CMainFrame(CTabWndApp& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_binder(&app.Commands()) {
    m_app.SetMainFrame(this);
    m_savedLeftWidth = m_app.m_settings.LeftPaneSize;
    UpdateFrameTitle();
    resize(1024, 720);

    m_pageArea = std::make_unique<CPageArea>(
        m_framework, kNodePageArea, m_pageIdCounter,
        CPageArea::Services{[this]() -> CTaxDataYear2004* { return m_app.GetDocument() ? &Return() : nullptr; },
                            [this] {
                                if (CFolderView* tree = GetFolderView()) {
                                    tree->SetPendingTab(m_reopenTab);
                                    tree->ReopenSelectedItem();
                                }
                            },
                            [this]() -> ReturnEditor* { return m_app.GetDocument() ? &Doc().Editor() : nullptr; },
                            this});
    m_pageArea->SetHelpFolder(HelpFolder(m_app.m_config.HTMLPATH, m_app.GetProgramFolder()));

    m_host = new QWidget(this);
    auto* layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(m_host);

    // The status bar: message pane, totals pane (width from its string)
    // and the three lock indicators.
    m_statusBar = new XStatusBar;
    m_statusBar->CreateStatusBar(nullptr, {ID_SEPARATOR, ID_STATUS_TOTALS, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                           ID_INDICATOR_SCRL},
                                 SBPS_NOBORDERS);
    // The totals pane is as wide as its longest line (string 60001).
    m_statusBar->SetPaneWidth(1, QFontMetrics(m_statusBar->font()).horizontalAdvance(ToQString(LoadString(ID_STATUS_TOTALS))));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_statusBar, 1);
    if (!m_app.m_config.isPlatformWindows()) m_statusBar->SetMinHeight(40);

    m_dlgBar = new CMyDlgBar(this);
    m_dlgBar->Create(&m_app.Commands());
    addToolBar(Qt::TopToolBarArea, m_dlgBar);
    connect(m_dlgBar->GetPersonCombo(), &QComboBox::activated, this, [this](int) { OnSelchangePersonCombo(); });

    RegisterCommands();
    CreateMenus();
    // The person switch at the menu bar's end: always in sight, whatever
    // the font and the window's width leave of the dialog bar.
    menuBar()->setCornerWidget(m_dlgBar->GetPersonSwitch(), Qt::TopRightCorner);
    m_dlgBar->GetPersonSwitch()->show();
    ClearPersonCombo();
    if (auto* zedev = m_dlgBar->GetButton(ID_NETFILE_TAX_RETURN)) zedev->setText(QStringLiteral("ZEdev"));
    RegisterRequests();

    // The status pane's text from the start ("No tax return is opened.").
    OnUpdateStatusTotals();
    // The idle pass: command states and the title, each time the event
    // loop is about to wait after something woke it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        m_blockConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_idleWoken && !m_inIdle) RunIdleUpdate();
        });
        m_awakeConnection = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_idleWoken = true; });
    }
}

CMainFrame::~CMainFrame() {
    QObject::disconnect(m_blockConnection);
    QObject::disconnect(m_awakeConnection);
    DestroyLayout();
    if (m_queueDoc && m_queueDoc == m_app.GetDocument()) m_queueDoc->PageRequests().SetWakeUp({});
    m_app.Commands().ClearLevel(CommandLevel::Frame);
    if (m_app.GetMainFrame() == this) m_app.SetMainFrame(nullptr);
}

CTabWndDoc& CMainFrame::Doc() { return *m_app.GetDocument(); }
CTaxDataYear2004& CMainFrame::Return() { return Doc().GetReturn(); }

void CMainFrame::SetClientView(QWidget* view) {
    m_clientView = view;
    if (!view) return;
    view->setParent(m_host);
    m_host->layout()->addWidget(view);
    view->setVisible(!HasLayout());
}

// ---- menus and commands

void CMainFrame::CreateMenus() {
    // The rows by command id (0: a separator); each row's text and key come
    // from the table of command texts, as the command registry's do.
    auto addRows = [this](QMenu* menu, const std::vector<UINT>& ids) {
        for (const UINT id : ids) {
            if (id == 0) {
                menu->addSeparator();
                continue;
            }
            const CommandText* row = FindCommandText(id);
            QAction* action = menu->addAction(row ? QString::fromLatin1(row->text) : QString());
            if (row && *row->key) action->setShortcut(QKeySequence::fromString(QString::fromLatin1(row->key)));
            m_binder.BindAction(action, id);
        }
        m_binder.BindMenu(menu);
        return menu;
    };
    // The menus and their rows are the command table's (messages name the
    // rows from the same table); the File menu shows the recent files, each
    // on its own row while the list has it, just before "Exit".
    for (const MainMenu& entry : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(entry.title));
        if (std::find(entry.rows.begin(), entry.rows.end(), UINT(ID_MAXIMIZE_TAX_FORM_VIEW)) != entry.rows.end())
            addRows(menu->addMenu(QStringLiteral("F&ont Size")), {ID_VIEW_FONT_SMALL, ID_VIEW_FONT_MEDIUM, ID_VIEW_FONT_LARGE});
        const auto exit = std::find(entry.rows.begin(), entry.rows.end(), UINT(ID_APP_EXIT));
        if (exit == entry.rows.end()) {
            addRows(menu, entry.rows);
            continue;
        }
        addRows(menu, std::vector<UINT>(entry.rows.begin(), exit));
        for (UINT i = 0; i < static_cast<UINT>(CRegDocMgr::kRecentFiles); ++i)
            m_binder.BindAction(menu->addAction(QString()), ID_FILE_MRU_FILE1 + i);
        QAction* recentEnd = menu->addSeparator();
        addRows(menu, std::vector<UINT>(exit, entry.rows.end()));
        connect(menu, &QMenu::aboutToShow, this, [this, menu, recentEnd] {
            const size_t count = m_app.DocManager().GetRecentFiles().size();
            for (QAction* action : menu->actions()) {
                const UINT id = CommandBinder::CommandIdOf(action);
                if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CRegDocMgr::kRecentFiles)
                    action->setVisible(id - ID_FILE_MRU_FILE1 < count);
            }
            recentEnd->setVisible(count > 0);
        });
    }
}

std::vector<QAction*> CMainFrame::MenuRows() const {
    std::vector<QAction*> rows;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu()) walk(action->menu());
            else if (CommandBinder::CommandIdOf(action) != 0) rows.push_back(action);
        }
    };
    for (QAction* top : menuBar()->actions())
        if (top->menu()) walk(top->menu());
    return rows;
}

void CMainFrame::RegisterCommands() {
    CommandRegistry& reg = m_app.Commands();
    const auto frame = CommandLevel::Frame;
    const std::pair<UINT, int> sizes[] = {{ID_VIEW_FONT_SMALL, 1}, {ID_VIEW_FONT_MEDIUM, 2}, {ID_VIEW_FONT_LARGE, 3}};
    for (int i = 0; i < 3; ++i) {
        const int size = sizes[i].second;
        reg.Register(frame, sizes[i].first, [this, size] { OnFontSize(size); },
                     [this, size](CommandState& s) {
                         s.enabled = true;
                         s.toggle = true;
                         s.checked = m_fontSize == size;
                     });
    }
    reg.Register(frame, ID_MAXIMIZE_TAX_FORM_VIEW, [this] { OnMaximizeTaxFormView(); },
                 [this](CommandState& s) {
                     s.text = m_maximizeToggle ? CommandTextOf(ID_MAXIMIZE_TAX_FORM_VIEW) : CString(kRestoreViewText);
                     s.enabled = m_app.GetDocument() && Return().GetMainForm() != nullptr;
                 });
    reg.Register(frame, ID_ONLINE_HELP_MANUAL, [this] { OnOnlineHelpManual(); });
    for (UINT i = 0; i < static_cast<UINT>(CRegDocMgr::kRecentFiles); ++i)
        reg.Register(frame, ID_FILE_MRU_FILE1 + i, CString(),
                     [this, i] {
                         const std::vector<CString>& recent = m_app.DocManager().GetRecentFiles();
                         if (i >= recent.size()) return;
                         const CString path = recent[i];  // the open reorders the list
                         m_app.DocManager().OpenDocumentFile(path);
                     },
                     [this, i](CommandState& s) {
                         const std::vector<CString>& recent = m_app.DocManager().GetRecentFiles();
                         s.enabled = i < recent.size();
                         if (s.enabled) s.text = RecentFileRowText(static_cast<int>(i), recent[i]);
                     });
    reg.Register(frame, ID_APP_EXIT, [this] { close(); });
}

// ---- requests

void CMainFrame::RegisterRequests() {
    // The pages' requests run at the document, later and in order; the
    // queue wakes the event loop when a request lands in it.
    for (UINT message = PAGEREQ_FIRST; message <= PAGEREQ_LAST; ++message)
        m_messages.On(message, [this, message](WPARAM w, LPARAM l) {
            ListenToDocument();
            if (!m_app.GetDocument()) return;
            ConnectRequestQueue();
            Doc().PostPageRequest(message, w, l);
        });
    ConnectRequestQueue();
    ListenToDocument();
}

void CMainFrame::ListenToDocument() {
    ReturnEditor* editor = m_app.GetDocument() ? &Doc().Editor() : nullptr;
    m_pageArea->ListenTo(editor);
    if (editor == m_listening && (!editor || m_totalsSubscription.IsActive())) return;
    m_totalsSubscription = editor ? editor->Subscribe(*this) : ReturnSubscription();
    m_listening = editor;
}

void CMainFrame::OnReturnChanged(const ReturnChange& change) {
    // The title's mark of unsaved changes stays with the idle pass: it
    // compares the whole return with its saved copy.
    if (!change.Names(ReturnChange::Totals) || m_destroying) return;
    OnUpdateStatusTotals();
}

void CMainFrame::ConnectRequestQueue() {
    if (!m_app.GetDocument() || m_queueDoc == m_app.GetDocument()) return;
    m_queueDoc = m_app.GetDocument();
    m_queueDoc->PageRequests().SetWakeUp([this] {
        QMetaObject::invokeMethod(
            this, [this] { if (m_app.GetDocument()) Doc().RunPageRequests(); }, Qt::QueuedConnection);
    });
}

bool CMainFrame::event(QEvent* event) {
    if (DispatchRequestEvent(event, m_messages)) return true;
    return QMainWindow::event(event);
}

// ---- layout

void CMainFrame::CreateLayout(bool coupled) {
    if (HasLayout()) DestroyLayout();
    if (m_clientView) m_clientView->hide();
    m_building = true;
    CTabWndDoc& doc = Doc();
    ListenToDocument();
    auto node1 = TVisualObject::MakeSplitter(kNodeTop, Qt::Horizontal, true);
    auto node2 = TVisualObject::MakeSplitter(kNodeLeft, Qt::Vertical);
    // The page area's pane holds one page node at a time.
    auto node3 = TVisualObject::MakeSplitter(kNodePageArea, Qt::Horizontal);
    auto node5 = TVisualObject::MakeView(kNodeResult, [coupled](QWidget* parent) -> QWidget* {
        if (coupled) return new CResultView2(parent);
        return new CResultView1(parent);
    });
    auto node4 = TVisualObject::MakeView(kNodeTree, [this, &doc](QWidget* parent) {
        auto* tree = new CFolderView(*this, doc, parent);
        tree->hide();  // shown once filled
        return tree;
    });
    TVisualObject* top = m_framework.Add(nullptr, std::move(node1));
    TVisualObject* left = m_framework.Add(top, std::move(node2));
    m_framework.Add(top, std::move(node3));
    m_framework.Add(left, std::move(node4));
    m_framework.Add(left, std::move(node5));
    m_framework.Create(m_host);
    if (QSplitter* s = SplitterOf(m_framework, kNodeTop)) {
        s->setStretchFactor(0, 0);
        s->setStretchFactor(1, 1);
    }
    CFolderView* tree = GetFolderView();
    // The tree fills itself (and opens the main form's page) before it is shown.
    if (tree) tree->GetMessageMap().Dispatch(WM_BUILD_TREE, 0, 0);
    if (tree) tree->show();
    // The width the preparer gave the tree, else the width its names need.
    const int leftWidth = m_app.m_settings.LeftPaneSizeSet || !tree ? m_app.m_settings.LeftPaneSize
                                                                     : FittingTreeWidth(*tree);
    SetLeftColumnWidth(leftWidth);
    if (QSplitter* s = SplitterOf(m_framework, kNodeLeft)) {
        const int treeHeight = coupled ? 430 : 500;
        s->setStretchFactor(0, 0);
        s->setStretchFactor(1, 1);
        s->setSizes({treeHeight, std::max(s->height() - treeHeight, 100)});
    }
    m_building = false;
    // The new result pane and the status pane show the person's totals.
    OnUpdateStatusTotals();
}

int CMainFrame::FittingTreeWidth(CFolderView& tree) const {
    const int names = tree.NamesWidth() + tree.frameWidth() * 2 +
                      tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // Within reason: never narrower than the program's default, never more
    // than a third of the window.
    const int widest = std::max(CAppSettings::kDefaultLeftPaneSize, width() / 3);
    return std::clamp(names, static_cast<int>(CAppSettings::kDefaultLeftPaneSize), widest);
}

void CMainFrame::DestroyLayout() {
    m_destroying = true;
    try {
        // The document must not reach a tree that is going away.
        if (m_app.GetDocument() && GetFolderView() && Doc().GetTreeView() == GetFolderView())
            Doc().SetTreeView(nullptr);
        m_framework.Destroy();
        m_pageArea->ForgetPage();
        // The status pane says no return shows ("No tax return is opened."
        // once the return is closed).
        OnUpdateStatusTotals();
        if (m_clientView) {
            m_clientView->show();
            // The start page lists the recent returns again.
            if (auto* start = dynamic_cast<CIntroductionView*>(m_clientView.data())) start->OnInitialUpdate();
        }
    } catch (...) {
    }
    m_destroying = false;
}

int CMainFrame::GetLeftColumnWidth() const {
    QSplitter* s = SplitterOf(m_framework, kNodeTop);
    if (!s || s->count() == 0) return 150;
    return s->sizes().value(0, 150);
}

void CMainFrame::SetLeftColumnWidth(int width) {
    QSplitter* s = SplitterOf(m_framework, kNodeTop);
    if (!s || s->count() < 2) return;
    s->widget(0)->setMinimumWidth(5);
    const int total = std::max(s->width(), width + 300);
    s->setSizes({width, total - width});
}

CFolderView* CMainFrame::GetFolderView() const {
    TVisualObject* node = m_framework.Get(kNodeTree);
    return node ? dynamic_cast<CFolderView*>(node->GetWnd()) : nullptr;
}

QWidget* CMainFrame::GetResultView() const {
    TVisualObject* node = m_framework.Get(kNodeResult);
    return node ? node->GetWnd() : nullptr;
}

QWidget* CMainFrame::GetPageArea() const {
    TVisualObject* node = m_framework.Get(kNodePageArea);
    return node ? node->GetWnd() : nullptr;
}

// ---- view state and the person list

void CMainFrame::StoreViewState(CPersonalSettings& state) {
    const bool spouse = m_app.GetDocument() && Return().IsSpouseCurrent();
    const CCurrentStatusView& page = Current();
    state.SetValues(spouse ? 1 : 0, page.kind, page.id1, page.id2, 0);
}

QComboBox* CMainFrame::GetPersonCombo() const { return m_dlgBar->GetPersonCombo(); }

void CMainFrame::FillPersonCombo() {
    if (auto* save = m_dlgBar->GetButton(57603)) save->setEnabled(true);
    QComboBox* combo = GetPersonCombo();
    combo->setEnabled(true);
    combo->clear();
    CTaxDataYear2004& ret = Return();
    CString name = ret.GetTaxpayerName();
    name.Trim();
    combo->addItem(name.IsEmpty() ? QStringLiteral("(Self)") : ToQString(name));
    if (ret.IsCoupled()) {
        CString spouse = ret.GetSpouseName();
        spouse.Trim();
        combo->addItem(spouse.IsEmpty() ? QStringLiteral("(Spouse or Common-law Partner)") : ToQString(spouse));
    }
}

void CMainFrame::ClearPersonCombo() {
    QComboBox* combo = GetPersonCombo();
    combo->clear();
    combo->setEnabled(false);
    if (auto* save = m_dlgBar->GetButton(57603)) save->setEnabled(false);
}

void CMainFrame::SelectPersonInCombo(bool spouse) { GetPersonCombo()->setCurrentIndex(spouse ? 1 : 0); }

void CMainFrame::OnSelchangePersonCombo() {
    CTaxDataYear2004& ret = Return();
    Doc().Recalculate(-1, nullptr);
    const int sel = GetPersonCombo()->currentIndex();
    const bool wasSpouse = ret.IsSpouseCurrent();
    // The page node under the page pane: its selected tab goes with the record.
    if (TVisualObject* area = m_framework.Get(kNodePageArea)) {
        TVisualFrameworkIterator it(m_framework, area);
        if (!it.End() && it.Get() == area) ++it;
        if (!it.End())
            if (auto* tabs = dynamic_cast<TTabWnd*>(it.Get()->GetWnd())) Current().tab = tabs->currentIndex();
    }
    (wasSpouse ? m_savedSpouse : m_savedTaxpayer) = Current();
    if ((sel == 0 && !wasSpouse) || (sel != 0 && wasSpouse)) return;
    DestroyLayout();
    ret.SetSpouseCurrent(!wasSpouse);
    CreateLayout(ret.IsCoupled());
    if (CFolderView* tree = GetFolderView()) tree->RestorePage(wasSpouse ? m_savedTaxpayer : m_savedSpouse);
}

bool CMainFrame::ShowCheckMessagePlace(bool spouse, const CheckMessagePlace& place) {
    if (!HasLayout() || place.kind == CheckMessagePlace::kNone) return false;
    CTaxDataYear2004& ret = Return();
    if (spouse != ret.IsSpouseCurrent()) {
        if (!ret.IsCoupled()) return false;
        GetPersonCombo()->setCurrentIndex(spouse ? 1 : 0);
        OnSelchangePersonCombo();
    }
    CFolderView* tree = GetFolderView();
    if (!tree) return false;
    if (place.kind == CheckMessagePlace::kSlip) {
        if (!tree->FindSlipItem(place.type, place.id)) return false;
        tree->SelectSlipItem(place.type, place.id);
    } else {
        if (!tree->FindFormItem(place.type, place.id)) return false;
        tree->SelectFormItem(place.type, place.id, 0);
    }
    if (place.field.empty()) return true;
    // The tab whose view shows the field comes to the front, then the box
    // takes the focus.
    const std::vector<CTaxFormView*> views = PageArea().CurrentViews();
    for (size_t i = 0; i < views.size(); ++i) {
        auto* view = dynamic_cast<CGenericFormView*>(views[i]);
        if (!view || (!view->EditorOf(place.field.c_str()) && !view->GridOf(place.field.c_str()))) continue;
        if (TTabWnd* tabs = PageArea().CurrentTabWnd()) {
            tabs->SetActiveTab(static_cast<int>(i));
            Current().tab = static_cast<int>(i);
        }
        activateWindow();
        view->FocusField(place.field.c_str());
        break;
    }
    return true;
}

// ---- commands

void CMainFrame::OnFontSize(int size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    pw_setfontsize(size);
    ReopenCurrentPage();
}

void CMainFrame::OnMaximizeTaxFormView() {
    if (m_maximizeToggle) {
        m_savedLeftWidth = GetLeftColumnWidth();
        SetLeftColumnWidth(5);
    } else {
        if (m_savedLeftWidth <= 5) m_savedLeftWidth = 150;
        SetLeftColumnWidth(m_savedLeftWidth);
    }
    m_maximizeToggle = !m_maximizeToggle;
}

void CMainFrame::OnOnlineHelpManual() {
    const CString url = "https://" + m_app.m_config.PennywhistleWebServer + "/help04.html";
    if (!UrlOpener()(url.c_str()))
        AfxMessageBoxF(IDS_NO_BROWSER_FOR_HELP, MB_OK | MB_ICONINFORMATION, url.c_str());
}

// ---- totals

void CMainFrame::RunIdleUpdate() {
    m_inIdle = true;
    m_idleWoken = false;
    m_binder.RunIdleUpdate();
    UpdateFrameTitle();
    if (CommandBinder* bar = m_dlgBar->GetBinder()) bar->RunIdleUpdate();
    m_inIdle = false;
}

void CMainFrame::UpdateFrameTitle() {
    const bool open = m_app.GetDocument() && m_app.IsReturnOpen();
    const QString title = ToQString(FrameTitle(open, open ? Doc().GetPathName() : CString()));
    if (windowTitle() != title) setWindowTitle(title);
    const bool modified = open && Doc().IsModified();
    if (isWindowModified() != modified) setWindowModified(modified);
}

void CMainFrame::OnUpdateStatusTotals() {
    if (!m_app.GetDocument()) return;
    CTaxDataYear2004& ret = Return();
    const CString summary = ret.GetSummaryText();
    if (m_statusBar->GetPaneText(1) != summary) {
        // As wide as its longest line, and wider when the figures need it:
        // no digit is cut off.
        const QFontMetrics metrics(m_statusBar->font());
        m_statusBar->SetPaneWidth(1, std::max(metrics.horizontalAdvance(ToQString(LoadString(ID_STATUS_TOTALS))),
                                              metrics.horizontalAdvance(ToQString(summary))));
        m_statusBar->SetPaneText(1, summary);
    }
    if (!ret.HasForm(1)) return;
    QWidget* pane = GetResultView();
    if (!pane) return;
    double taxpayer = 0, spouse = 0, family = 0;
    ret.GetRefundOrBalance(&taxpayer, &spouse, &family);
    const ResultPair t = FormatRefundOrOwing(taxpayer);
    if (!ret.IsCoupled()) {
        if (auto* view = dynamic_cast<CResultView1*>(pane)) view->SetResult(ret.GetTaxpayerName(), t.label, t.amount);
    } else if (auto* view = dynamic_cast<CResultView2*>(pane)) {
        const ResultPair s = FormatRefundOrOwing(spouse);
        const ResultPair f = FormatRefundOrOwing(family);
        view->SetResult(ret.GetTaxpayerName(), t.label, t.amount, ret.GetSpouseName(), s.label, s.amount, f.label,
                        f.amount);
    }
    KeepResultWhole(pane);
}

void CMainFrame::KeepResultWhole(QWidget* pane) {
    QSplitter* s = SplitterOf(m_framework, kNodeTop);
    // A maximised form view hides the column on purpose.
    if (!s || s->count() < 2 || !m_maximizeToggle) return;
    // The left column is never narrower than the figures need, so no digit
    // of a refund or balance is ever cut off.
    const int need = pane->minimumSizeHint().width();
    if (GetLeftColumnWidth() < need) SetLeftColumnWidth(need);
    s->widget(0)->setMinimumWidth(std::max(5, need));
}

// ---- placement

void CMainFrame::ActivateFrame(int nCmdShow) {
    // The start page was made before the database opened: it lists the
    // recent returns now.
    if (!HasLayout())
        if (auto* start = dynamic_cast<CIntroductionView*>(m_clientView.data())) start->OnInitialUpdate();
    if (nCmdShow == -1) {
        if (!isVisible())
            nCmdShow = static_cast<int>(kSwShowNormal);
        else if (isMinimized())
            nCmdShow = static_cast<int>(kSwRestore);
    }
    if (nCmdShow != -1) {
        WINDOWPLACEMENT placement{};
        WindowGeometry geometry;
        if (m_app.LoadWindowPos(placement) && GeometryFromPlacement(placement, nCmdShow, ScreenRects(), geometry)) {
            setGeometry(geometry.normal.left, geometry.normal.top, geometry.normal.Width(), geometry.normal.Height());
            if (geometry.maximized)
                showMaximized();
            else
                showNormal();
        } else if (static_cast<UINT>(nCmdShow) == kSwShowMaximized) {
            showMaximized();
        } else {
            showNormal();
        }
    }
    raise();
    activateWindow();
}

WINDOWPLACEMENT CMainFrame::CurrentPlacement() const {
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    WindowGeometry g;
    g.normal = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    const Qt::WindowStates state = windowState();
    g.minimized = state.testFlag(Qt::WindowMinimized);
    g.maximized = !g.minimized && state.testFlag(Qt::WindowMaximized);
    return PlacementFromGeometry(g, g.minimized && state.testFlag(Qt::WindowMaximized));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Stored first: a cancelled close keeps the placement too.
    m_app.SaveWindowPos(CurrentPlacement());
    if (m_app.GetDocument() && !Doc().CanCloseFrame()) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---- page area

void CMainFrame::OpenStartPage() { m_pageArea->OpenStartPage(); }
void CMainFrame::OpenSlipsStartPage() { m_pageArea->OpenSlipsStartPage(); }
void CMainFrame::OpenWizardStartPage() { m_pageArea->OpenWizardStartPage(); }
void CMainFrame::OpenFormsStartPage() { m_pageArea->OpenFormsStartPage(); }
void CMainFrame::OpenWizardPage(STRUCT_WIZARD_ITEM* entry) {
    if (entry) m_pageArea->OpenWizardPage(*entry);
}
void CMainFrame::OpenSlipPage(STRUCT_SLIP_ITEM* entry) {
    if (entry) m_pageArea->OpenSlipPage(*entry);
}
void CMainFrame::OpenNotePage(STRUCT_NOTE_ITEM* entry) {
    if (entry) m_pageArea->OpenNotePage(*entry);
}
void CMainFrame::OpenResultPage(STRUCT_FORM_ITEM* entry) {
    if (entry) m_pageArea->OpenResultPage(*entry);
}
void CMainFrame::OpenFormPage(STRUCT_FORM_ITEM* entry, int tab) {
    if (entry) m_pageArea->OpenFormPage(*entry, tab);
}
void CMainFrame::CloseCurrentPage() { m_pageArea->CloseCurrentPage(); }
void CMainFrame::CloseFormPage(int formType, int id) { m_pageArea->CloseFormPage(formType, id); }
void CMainFrame::CloseSlipPage(int slipType, int id) { m_pageArea->CloseSlipPage(slipType, id); }
void CMainFrame::CloseNotePage(int id) { m_pageArea->CloseNotePage(id); }

void CMainFrame::ReopenCurrentPage() {
    // A form page comes back on the tab it showed.
    TTabWnd* tabs = Current().IsFormPage() ? m_pageArea->CurrentTabWnd() : nullptr;
    m_reopenTab = tabs ? tabs->currentIndex() : 0;
    m_pageArea->ReopenCurrentPage();
    m_reopenTab = 0;
}

void CMainFrame::RefreshAllPages() {
    // After a recalculation: a page whose object the calculation removed
    // closes instead of showing freed data.
    CloseStalePage();
    m_pageArea->RefreshAllPages();
}

void CMainFrame::UpdateCurrentFormData() { m_pageArea->UpdateCurrentFormData(); }

bool CMainFrame::CloseStalePage() { return m_app.GetDocument() && m_pageArea->CloseStalePage(); }
