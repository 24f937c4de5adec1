#pragma once
// The form-management list: one record per form the user may keep, remove
// or add, and the logic of the dialog that shows it. The dialog window
// itself lives in the user interface; it drives CManageFormsModel and is
// reached from the model through IManageFormsDialog.

#include <vector>

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CIndividualTaxData2004;

struct STRUCT_MANAGEFORM_ITEM {
    int key = 0;      // running number, unique in the list
    int id = 0;       // entry id of a form already in the return
    int shareId = 0;
    int formType = 0;
    CTaxData_Form* form = nullptr;  // null for a form that would be created
    BYTE required = 0;  // may not be unticked
    BYTE chosen = 0;    // in the return / to be in the return
};

using ManageFormItemList = std::vector<STRUCT_MANAGEFORM_ITEM>;

// Shows the list modally. IDCANCEL: nothing to change; any other result
// (OK or a quick-add button): the records have been rewritten.
class IManageFormsDialog {
public:
    virtual ~IManageFormsDialog() = default;
    virtual int DoModal(CIndividualTaxData2004& person, ManageFormItemList& items) = 0;
};

// The user interface installs its dialog at start-up; without one the
// list is treated as cancelled.
void SetManageFormsDialog(IManageFormsDialog* dialog);
IManageFormsDialog* GetManageFormsDialog();

// Quick-add buttons: one more form of a multiple-instance type.
struct ManageFormsQuickAdd {
    int commandId;
    const char* caption;
    int formType;
};
extern const ManageFormsQuickAdd kManageFormsQuickAdds[11];
constexpr int kQuickAddAgriStabilityCommand = 1953;

// "This tax form can NOT be removed ..."
constexpr UINT IDS_FORM_CANNOT_BE_REMOVED = 61446;

// What the dialog does with the records: two lists of record keys (chosen
// and available), moves that check the person's rules first, reordering,
// and writing the user's choice back into the records.
class CManageFormsModel {
public:
    CManageFormsModel(CIndividualTaxData2004& person, ManageFormItemList& items);

    const std::vector<int>& ChosenKeys() const { return m_chosen; }
    const std::vector<int>& AvailableKeys() const { return m_available; }
    // The text shown for a record in its list box.
    CString Label(int key) const;
    bool IsQuickAddEnabled(int commandId) const;

    // Moves the selected keys; false (and nothing moves) when a rule
    // refuses. Removing a required form shows message 61446; adding asks
    // ConfirmAddForm and shows the message it returns.
    bool MoveToAvailable(const std::vector<int>& keys);
    bool MoveToChosen(const std::vector<int>& keys);
    void MoveUp(const std::vector<int>& keys);
    void MoveDown(const std::vector<int>& keys);

    // OK: the records become the chosen ones in the user's order, then the
    // available ones.
    void RewriteRecords();
    // A quick-add button: rewrite, then append one chosen record of the
    // button's form type; returns the result the dialog ends with.
    int QuickAdd(int commandId);

private:
    const STRUCT_MANAGEFORM_ITEM* Record(int key) const;

    CIndividualTaxData2004& m_person;
    ManageFormItemList& m_items;
    std::vector<int> m_chosen;
    std::vector<int> m_available;
};
