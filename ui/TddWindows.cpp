#include "ui/TddWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/ListCtrlEx.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/Modal.h"

namespace {
constexpr int IDC_TERMS_PLACE = 1992;
constexpr int IDC_VIEW_PLACE = 1998;
constexpr int IDC_CHOICE = 1999, IDC_CHOICE_SELECTED = 2000;
constexpr int IDC_PROGRESS_BAR = 1994, IDC_PROGRESS_TEXT = 1996, IDC_PROGRESS_LINK = 2002;
constexpr int IDC_VIEW_APPLY = 1, IDC_VIEW_CLOSE = 2;

QLabel* WrappedLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const char* text, int id, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    SetDlgItemId(b, id);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

CSMLStatic* MarkupPane(int id, QWidget* parent) {
    auto* pane = new CSMLStatic(parent);
    SetDlgItemId(pane, id);
    pane->setFrameShape(QFrame::StyledPanel);
    return pane;
}
}  // namespace

// ---- terms

TddTermWindow::TddTermWindow(MyTermDlg& logic, QWidget* parent)
    : CDialog(IDD_TDD_TERMS, parent), m_logic(logic), m_terms(MarkupPane(IDC_TERMS_PLACE, this)) {
    setWindowTitle(ToQString(logic.m_title));
    auto* ok = Button("I Agree", IDOK, this);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_terms, 1);
    layout->addLayout(ButtonRow({ok, Button("Cancel", IDCANCEL, this)}));
    resize(620, 480);
}

BOOL TddTermWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_logic.OnInitDialog();
    m_terms->SetMarkup(m_logic.m_text);
    return TRUE;
}

// ---- SIN entry

TddEnterSinWindow::TddEnterSinWindow(TDDEnterSinDlg& logic, QWidget* parent)
    : CDialog(IDD_TDD_ENTER_SIN, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(logic.Caption()));
    const auto& texts = TDDEnterSinDlg::StaticTexts();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(texts[0], this));
    layout->addWidget(WrappedLabel(texts[1], this));
    auto* grid = new QGridLayout;
    for (int i = 0; i < TDDEnterSinDlg::kSinCount; ++i) {
        auto* edit = new QLineEdit(this);
        SetDlgItemId(edit, TDDEnterSinDlg::kFirstEditId + i);
        edit->setMaxLength(11);
        edit->setProperty("pwFieldName", QStringLiteral("S.I.N. %1").arg(i + 1));
        const int column = i / 5;
        grid->addWidget(new QLabel(QStringLiteral("S.I.N. %1:").arg(i + 1), this), i % 5, column * 2);
        grid->addWidget(edit, i % 5, column * 2 + 1);
    }
    layout->addLayout(grid);
    layout->addWidget(WrappedLabel(texts[2], this));
    auto* ok = Button("OK", IDOK, this);
    ok->setDefault(true);
    layout->addLayout(ButtonRow({ok, Button("Cancel", IDCANCEL, this)}));
    setMinimumWidth(520);
}

void TddEnterSinWindow::DoDataExchange(CDataExchange* pDX) {
    for (int i = 0; i < TDDEnterSinDlg::kSinCount; ++i) DDX_Text(pDX, TDDEnterSinDlg::kFirstEditId + i, m_logic.m_sin[i]);
}

void TddEnterSinWindow::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_logic.OnOK()) EndDialog(IDOK);
}

// ---- data view

TddDataViewWindow::TddDataViewWindow(TDDDataView& logic, QWidget* parent)
    : CDialog(IDD_TDD_DATA_VIEW, parent), m_logic(logic), m_report(MarkupPane(IDC_VIEW_PLACE, this)) {
    setWindowTitle(QString::fromLatin1(TDDDataView::kCaption));
    m_apply = Button("Auto-Fill Return", IDC_VIEW_APPLY, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_report, 1);
    layout->addLayout(ButtonRow({m_apply, Button("Close", IDC_VIEW_CLOSE, this)}));
    resize(720, 560);
}

BOOL TddDataViewWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_report->SetMarkup(m_logic.ReportText());
    m_apply->setEnabled(m_logic.IsApplyEnabled());
    return TRUE;
}

// ---- options

TddOptionWindow::TddOptionWindow(TDDAutoFillReturnOptionDlg& logic, QWidget* parent)
    : CDialog(IDD_TDD_OPTIONS, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(TDDAutoFillReturnOptionDlg::kCaption));
    const auto& texts = TDDAutoFillReturnOptionDlg::StaticTexts();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(texts[0], this));
    auto* all = new QRadioButton(QString::fromLatin1(texts[1]), this);
    auto* some = new QRadioButton(QString::fromLatin1(texts[2]), this);
    SetDlgItemId(all, IDC_CHOICE);
    SetDlgItemId(some, IDC_CHOICE_SELECTED);
    auto* group = new QButtonGroup(this);
    group->addButton(all, 0);
    group->addButton(some, 1);
    layout->addWidget(all);
    layout->addWidget(some);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 0, 0, 0);
    const auto& boxes = TDDAutoFillReturnOptionDlg::Boxes();
    const int rows = static_cast<int>((boxes.size() + 1) / 2);
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[i].text), this);
        SetDlgItemId(box, boxes[i].id);
        grid->addWidget(box, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
    }
    layout->addLayout(grid);
    layout->addWidget(WrappedLabel(texts[3], this));
    auto* ok = Button("OK", IDOK, this);
    ok->setDefault(true);
    layout->addLayout(ButtonRow({ok, Button("Cancel", IDCANCEL, this)}));
}

BOOL TddOptionWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(TRUE);
    EnableBoxes();
    return TRUE;
}

void TddOptionWindow::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_CHOICE, m_logic.m_choices.choice);
    for (const auto& box : TDDAutoFillReturnOptionDlg::Boxes()) DDX_Check(pDX, box.id, m_logic.m_choices.*(box.member));
}

BOOL TddOptionWindow::OnCommand(UINT id, UINT code) {
    if (code == BN_CLICKED && (id == IDC_CHOICE || id == IDC_CHOICE_SELECTED)) {
        UpdateData(TRUE);
        EnableBoxes();
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

// The boxes say something only when the data is chosen kind by kind.
void TddOptionWindow::EnableBoxes() {
    const bool some = m_logic.m_choices.choice == TDDAutoFillReturnOptionDlg::kChoiceSelected;
    for (const auto& box : TDDAutoFillReturnOptionDlg::Boxes())
        if (QWidget* w = GetDlgItem(box.id)) w->setEnabled(some);
}

// ---- progress

TddProgressWindow::TddProgressWindow(TDDProgressWaitDlg& logic, QWidget* parent)
    : CDialog(IDD_TDD_PROGRESS, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(TDDProgressWaitDlg::kCaption));
    const auto& texts = TDDProgressWaitDlg::StaticTexts();
    auto* layout = new QVBoxLayout(this);
    for (const char* text : texts) layout->addWidget(WrappedLabel(text, this));
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    SetDlgItemId(m_status, IDC_PROGRESS_TEXT);
    m_bar = new QProgressBar(this);
    SetDlgItemId(m_bar, IDC_PROGRESS_BAR);
    m_link = new CHyperLink(this);
    m_link->setText(QString::fromLatin1(TDDProgressWaitDlg::kLinkText));
    SetDlgItemId(m_link, IDC_PROGRESS_LINK);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(m_link);
    layout->addLayout(ButtonRow({Button("Cancel", IDCANCEL, this)}));
    setMinimumWidth(520);
    GetMessageMap().On(WM_TDD_PROGRESS, [this](WPARAM step, LPARAM value) {
        Enqueue(static_cast<std::uintptr_t>(step), static_cast<std::intptr_t>(value));
    });
}

BOOL TddProgressWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_link->hide();
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    auto guard = GetGuardedTarget();
    m_logic.SetPoster([guard](int step, int value) {
        guard->Post(WM_TDD_PROGRESS, static_cast<WPARAM>(static_cast<std::intptr_t>(step)),
                    static_cast<LPARAM>(value));
    });
    m_logic.OnInitDialog();
    m_status->setText(ToQString(m_logic.m_status));
    return TRUE;
}

void TddProgressWindow::OnCancel() {
    m_logic.OnCancel();
    CDialog::OnCancel();
}

void TddProgressWindow::Enqueue(std::uintptr_t step, std::intptr_t value) {
    m_queue.emplace_back(step, value);
    if (!m_waiting) RunQueue();
}

void TddProgressWindow::RunQueue() {
    while (!m_queue.empty() && !IsEnded()) {
        const auto [step, value] = m_queue.front();
        m_queue.pop_front();
        const TddProgressAction a = m_logic.OnProgress(step, value);
        if (a.moveBar) m_bar->setValue(a.position);
        if (a.setText) m_status->setText(ToQString(a.text));
        auto finish = [this, a] {
            m_waiting = false;
            if (IsEnded()) return;  // cancelled during the pause: no message
            if (!a.message.IsEmpty()) AfxMessageBox(a.message, MB_OK);
            if (a.end) {
                if (!IsEnded()) EndDialog(IDOK);
                return;
            }
            RunQueue();
        };
        if (a.waitMs > 0) {
            // The text stays up for the pause; later steps wait for it.
            m_waiting = true;
            QTimer::singleShot(a.waitMs, this, finish);
            return;
        }
        if (!a.message.IsEmpty() || a.end) {
            finish();
            return;
        }
    }
}

// ---- the stored downloads

TddMainWindow::TddMainWindow(TDDTaxDataMainDlg& logic, QWidget* parent)
    : CDialog(IDD_TDD_MAIN, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(logic.Caption()));
    m_list = new CListCtrlEx(this);
    SetDlgItemId(m_list, TDDTaxDataMainDlg::kListId);
    m_view = Button(logic.ViewText(), TDDTaxDataMainDlg::kViewButton, this);
    auto* remove = Button(logic.DeleteText(), TDDTaxDataMainDlg::kDeleteButton, this);
    auto* more = Button(logic.MoreText(), TDDTaxDataMainDlg::kMoreButton, this);
    auto* close = Button("Close", IDOK, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(logic.IntroText(), this));
    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_view, remove, more}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    resize(720, 380);
}

TddMainWindow::~TddMainWindow() {
    if (!m_destroyed) m_logic.OnDestroy();
}

BOOL TddMainWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_view->setEnabled(false);
    CListBase& list = m_list->List();
    m_list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP, LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    while (list.GetColumnCount() > 0) list.DeleteColumn(0);
    list.InsertColumn(0, LoadString(IDS_TDD_COLUMN_SIN), LVCFMT_LEFT, 200);
    list.InsertColumn(1, LoadString(IDS_TDD_COLUMN_TIME), LVCFMT_LEFT, 150);
    list.InsertColumn(2, LoadString(IDS_TDD_COLUMN_YEAR), LVCFMT_LEFT, 100);
    list.EnableColumnHiding(1, true);
    list.EnableColumnHiding(2, true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
    m_logic.OnInitDialog();
    ShowRecords();
    return TRUE;
}

void TddMainWindow::ShowRecords() {
    CListBase& list = m_list->List();
    list.DeleteAllItems();
    for (size_t i = 0; i < m_logic.m_records.size(); ++i) {
        const TddDataRecord& r = m_logic.m_records[i];
        const int item = list.InsertItem(static_cast<int>(i), r.sin, static_cast<LPARAM>(i));
        list.SetItemText(item, 1, r.create_time);
        CString year;
        year.Format("%d", r.taxyear);
        list.SetItemText(item, 2, year);
    }
    SelectionChanged();
}

void TddMainWindow::SelectionChanged() {
    int selected = -1;
    if (QItemSelectionModel* sel = m_list->selectionModel()) {
        const QModelIndexList rows = sel->selectedRows();
        if (!rows.isEmpty()) selected = static_cast<int>(m_list->List().GetItemData(rows.first().row()));
    }
    m_logic.OnItemChanged(selected);
    m_view->setEnabled(m_logic.IsViewEnabled());
}

BOOL TddMainWindow::OnCommand(UINT id, UINT code) {
    if (code == BN_CLICKED) {
        switch (id) {
            case TDDTaxDataMainDlg::kViewButton:
                m_logic.OnViewTaxData();
                if (m_logic.IsEnded()) {
                    EndDialog(IDOK);
                    return TRUE;
                }
                ShowRecords();
                return TRUE;
            case TDDTaxDataMainDlg::kDeleteButton:
                m_logic.OnDeleteTaxData();
                ShowRecords();
                return TRUE;
            case TDDTaxDataMainDlg::kMoreButton:
                m_logic.OnMoreTaxData();
                ShowRecords();
                return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

void TddMainWindow::done(int result) {
    if (!m_destroyed) {
        m_destroyed = true;
        m_logic.OnDestroy();
    }
    CDialog::done(result);
}

int RunTddMainWindow(TDDTaxDataMainDlg& logic, QWidget* parent) {
    TddMainWindow window(logic, parent);
    return static_cast<int>(window.DoModal());
}

// ---- the installed windows

bool TddDialogsQt::RunTerms(MyTermDlg& dlg) {
    TddTermWindow window(dlg, m_parent);
    return window.DoModal() == IDOK;
}

bool TddDialogsQt::RunEnterSin(TDDEnterSinDlg& dlg) {
    TddEnterSinWindow window(dlg, m_parent);
    return window.DoModal() == IDOK;
}

void TddDialogsQt::RunProgress(TDDProgressWaitDlg& dlg) {
    TddProgressWindow window(dlg, m_parent);
    window.DoModal();
}

int TddDialogsQt::RunDataView(TDDDataView& dlg) {
    TddDataViewWindow window(dlg, m_parent);
    return static_cast<int>(window.DoModal());
}

bool TddDialogsQt::RunOptions(TDDAutoFillReturnOptionDlg& dlg) {
    TddOptionWindow window(dlg, m_parent);
    return window.DoModal() == IDOK;
}

void TddDialogsQt::OpenDocument(const CString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.ToUtf8())));
}

void TddDialogsQt::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void TddDialogsQt::EndWaitCursor() { QApplication::restoreOverrideCursor(); }
