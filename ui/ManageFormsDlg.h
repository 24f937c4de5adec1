#pragma once
// "Add/Remove Tax Forms": the forms in the current person's return and
// those that can be added, in two lists, with Up/Down ordering and the
// quick-add buttons. The rules (what may be removed or added, the order
// written back) are CManageFormsModel's; this dialog only shows them.

#include <QListWidget>

#include <memory>

#include "model/ManageFormsList.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"

class CManageFormsDlg;

// The two lists' player: every move and reordering asks the dialog's
// model first and follows the order the model keeps.
class CManageFormDualListBoxPlayer : public CDualListBoxPlayer {
public:
    explicit CManageFormDualListBoxPlayer(CManageFormsDlg& dialog) : m_dialog(dialog) {}
    int MoveSelected(bool toChosen) override;
    bool MoveUp() override;
    bool MoveDown() override;

private:
    // Puts the chosen list in the model's order, keeping the selection.
    void FollowModelOrder();
    CManageFormsDlg& m_dialog;
};

class CManageFormsDlg : public CDialog {
public:
    static constexpr UINT IDD = 1408;
    enum : int {
        IDC_AVAILABLE = 1002, IDC_CHOSEN = 1003, IDC_ADD = 1234, IDC_REMOVE = 1235,
        IDC_ADD_ALL = 1238, IDC_REMOVE_ALL = 1239, IDC_UP = 1242, IDC_DOWN = 1243,
    };

    CManageFormsDlg(CIndividualTaxData2004* person, ManageFormItemList* items, QWidget* parent = nullptr);
    ~CManageFormsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void OnOK() override;

    CManageFormsModel& Model() { return m_model; }
    CManageFormDualListBoxPlayer& Player() { return *m_player; }
    QListWidget* AvailableList() const { return m_availableList; }
    QListWidget* ChosenList() const { return m_chosenList; }

private:
    CManageFormDualListBoxPlayer* m_player;
    ManageFormItemList* m_items;
    CIndividualTaxData2004* m_person;
    CManageFormsModel m_model;
    QListWidget* m_availableList;
    QListWidget* m_chosenList;
};

// Installs the dialog as the model's form-management dialog (start-up).
void InstallManageFormsDialog(QWidget* parent = nullptr);
