#include "ui/IntroductionView.h"

#include <algorithm>

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ListCtrlEx.h"
#include "document/CommandRegistry.h"
#include "document/TabWndApp.h"
#include "mainwnd/FrameTexts.h"
#include "platform/control/StringTable.h"
#include "platform/qtwin/Dialog.h"

namespace {
const char* const kFeatures =
    "1. Prepare 2019 personal income tax returns, single or coupled, with their slips and schedules.\n"
    "2. Every entry recalculates the whole return, federal and provincial.\n"
    "3. Check the return and see every error before filing.\n"
    "4. File the return electronically by ZEDEV with your EFILER number.\n"
    "5. Carry last year's return forward.";
}  // namespace

CIntroductionView::CIntroductionView(CTabWndApp& app, QWidget* parent)
    : QWidget(parent), m_app(app), m_logic(app), m_columnStates(app) {
    SetDlgItemId(this, 1428);
    auto* outer = new QVBoxLayout(this);
    auto* headline = new QLabel(QString::fromLatin1(kProgramName));
    QFont big = headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    headline->setFont(big);
    outer->addWidget(headline);
    outer->addWidget(new QLabel(kFeatures));

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // The first steps, as buttons sending their commands.
    auto* steps = new QVBoxLayout;
    body->addLayout(steps);
    auto* listSide = new QVBoxLayout;
    body->addLayout(listSide, 1);
    auto* nameRow = new QHBoxLayout;
    listSide->addLayout(nameRow);
    nameRow->addWidget(new QLabel("Name:"));
    m_name = new QLineEdit;
    SetDlgItemId(m_name, IDC_START_NAME_FILTER);
    m_name->setProperty("pwFieldName", "Name");
    nameRow->addWidget(m_name, 1);
    m_list = new CListCtrlEx;
    SetDlgItemId(m_list, IDC_START_LIST);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listSide->addWidget(m_list, 1);
    auto* rowButtons = new QHBoxLayout;
    listSide->addLayout(rowButtons);
    rowButtons->addStretch(1);

    for (const StartPageButton& b : StartPageButtons()) {
        auto* button = new QPushButton(QString::fromUtf8(b.text));
        SetDlgItemId(button, b.controlId);
        if (b.controlId == IDC_START_OPEN_SELECTED) {
            rowButtons->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this] { OnOpenSelected(); });
        } else if (b.controlId == IDC_START_REMOVE_SELECTED) {
            rowButtons->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this] { OnRemoveSelected(); });
        } else {
            steps->addWidget(button);
            const UINT command = b.command;
            connect(button, &QPushButton::clicked, this, [this, command] { m_logic.RunCommand(command); });
        }
        if (b.command == ID_APP_ABOUT) button->setDefault(true);
    }
    steps->addStretch(1);

    connect(m_name, &QLineEdit::textChanged, this, [this] { RefreshList(); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { OnOpenSelected(); });
    if (QItemSelectionModel* sel = m_list->selectionModel())
        connect(sel, &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    OnInitialUpdate();
}

CIntroductionView::~CIntroductionView() {
    // The list outlives this view's members: save its state while the store is here.
    m_list->StopKeepingColumnState();
}

void CIntroductionView::SetUpColumns() {
    m_list->StopKeepingColumnState();
    CListBase& list = m_list->List();
    list.DeleteAllItems();
    while (list.GetColumnCount() > 0) list.DeleteColumn(0);
    list.InsertColumn(0, LoadString(IDS_COLUMN_WHOSE_RETURN), LVCFMT_LEFT, kWhoseReturnWidth);
    list.InsertColumn(1, LoadString(IDS_COLUMN_FILE_PATH), LVCFMT_LEFT, kFilePathWidth);
    list.EnableColumnHiding(1, true);
    m_list->KeepColumnState(&m_columnStates, "Lists", "Recent returns");
}

void CIntroductionView::OnInitialUpdate() {
    SetUpColumns();
    m_logic.Refresh(CString());
    FillList();
    UpdateButtons();
}

void CIntroductionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateButtons();
}

void CIntroductionView::UpdateButtons() {
    const bool rowSelected = !SelectedRows().empty();
    CommandRegistry& commands = m_app.Commands();
    for (const StartPageButton& b : StartPageButtons()) {
        QPushButton* button = Button(b.controlId);
        if (!button) continue;
        if (b.controlId == IDC_START_OPEN_SELECTED || b.controlId == IDC_START_REMOVE_SELECTED)
            button->setEnabled(rowSelected);
        else
            button->setEnabled(commands.IsKnown(b.command) && commands.Update(b.command).enabled);
    }
}

void CIntroductionView::RefreshList() {
    m_logic.Refresh(FromQStringLossy(m_name->text()));
    FillList();
}

void CIntroductionView::FillList() {
    CListBase& list = m_list->List();
    list.DeleteAllItems();
    const auto& rows = m_logic.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int item = list.InsertItem(i, rows[i].whose, i);
        list.SetItemText(item, 1, rows[i].path);
    }
    // Rebuilding the rows drops the selection: the row buttons follow.
    UpdateButtons();
}

std::vector<int> CIntroductionView::SelectedRows() const {
    std::vector<int> rows;
    if (QItemSelectionModel* sel = m_list->selectionModel())
        for (const QModelIndex& index : sel->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CIntroductionView::OnOpenSelected() {
    if (!m_logic.OpenSelected(SelectedRows())) FillList();
}

void CIntroductionView::OnRemoveSelected() {
    using R = CIntroductionLogic::RemoveResult;
    const R result = m_logic.RemoveSelected(SelectedRows());
    if (result == R::Removed || result == R::NotDeleted) FillList();
}

QPushButton* CIntroductionView::Button(int controlId) const {
    return qobject_cast<QPushButton*>(FindDlgItem(this, controlId));
}
