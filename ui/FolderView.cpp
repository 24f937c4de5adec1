#include "ui/FolderView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QToolTip>

#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "mainwnd/ReturnMembership.h"
#include "model/TaxObjVisitors.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/VisualFramework.h"
#include "ui/MainFrame.h"

namespace {
constexpr int kEntryRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kIdRole = Qt::UserRole + 2;

const char* const kRootTitles[6] = {"Start From Here", "Tax Slips (right click to add tax slips)", "Notes",
                                    "Whistle Wizard",  "Tax Forms",                                "Result"};

void* EntryPtr(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<void*>(item->data(0, kEntryRole).value<quintptr>()) : nullptr;
}
int TypeOf(const QTreeWidgetItem* item) { return item ? item->data(0, kTypeRole).toInt() : 0; }
int IdOf(const QTreeWidgetItem* item) { return item ? item->data(0, kIdRole).toInt() : 0; }
}  // namespace

// ---- the visitors that fill the tree (the argument is the tree)

// The pass that refreshes one root's children in list order: the first
// items are reused (label and entry replaced), missing ones appended,
// surplus ones deleted, and the item selected before is selected again by
// its type and id. The form and the slip visitors share it.
struct TreeReusePass {
    QTreeWidgetItem* cursor = nullptr;
    int selType = 0;
    int selId = 0;

    void Begin(CFolderView* tree, QTreeWidgetItem* root) {
        cursor = root->childCount() ? root->child(0) : nullptr;
        QTreeWidgetItem* sel = tree->Selected();
        if (sel && sel->parent() == root) {
            selType = TypeOf(sel);
            selId = IdOf(sel);
        }
    }
    QTreeWidgetItem* Take(QTreeWidgetItem* root, const CString& label, void* entry, int type, int id) {
        QTreeWidgetItem* item = cursor;
        if (item) {
            const int next = root->indexOfChild(item) + 1;
            cursor = next < root->childCount() ? root->child(next) : nullptr;
        } else {
            item = new QTreeWidgetItem(root);
        }
        item->setText(0, ToQString(label));
        CFolderView::SetEntry(item, entry, type, id);
        return item;
    }
    void DropRest(CFolderView* tree, QTreeWidgetItem* root) {
        if (!cursor) return;
        const int first = root->indexOfChild(cursor);
        for (int i = root->childCount() - 1; i >= first; --i) tree->DeleteItem(root->child(i));
    }
};

class CPopFormObj : public CEnumTaxFormObj {
public:
    bool begin(void* arg) override {
        auto* tree = static_cast<CFolderView*>(arg);
        m_pass.Begin(tree, tree->FormsRoot());
        return true;
    }
    bool Visit(STRUCT_FORM_ITEM* entry, void* arg) override {
        if (!FormGetsTreeItem(entry->formType)) return true;
        CEnumTaxFormObj::Visit(entry, arg);
        m_pass.Take(static_cast<CFolderView*>(arg)->FormsRoot(), FormItemLabel(*entry), entry, entry->formType,
                    entry->id);
        return true;
    }
    bool end(void* arg) override {
        auto* tree = static_cast<CFolderView*>(arg);
        m_pass.DropRest(tree, tree->FormsRoot());
        tree->SelectFormItem(m_pass.selType, m_pass.selId, 0);
        return true;
    }

private:
    TreeReusePass m_pass;
};

class CPopSlipObj : public CEnumTaxSlipObj {
public:
    bool begin(void* arg) override {
        auto* tree = static_cast<CFolderView*>(arg);
        m_pass.Begin(tree, tree->SlipsRoot());
        return true;
    }
    bool Visit(STRUCT_SLIP_ITEM* entry, void* arg) override {
        CEnumTaxSlipObj::Visit(entry, arg);
        m_pass.Take(static_cast<CFolderView*>(arg)->SlipsRoot(), SlipItemLabel(*entry), entry, entry->slipType,
                    entry->id);
        return true;
    }
    bool end(void* arg) override {
        auto* tree = static_cast<CFolderView*>(arg);
        m_pass.DropRest(tree, tree->SlipsRoot());
        tree->SelectSlipItem(m_pass.selType, m_pass.selId);
        return true;
    }

private:
    TreeReusePass m_pass;
};

class CPopNoteObj : public CEnumTaxNoteObj {
public:
    bool Visit(STRUCT_NOTE_ITEM* entry, void* arg) override {
        CEnumTaxNoteObj::Visit(entry, arg);
        auto* tree = static_cast<CFolderView*>(arg);
        auto* item = new QTreeWidgetItem(tree->NotesRoot());
        item->setText(0, ToQString(NoteItemLabel(*entry)));
        CFolderView::SetEntry(item, entry, 0, entry->id);
        return true;
    }
};

class CPopWizObj : public CEnumTaxWizardObj {
public:
    bool Visit(STRUCT_WIZARD_ITEM* entry, void* arg) override {
        CEnumTaxWizardObj::Visit(entry, arg);
        auto* tree = static_cast<CFolderView*>(arg);
        auto* item = new QTreeWidgetItem(tree->WizardRoot());
        item->setText(0, ToQString(WizardItemLabel(*entry)));
        CFolderView::SetEntry(item, entry, entry->wizardType, 0);
        return true;
    }
};

// ---- the tree

CFolderView::CFolderView(CMainFrame& frame, CTabWndDoc& doc, QWidget* parent)
    : QTreeWidget(parent), m_frame(frame), m_doc(doc) {
    setObjectName(QStringLiteral("FolderView"));
    setHeaderHidden(true);
    setColumnCount(1);
    // The narrow left column never cuts an item's words: the column is as
    // wide as its longest item, the tree scrolls sideways, and the pointer
    // over an item shows its whole text.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        if (!m_removing) OpenItemPage(current, previous);
    });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { ShowContextMenu(pos); });
    m_messages.On(WM_BUILD_TREE, [this](WPARAM, LPARAM) { OnBuildTree(); });
    m_subscription = m_doc.Editor().Subscribe(*this);
}

void CFolderView::OnReturnChanged(const ReturnChange& change) {
    // A tree being torn down, or not built yet, has nothing to follow.
    if (m_frame.IsDestroying() || !FormsRoot()) return;
    if (change.Names(ReturnChange::Fields)) RefreshSlipAndNoteTitles();
    if (change.Names(ReturnChange::Forms)) RefreshFormItems();
}

CFolderView::~CFolderView() {
    m_removing = true;  // tearing down the items opens no page
    if (m_doc.GetTreeView() == this) m_doc.SetTreeView(nullptr);
}

bool CFolderView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (QTreeWidgetItem* item = itemAt(help->pos()))
            QToolTip::showText(help->globalPos(), item->text(0), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

bool CFolderView::event(QEvent* event) {
    if (DispatchRequestEvent(event, m_messages)) return true;
    return QTreeWidget::event(event);
}

void CFolderView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    // The next layout starts with the tree's last width: the width of the
    // column it fills (its own width would lose the splitter's frame at
    // each rebuild). Sizes while hidden or being torn down are not the user's.
    // Once the tree is resized so, its width is the preparer's and kept.
    if (event->size().width() > 0 && isVisible() && m_frame.IsLayoutSettled()) {
        m_frame.App().m_settings.LeftPaneSize = m_frame.GetLeftColumnWidth();
        m_frame.App().m_settings.LeftPaneSizeSet = true;
    }
}

CTaxDataYear2004& CFolderView::Return() const { return m_doc.GetReturn(); }

void CFolderView::SetEntry(QTreeWidgetItem* item, void* entry, int type, int id) {
    item->setData(0, kEntryRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(entry)));
    item->setData(0, kTypeRole, type);
    item->setData(0, kIdRole, id);
}

bool CFolderView::IsUnder(const QTreeWidgetItem* item, const QTreeWidgetItem* root) const {
    return item && root && item->parent() == root;
}

STRUCT_FORM_ITEM* CFolderView::FormEntryOf(const QTreeWidgetItem* item) const {
    auto* e = static_cast<STRUCT_FORM_ITEM*>(EntryPtr(item));
    if (!e || !CReturnMembership(Return()).HasFormEntry(e)) return nullptr;
    return e->formType == TypeOf(item) && e->id == IdOf(item) ? e : nullptr;
}
STRUCT_SLIP_ITEM* CFolderView::SlipEntryOf(const QTreeWidgetItem* item) const {
    auto* e = static_cast<STRUCT_SLIP_ITEM*>(EntryPtr(item));
    if (!e || !CReturnMembership(Return()).HasSlipEntry(e)) return nullptr;
    return e->slipType == TypeOf(item) && e->id == IdOf(item) ? e : nullptr;
}
STRUCT_NOTE_ITEM* CFolderView::NoteEntryOf(const QTreeWidgetItem* item) const {
    auto* e = static_cast<STRUCT_NOTE_ITEM*>(EntryPtr(item));
    if (!e || !CReturnMembership(Return()).HasNoteEntry(e)) return nullptr;
    return e->id == IdOf(item) ? e : nullptr;
}
STRUCT_WIZARD_ITEM* CFolderView::WizardEntryOf(const QTreeWidgetItem* item) const {
    auto* e = static_cast<STRUCT_WIZARD_ITEM*>(EntryPtr(item));
    if (!e || !CReturnMembership(Return()).HasWizardEntry(e)) return nullptr;
    return e->wizardType == TypeOf(item) ? e : nullptr;
}

void CFolderView::Select(QTreeWidgetItem* item) {
    if (item) setCurrentItem(item);
}

void CFolderView::DeleteItem(QTreeWidgetItem* item) {
    if (!item) return;
    const bool removing = m_removing;
    m_removing = true;
    bool wasCurrent = false;
    for (QTreeWidgetItem* i = currentItem(); i; i = i->parent())
        if (i == item) wasCurrent = true;
    delete item;
    // Qt moved the caret to a neighbour; no page is opened for it and
    // nothing stays selected.
    if (wasCurrent) setCurrentItem(nullptr);
    m_removing = removing;
}

// ---- building

void CFolderView::OnBuildTree() {
    CTaxDataYear2004& ret = Return();
    CTaxData_Form* mainForm = ret.GetMainForm();
    if (!mainForm || m_roots[0]) return;
    for (int i = 0; i < 6; ++i) {
        m_roots[i] = new QTreeWidgetItem(this);
        m_roots[i]->setText(0, QString::fromLatin1(kRootTitles[i]));
        if (i >= 1 && i <= 4) {
            QFont bold = m_roots[i]->font(0);
            bold.setBold(true);
            m_roots[i]->setFont(0, bold);
        }
    }
    CPopWizObj wizards;
    ret.VisitWizardData(wizards, this);
    CPopSlipObj slips;
    ret.VisitSlips(slips, this);
    CPopNoteObj notes;
    ret.VisitNotes(notes, this);
    RefreshFormItems();
    for (QTreeWidgetItem* root : {SlipsRoot(), NotesRoot(), WizardRoot(), FormsRoot()}) root->setExpanded(true);
    m_doc.SetTreeView(this);
    // The main form's page opens: its item becomes the caret item.
    m_doc.ShowFormItem(mainForm->GetTypeId());
}

// ---- opening pages

void CFolderView::OpenItemPage(QTreeWidgetItem* item, QTreeWidgetItem* previous) {
    if (!item) return;
    const bool html = m_frame.App().m_config.isPlatformWindows();
    CTaxDataYear2004& ret = Return();
    if (item == StartRoot()) {
        if (html) m_frame.OpenStartPage();
    } else if (item == SlipsRoot()) {
        if (html) m_frame.OpenSlipsStartPage();
    } else if (item == WizardRoot()) {
        if (html) m_frame.OpenWizardStartPage();
    } else if (item == FormsRoot()) {
        if (html) m_frame.OpenFormsStartPage();
    } else if (item == ResultRoot()) {
        if (STRUCT_FORM_ITEM* summary = ret.GetFormItem(93, true)) m_frame.OpenResultPage(summary);
    } else if (item->parent() == FormsRoot()) {
        const int clickedType = TypeOf(item), clickedId = IdOf(item);
        const int before = ret.GetFormCount(0);
        const int result = m_doc.Recalculate(0, nullptr);
        // The recalculation may add or remove forms (the shown one too):
        // the page of a removed object closes and the items follow the lists.
        m_frame.CloseStalePage();
        if (before != ret.GetFormCount(0) || result > 0) {
            RefreshFormItems();
            if (currentItem() != item) return;  // the reselection opened its own page
        }
        STRUCT_FORM_ITEM* entry = FormEntryOf(item);
        if (!entry || entry->formType != clickedType || entry->id != clickedId) {
            // The form clicked is gone: the caret goes back to the page shown.
            const CCurrentStatusView& shown = m_frame.Current();
            const bool removing = m_removing;
            m_removing = true;
            setCurrentItem(shown.IsFormPage() ? FindFormItem(shown.id1, shown.id2) : nullptr);
            m_removing = removing;
            m_pendingTab = 0;
            return;
        }
        m_frame.OpenFormPage(entry, m_pendingTab);
        m_pendingTab = 0;
    } else if (item->parent() == SlipsRoot()) {
        if (STRUCT_SLIP_ITEM* entry = SlipEntryOf(item)) m_frame.OpenSlipPage(entry);
    } else if (item->parent() == NotesRoot()) {
        if (STRUCT_NOTE_ITEM* entry = NoteEntryOf(item)) m_frame.OpenNotePage(entry);
    } else if (item->parent() == WizardRoot()) {
        if (STRUCT_WIZARD_ITEM* entry = WizardEntryOf(item)) m_frame.OpenWizardPage(entry);
    }
    // Leaving a form: the frame hears of it after the new page opened.
    if (previous && previous->parent() == FormsRoot()) {
        STRUCT_FORM_ITEM* left = FormEntryOf(previous);
        const int type = left && left->form ? left->form->GetTypeId() : TypeOf(previous);
        PostRequest(&m_frame, WM_LEAVE_FORM_NOTICE, static_cast<WPARAM>(type),
                    reinterpret_cast<LPARAM>(left ? left->form : nullptr));
    }
}

void CFolderView::ReopenSelectedItem() { OpenItemPage(currentItem(), nullptr); }

// ---- the document's and the frame's operations

void CFolderView::RestorePage(const CCurrentStatusView& page) {
    switch (page.kind) {
        case 3: SelectSlipItem(page.id1, page.id2); break;
        case 5: SelectNoteItem(page.id2); break;
        case 9: {
            QTreeWidgetItem* item = FindFormItem(page.id1, page.id2);
            if (item && item == currentItem() && m_frame.Current().IsFormPage(page.id1, page.id2)) {
                // Already shown (the main form opens with the tree): only its tab.
                if (TTabWnd* tabs = m_frame.PageArea().CurrentTabWnd())
                    tabs->SetActiveTab(std::min(page.tab, tabs->GetTabCount() - 1));
                break;
            }
            SelectFormItem(page.id1, page.id2, page.tab);
            break;
        }
        case 7: SelectWizardItem(page.id1); break;
        default: break;
    }
}

void CFolderView::RefreshFormItems() {
    if (!FormsRoot()) return;
    CPopFormObj pass;
    Return().VisitForms(pass, this);
}

void CFolderView::RefreshSlipAndNoteTitles() {
    if (!NotesRoot()) return;
    for (int i = 0; i < NotesRoot()->childCount(); ++i) {
        QTreeWidgetItem* item = NotesRoot()->child(i);
        if (STRUCT_NOTE_ITEM* entry = NoteEntryOf(item)) item->setText(0, ToQString(NoteItemLabel(*entry)));
    }
    CPopSlipObj pass;
    Return().VisitSlips(pass, this);
}

void CFolderView::AddFormItem(const STRUCT_FORM_ITEM& form, bool select) {
    if (!FormsRoot()) return;
    QTreeWidgetItem* item = FindFormItem(form.formType, form.id);
    if (!item) {
        item = new QTreeWidgetItem(FormsRoot());
        item->setText(0, form.form ? ToQString(NewFormItemLabel(*form.form)) : QString());
        SetEntry(item, const_cast<STRUCT_FORM_ITEM*>(&form), form.formType, form.id);
    }
    if (select) Select(item);
}

QTreeWidgetItem* CFolderView::FindFormItem(int formType, int id) const {
    if (!FormsRoot()) return nullptr;
    for (int i = 0; i < FormsRoot()->childCount(); ++i) {
        QTreeWidgetItem* item = FormsRoot()->child(i);
        if (TypeOf(item) == formType && IdOf(item) == id) return item;
    }
    return nullptr;
}

void CFolderView::RemoveFormItem(int formType, int id) { DeleteItem(FindFormItem(formType, id)); }

void CFolderView::SelectFormItem(int formType, int id, int tab) {
    if (QTreeWidgetItem* item = FindFormItem(formType, id)) {
        m_pendingTab = tab;
        Select(item);
    }
}

bool CFolderView::GetSelectedForm(CTaxData_Form*& form) {
    QTreeWidgetItem* sel = currentItem();
    if (!IsUnder(sel, FormsRoot())) return false;
    STRUCT_FORM_ITEM* entry = FormEntryOf(sel);
    if (!entry) return false;
    form = entry->form;
    return true;
}

bool CFolderView::RemoveSelectedFormItem() {
    QTreeWidgetItem* sel = currentItem();
    if (!IsUnder(sel, FormsRoot())) return false;
    DeleteItem(sel);
    return true;
}

void CFolderView::AddNewSlipItem(const STRUCT_SLIP_ITEM& slip) {
    if (!SlipsRoot()) return;
    auto* item = new QTreeWidgetItem(SlipsRoot());
    item->setText(0, ToQString(NewSlipItemLabel(slip.slipType)));
    SetEntry(item, const_cast<STRUCT_SLIP_ITEM*>(&slip), slip.slipType, slip.id);
    Select(item);
    SlipsRoot()->setExpanded(true);
}

bool CFolderView::GetSelectedSlip(STRUCT_SLIP_ITEM*& slip) {
    QTreeWidgetItem* sel = currentItem();
    if (!IsUnder(sel, SlipsRoot())) return false;
    STRUCT_SLIP_ITEM* entry = SlipEntryOf(sel);
    if (!entry) return false;
    slip = entry;
    return true;
}

bool CFolderView::RemoveSelectedSlip(STRUCT_SLIP_ITEM*& slip) {
    QTreeWidgetItem* sel = currentItem();
    if (!IsUnder(sel, SlipsRoot())) return false;
    STRUCT_SLIP_ITEM* entry = SlipEntryOf(sel);
    if (!entry) return false;
    slip = entry;
    DeleteItem(sel);
    return true;
}

QTreeWidgetItem* CFolderView::FindSlipItem(int slipType, int id) const {
    if (!SlipsRoot()) return nullptr;
    for (int i = 0; i < SlipsRoot()->childCount(); ++i) {
        QTreeWidgetItem* item = SlipsRoot()->child(i);
        if (TypeOf(item) == slipType && IdOf(item) == id) return item;
    }
    return nullptr;
}

void CFolderView::SelectSlipItem(int slipType, int id) { Select(FindSlipItem(slipType, id)); }

void CFolderView::AddNewNoteItem(const STRUCT_NOTE_ITEM& note) {
    if (!NotesRoot()) return;
    auto* item = new QTreeWidgetItem(NotesRoot());
    item->setText(0, QStringLiteral("New"));
    SetEntry(item, const_cast<STRUCT_NOTE_ITEM*>(&note), 0, note.id);
    Select(item);
    NotesRoot()->setExpanded(true);
}

bool CFolderView::RemoveSelectedNote(STRUCT_NOTE_ITEM*& note) {
    QTreeWidgetItem* sel = currentItem();
    if (!IsUnder(sel, NotesRoot())) return false;
    STRUCT_NOTE_ITEM* entry = NoteEntryOf(sel);
    if (!entry) return false;
    note = entry;
    DeleteItem(sel);
    return true;
}

void CFolderView::SelectNoteItem(int noteId) {
    if (noteId <= 0 || !NotesRoot()) return;
    for (int i = 0; i < NotesRoot()->childCount(); ++i)
        if (IdOf(NotesRoot()->child(i)) == noteId) return Select(NotesRoot()->child(i));
}

void CFolderView::SelectWizardItem(int wizardType) {
    if (wizardType == 0 || !WizardRoot()) return;
    for (int i = 0; i < WizardRoot()->childCount(); ++i)
        if (TypeOf(WizardRoot()->child(i)) == wizardType) return Select(WizardRoot()->child(i));
}

// ---- context menu

TreeBranch CFolderView::BranchOf(const QTreeWidgetItem* item) const {
    if (!item || !m_roots[0]) return TreeBranch::None;
    const TreeBranch roots[6] = {TreeBranch::StartRoot,  TreeBranch::SlipsRoot, TreeBranch::NotesRoot,
                                 TreeBranch::WizardRoot, TreeBranch::FormsRoot, TreeBranch::ResultRoot};
    for (int i = 0; i < 6; ++i)
        if (item == m_roots[i]) return roots[i];
    if (item->parent() == SlipsRoot()) return TreeBranch::Slip;
    if (item->parent() == NotesRoot()) return TreeBranch::Note;
    if (item->parent() == WizardRoot()) return TreeBranch::Wizard;
    if (item->parent() == FormsRoot()) return TreeBranch::Form;
    return TreeBranch::None;
}

std::vector<MenuRow> CFolderView::BuildContextMenu(QTreeWidgetItem* item) const {
    return ContextMenuRows(BranchOf(item));
}

void CFolderView::ShowContextMenu(const QPoint& viewportPos) {
    QTreeWidgetItem* item = itemAt(viewportPos);
    if (!item) return;
    Select(item);
    // Opening the page recalculated the return and may have rebuilt items.
    item = itemAt(viewportPos);
    const std::vector<MenuRow> rows = BuildContextMenu(item);
    if (rows.empty()) return;
    QMenu menu(this);
    for (const MenuRow& row : rows) menu.addAction(QString::fromLatin1(row.text))->setData(row.id);
    QAction* chosen = ContextMenuRunner()(menu, viewport()->mapToGlobal(viewportPos));
    if (chosen) m_frame.Binder().SendCommand(chosen->data().toUInt());
}

std::function<QAction*(QMenu&, const QPoint&)>& CFolderView::ContextMenuRunner() {
    static std::function<QAction*(QMenu&, const QPoint&)> runner = [](QMenu& menu, const QPoint& at) {
        return menu.exec(at);
    };
    return runner;
}
