#pragma once
// Dialogs with data exchange. Controls are found by their control id,
// which is the widget's objectName written in decimal ("1001"). A dialog
// keeps its answers in members; DoDataExchange lists the DDX calls that
// move them to and from the controls. Saving is all or nothing: a first
// pass checks every field (a number that does not parse, a character a
// CString cannot hold) and shows a message naming the field, keeping the
// typed text; only when every field passes does a second pass write the
// members.

#include <QDialog>
#include <QString>
#include <QWidget>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/qtwin/Requests.h"

using INT_PTR = std::intptr_t;

// Notification codes passed to OnCommand.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x300;
constexpr UINT EN_KILLFOCUS = 0x200;
constexpr UINT CBN_SELCHANGE = 1;

// The child with that control id (objectName = decimal id), or null.
QWidget* FindDlgItem(const QWidget* parent, int id);
// Gives the widget its control id.
void SetDlgItemId(QWidget* widget, int id);
int GetDlgItemId(const QWidget* widget);  // -1 without one
// How messages name a control: its "pwFieldName" property, else its
// accessible name, else "field <id>".
QString FieldNameOf(const QWidget* widget);

// Text between Qt (UTF-8) and CString (Windows-1252).
QString ToQString(const CString& text);
CString FromQStringLossy(const QString& text);  // "?" for characters it cannot hold

class CDataExchange {
public:
    CDataExchange(QWidget* dialog, bool saveAndValidate, bool write = true)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog), m_bWrite(write) {}

    // The control, or null after recording a failure (no such control).
    QWidget* PrepareCtrl(int id);
    // Marks the exchange failed on `control` (focus moves there). The
    // caller has shown its message.
    void Fail(QWidget* control);
    bool Failed() const { return m_bFailed; }
    // True when a save pass should store into the member now.
    bool Storing() const { return m_bSaveAndValidate && m_bWrite && !m_bFailed; }

    bool m_bSaveAndValidate;
    QWidget* m_pDlgWnd;
    bool m_bWrite;
    bool m_bFailed = false;
    QWidget* m_pFailedControl = nullptr;
};

// Line edits, text edits, labels and editable combo boxes.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// A date edit (CDateEdit) or a line edit holding YYYY-MM-DD; empty is a null date.
void DDX_Text(CDataExchange* pDX, int id, COleDateTime& value);
// The radio group that starts at `id`: its QButtonGroup when it has one,
// else the radio buttons with the following ids. -1: none checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// The combo box's index, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
// 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Binds a member pointer to the control of that id and type.
void DDX_ControlWidget(CDataExchange* pDX, int id, QWidget*& control, const char* typeName,
                       bool (*isType)(QWidget*));
template <class T>
void DDX_Control(CDataExchange* pDX, int id, T*& control) {
    QWidget* w = control;
    DDX_ControlWidget(pDX, id, w, typeid(T).name(), [](QWidget* c) { return dynamic_cast<T*>(c) != nullptr; });
    control = dynamic_cast<T*>(w);
}

// Runs an exchange over `dialog`: loading is one pass; saving checks
// first and writes only when every field passes. False on a failure.
template <class Fn>
bool RunDataExchange(QWidget* dialog, bool save, Fn&& exchange) {
    if (!save) {
        CDataExchange dx(dialog, false);
        exchange(&dx);
        return !dx.Failed();
    }
    CDataExchange check(dialog, true, false);
    exchange(&check);
    if (check.Failed()) return false;
    CDataExchange write(dialog, true, true);
    exchange(&write);
    return !write.Failed();
}

class CDialog : public QDialog {
public:
    explicit CDialog(UINT templateId = 0, QWidget* parent = nullptr);
    ~CDialog() override;

    // Wires the controls, runs OnInitDialog and, unless that ended the
    // dialog, runs it modally (through the modal hook when one is set).
    virtual INT_PTR DoModal();
    // Shows the dialog without a loop of its own (wires, OnInitDialog).
    void CreateModeless();
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int GetModalResult() const { return m_result; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A button click (BN_CLICKED) or an edit losing focus (EN_KILLFOCUS);
    // IDOK and IDCANCEL go to OnOK / OnCancel. True when handled.
    virtual BOOL OnCommand(UINT id, UINT code);
    virtual void DoDataExchange(CDataExchange* pDX) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    QWidget* GetDlgItem(int id) const { return FindDlgItem(this, id); }
    UINT GetTemplateId() const { return m_templateId; }
    MessageMap& GetMessageMap() { return m_messages; }
    // The guarded target worker threads post to; detached when the
    // dialog ends or is deleted.
    std::shared_ptr<GuardedTarget> GetGuardedTarget();

    // Connects buttons and edits that have control ids to OnCommand.
    // DoModal does it; call again after adding controls later.
    void WireControls();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    UINT m_templateId;
    bool m_ended = false;
    int m_result = IDCANCEL;
    MessageMap m_messages;
    std::shared_ptr<GuardedTarget> m_guard;
};
