#pragma once
// The navigation tree: six roots and one child per form, slip, note and
// wizard form of the current person. Selecting an item opens its page
// through the main frame; leaving a form posts the leave notice (+114)
// after the new page opened. Items keep the person's list entries, which
// are checked against the lists before every use. The tree listens to the
// document's announcements: changed fields retitle the slips and notes, a
// changed form list rebuilds the form items.

#include <QMenu>
#include <QTreeWidget>

#include <functional>
#include <vector>

#include "document/MainFrameServices.h"
#include "document/ReturnEditor.h"
#include "mainwnd/FrameTexts.h"
#include "platform/qtwin/Requests.h"

class CMainFrame;
class CTabWndDoc;
class CTaxDataYear2004;

// The tree builds itself on this request, right after the layout exists.
constexpr UINT WM_BUILD_TREE = WM_USER + 200;
constexpr UINT WM_LEAVE_FORM_NOTICE = WM_USER + 114;

class CFolderView : public QTreeWidget, public IFolderView, public IReturnObserver {
public:
    // The width the items' names take, indentation included.
    int NamesWidth() const { return sizeHintForColumn(0); }
    CFolderView(CMainFrame& frame, CTabWndDoc& doc, QWidget* parent = nullptr);
    // Forgets itself in the document, which must not reach a dead tree.
    ~CFolderView() override;

    MessageMap& GetMessageMap() { return m_messages; }
    // WM_USER+200: the roots, the items of the current person, then the
    // main form's page.
    void OnBuildTree();

    void OpenItemPage(QTreeWidgetItem* item, QTreeWidgetItem* previous);
    void ReopenSelectedItem();

    // ---- IFolderView
    void RestorePage(const CCurrentStatusView& page) override;
    void RefreshSlipAndNoteTitles() override;
    void RefreshFormItems() override;
    void AddFormItem(const STRUCT_FORM_ITEM& form, bool select) override;
    void RemoveFormItem(int formType, int id) override;
    bool GetSelectedForm(CTaxData_Form*& form) override;
    bool RemoveSelectedFormItem() override;
    bool GetSelectedSlip(STRUCT_SLIP_ITEM*& slip) override;
    bool RemoveSelectedSlip(STRUCT_SLIP_ITEM*& slip) override;
    void AddNewSlipItem(const STRUCT_SLIP_ITEM& slip) override;
    void AddNewNoteItem(const STRUCT_NOTE_ITEM& note) override;
    bool RemoveSelectedNote(STRUCT_NOTE_ITEM*& note) override;
    void SelectWizardItem(int wizardType) override;

    void OnReturnChanged(const ReturnChange& change) override;

    QTreeWidgetItem* FindFormItem(int formType, int id) const;
    void SelectFormItem(int formType, int id, int tab);
    QTreeWidgetItem* FindSlipItem(int slipType, int id) const;
    void SelectSlipItem(int slipType, int id);
    void SelectNoteItem(int noteId);

    // The context menu of an item as (command id, text) rows.
    std::vector<MenuRow> BuildContextMenu(QTreeWidgetItem* item) const;
    TreeBranch BranchOf(const QTreeWidgetItem* item) const;
    // Right-click at a point of the viewport: selects the item hit and
    // shows its menu; the chosen command goes to the frame.
    void ShowContextMenu(const QPoint& viewportPos);
    // Runs the built menu at a screen point and answers the chosen action
    // (QMenu::exec); tests replace it.
    static std::function<QAction*(QMenu&, const QPoint&)>& ContextMenuRunner();

    QTreeWidgetItem* StartRoot() const { return m_roots[0]; }
    QTreeWidgetItem* SlipsRoot() const { return m_roots[1]; }
    QTreeWidgetItem* NotesRoot() const { return m_roots[2]; }
    QTreeWidgetItem* WizardRoot() const { return m_roots[3]; }
    QTreeWidgetItem* FormsRoot() const { return m_roots[4]; }
    QTreeWidgetItem* ResultRoot() const { return m_roots[5]; }
    int GetPendingTab() const { return m_pendingTab; }
    // The tab the next form page opened shows (then back to 0).
    void SetPendingTab(int tab) { m_pendingTab = tab; }

    // Item data: the entry (checked against the lists; null when gone).
    STRUCT_FORM_ITEM* FormEntryOf(const QTreeWidgetItem* item) const;
    STRUCT_SLIP_ITEM* SlipEntryOf(const QTreeWidgetItem* item) const;
    STRUCT_NOTE_ITEM* NoteEntryOf(const QTreeWidgetItem* item) const;
    STRUCT_WIZARD_ITEM* WizardEntryOf(const QTreeWidgetItem* item) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend struct TreeReusePass;
    friend class CPopFormObj;
    friend class CPopSlipObj;
    friend class CPopNoteObj;
    friend class CPopWizObj;

    CTaxDataYear2004& Return() const;
    QTreeWidgetItem* Selected() const { return currentItem(); }
    bool IsUnder(const QTreeWidgetItem* item, const QTreeWidgetItem* root) const;
    // Makes the item current (which opens its page); nothing for null.
    void Select(QTreeWidgetItem* item);
    // Deletes an item without opening any page for the item Qt moves to.
    void DeleteItem(QTreeWidgetItem* item);
    static void SetEntry(QTreeWidgetItem* item, void* entry, int type, int id);

    CMainFrame& m_frame;
    CTabWndDoc& m_doc;
    QTreeWidgetItem* m_roots[6] = {};
    int m_pendingTab = 0;
    bool m_removing = false;
    MessageMap m_messages;
    ReturnSubscription m_subscription;
};
