#pragma once
// The one road of an edit to the open return, and the announcement of what
// changed. A page reads its box into a FieldValue and hands it to
// ReturnEditor::EditField, which checks the value, writes it, recalculates
// the return once and announces the change; the pages, the navigation
// tree, the totals pane and the status bar listen and refresh what the
// announcement names. Nothing here knows a window: the window layer
// subscribes its listeners.

#include <memory>
#include <vector>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxData_Form;
class CFieldForm;
class CTaxDataYear2004;
struct FieldDef;

// What one change of the open return touched.
struct ReturnChange {
    enum Part : unsigned {
        Fields = 1,  // values of forms, slips or notes (pages reload, slip and note titles follow)
        Forms = 2,   // the person's list of forms (the tree's form items, the page of a removed form)
        Totals = 4,  // the recalculated figures (totals pane, status bar, result pane)
    };
    unsigned parts = 0;
    // The object an edit wrote (null for a change of the whole return).
    const CTaxData_Form* edited = nullptr;

    bool Names(Part part) const { return (parts & part) != 0; }
};

class IReturnObserver {
public:
    virtual ~IReturnObserver() = default;
    virtual void OnReturnChanged(const ReturnChange& change) = 0;
};

// A listener's place in the announcements: it hears them while this
// lives. Either side may go first (a subscription outliving its editor
// forgets it quietly).
class ReturnSubscription {
public:
    ReturnSubscription() = default;
    ReturnSubscription(ReturnSubscription&& other) noexcept;
    ReturnSubscription& operator=(ReturnSubscription&& other) noexcept;
    ReturnSubscription(const ReturnSubscription&) = delete;
    ReturnSubscription& operator=(const ReturnSubscription&) = delete;
    ~ReturnSubscription() { Reset(); }
    void Reset();
    bool IsActive() const { return !m_list.expired() && m_observer; }

private:
    friend class ReturnEditor;
    using List = std::vector<IReturnObserver*>;
    ReturnSubscription(std::weak_ptr<List> list, IReturnObserver* observer) : m_list(std::move(list)), m_observer(observer) {}
    std::weak_ptr<List> m_list;
    IReturnObserver* m_observer = nullptr;
};

// A value as a page read it from its box, in the field's kind.
struct FieldValue {
    double amount = 0.0;
    long integer = 0;
    CString text;
    COleDateTime date;
    bool flag = false;
};

enum class EditOutcome {
    Refused,    // the value cannot stand in the field: the preparer was told, nothing written
    Unchanged,  // the field already held it
    Written,
};

// Messages naming a field whose value cannot stand.
constexpr UINT IDS_FIELD_NEEDS_SIN = 62906;
constexpr UINT IDS_FIELD_AMOUNT_TOO_LARGE = 62907;

// Whether the value can stand in the field: an amount within the
// program's limit, a SIN that is one. A refused value is told in a message
// naming the field.
bool CheckFieldValue(const FieldDef& def, const FieldValue& value);
// Checks the value and writes it when it differs. No recalculation.
EditOutcome WriteFieldValue(CFieldForm& form, const FieldDef& def, int row, const FieldValue& value);

class ReturnEditor {
public:
    explicit ReturnEditor(CTaxDataYear2004& ret);
    ReturnEditor(const ReturnEditor&) = delete;
    ReturnEditor& operator=(const ReturnEditor&) = delete;

    // A page's edit of one field (row) of an object of the current person:
    // checked, written, the return recalculated once with the object (a
    // shared object's twin takes it) and the change announced. Nothing is
    // recalculated or announced for a value refused or unchanged.
    EditOutcome EditField(CTaxData_Form& object, DWORD fieldId, int row, const FieldValue& value);
    // The same without the recalculation, for a page writing several boxes
    // at once; EditsDone then recalculates and announces once.
    EditOutcome WriteField(CTaxData_Form& object, DWORD fieldId, int row, const FieldValue& value);
    void EditsDone(CTaxData_Form* object);

    // Recalculates the return once (the calculation's result) and announces
    // the new totals; the command that called it refreshes what it changed.
    int Recalculate(int hint, CTaxData_Form* changed);
    // How many recalculations this editor ran.
    unsigned RecalculationCount() const { return m_recalculations; }

    [[nodiscard]] ReturnSubscription Subscribe(IReturnObserver& observer);
    // Tells every listener, in the order they subscribed; a listener that
    // unsubscribes another meanwhile is heeded.
    void Announce(const ReturnChange& change);

private:
    // Runs the calculation once; the parts it changed (Totals, and Forms
    // when the form count moved or the calculation says so).
    unsigned RecalculateOnce(int hint, CTaxData_Form* changed, int* result = nullptr);

    CTaxDataYear2004& m_return;
    std::shared_ptr<ReturnSubscription::List> m_observers = std::make_shared<ReturnSubscription::List>();
    unsigned m_recalculations = 0;
};
