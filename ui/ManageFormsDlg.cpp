#include "ui/ManageFormsDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* Button(int id, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    SetDlgItemId(b, id);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

int CManageFormDualListBoxPlayer::MoveSelected(bool toChosen) {
    const std::vector<int> keys = GetSelectedItems(!toChosen);
    if (keys.empty()) return 0;
    CManageFormsModel& model = m_dialog.Model();
    // The model checks every selected form first: one refusal moves none.
    if (!(toChosen ? model.MoveToChosen(keys) : model.MoveToAvailable(keys))) return 0;
    return CDualListBoxPlayer::MoveSelected(toChosen);
}

void CManageFormDualListBoxPlayer::FollowModelOrder() {
    QListWidget* list = ChosenList();
    const std::vector<int> selected = GetSelectedItems(true);
    std::vector<QListWidgetItem*> items;
    while (list->count() > 0) items.push_back(list->takeItem(0));
    for (int key : m_dialog.Model().ChosenKeys()) {
        auto it = std::find_if(items.begin(), items.end(),
                               [key](QListWidgetItem* i) { return i && i->data(Qt::UserRole).toInt() == key; });
        if (it == items.end()) continue;
        list->addItem(*it);
        (*it)->setSelected(std::find(selected.begin(), selected.end(), key) != selected.end());
        *it = nullptr;
    }
    // Anything the model does not know stays at the end rather than vanish.
    for (QListWidgetItem* rest : items)
        if (rest) list->addItem(rest);
}

bool CManageFormDualListBoxPlayer::MoveUp() {
    const std::vector<int> keys = GetSelectedItems(true);
    if (keys.empty()) return false;
    m_dialog.Model().MoveUp(keys);
    FollowModelOrder();
    return true;
}

bool CManageFormDualListBoxPlayer::MoveDown() {
    const std::vector<int> keys = GetSelectedItems(true);
    if (keys.empty()) return false;
    m_dialog.Model().MoveDown(keys);
    FollowModelOrder();
    return true;
}

CManageFormsDlg::CManageFormsDlg(CIndividualTaxData2004* person, ManageFormItemList* items, QWidget* parent)
    : CDialog(IDD, parent),
      m_player(new CManageFormDualListBoxPlayer(*this)),
      m_items(items),
      m_person(person),
      m_model(*person, *items),
      m_availableList(new QListWidget),
      m_chosenList(new QListWidget) {
    setWindowTitle(QStringLiteral("Add/Remove Tax Forms"));
    SetDlgItemId(m_availableList, IDC_AVAILABLE);
    SetDlgItemId(m_chosenList, IDC_CHOSEN);
    // A form's full title reads whole: a long one wraps inside its row
    // rather than running past the list's edge.
    for (QListWidget* list : {m_availableList, m_chosenList}) {
        list->setSortingEnabled(false);
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Tax forms already in tax return (change tax form's appearance order by "
                                               "the UP/DOWN buttons on right side)")),
                     0, 0, 1, 2);
    lists->addWidget(m_chosenList, 1, 0);
    auto* upDown = new QVBoxLayout;
    upDown->addWidget(Button(IDC_UP, "Up"));
    upDown->addWidget(Button(IDC_DOWN, "Down"));
    upDown->addStretch(1);
    lists->addLayout(upDown, 1, 1);
    auto* moves = new QHBoxLayout;
    auto* add = Button(IDC_ADD, "Add Selected Below (+)");
    auto* remove = Button(IDC_REMOVE, "Remove Selected Above (-)");
    auto* addAll = Button(IDC_ADD_ALL, ">>");
    auto* removeAll = Button(IDC_REMOVE_ALL, "<<");
    for (QPushButton* hidden : {addAll, removeAll}) {
        hidden->setEnabled(false);
        hidden->setVisible(false);
    }
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addWidget(addAll);
    moves->addWidget(removeAll);
    moves->addStretch(1);
    lists->addLayout(moves, 2, 0, 1, 2);
    lists->addWidget(new QLabel(QStringLiteral("Tax forms can be added to tax return")), 3, 0, 1, 2);
    lists->addWidget(m_availableList, 4, 0);

    auto* quick = new QVBoxLayout;
    for (const ManageFormsQuickAdd& q : kManageFormsQuickAdds) quick->addWidget(Button(q.commandId, q.caption));
    quick->addStretch(1);
    auto* ok = Button(IDOK, "OK");
    ok->setDefault(true);
    quick->addWidget(ok);
    quick->addWidget(Button(IDCANCEL, "Cancel"));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(quick);
    resize(720, 520);
}

CManageFormsDlg::~CManageFormsDlg() { delete m_player; }

BOOL CManageFormsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (QWidget* t1163 = GetDlgItem(kQuickAddAgriStabilityCommand))
        t1163->setEnabled(m_model.IsQuickAddEnabled(kQuickAddAgriStabilityCommand));
    m_player->Init(m_availableList, m_chosenList, dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_ADD)),
                   dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_REMOVE)),
                   dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_UP)),
                   dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_DOWN)));
    for (int key : m_model.AvailableKeys()) m_player->AddItem(false, m_model.Label(key), key);
    for (int key : m_model.ChosenKeys()) m_player->AddItem(true, m_model.Label(key), key);
    return TRUE;
}

BOOL CManageFormsDlg::OnCommand(UINT id, UINT code) {
    if (code == BN_CLICKED) {
        for (const ManageFormsQuickAdd& q : kManageFormsQuickAdds) {
            if (q.commandId != static_cast<int>(id)) continue;
            const int result = m_model.QuickAdd(q.commandId);
            if (result != 0) EndDialog(result);
            return TRUE;
        }
    }
    return CDialog::OnCommand(id, code);
}

void CManageFormsDlg::OnOK() {
    m_model.RewriteRecords();
    CDialog::OnOK();
}

namespace {

class QtManageFormsDialog : public IManageFormsDialog {
public:
    QWidget* parent = nullptr;
    int DoModal(CIndividualTaxData2004& person, ManageFormItemList& items) override {
        CManageFormsDlg dlg(&person, &items, parent);
        return static_cast<int>(dlg.DoModal());
    }
};

}  // namespace

void InstallManageFormsDialog(QWidget* parent) {
    static QtManageFormsDialog dialog;
    dialog.parent = parent;
    SetManageFormsDialog(&dialog);
}
