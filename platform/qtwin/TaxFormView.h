#pragma once
// Form views: the page of one form (or one tab of a form's page). A view
// binds its controls (by control id) to fields of its form; it reloads
// them from the form and commits them back, all or nothing: a value that
// does not parse is named in a message, keeps its typed text and nothing
// is written.

#include <QColor>
#include <QWidget>

#include <vector>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Requests.h"

class CTaxData_Form;
class CFieldForm;

// The program's text size: 1 small, 2 normal, 3 large (others clamp).
// Sets the application font; answers the point size used.
int pw_setfontsize(int size);

class BaseTaxFormView : public QWidget {
public:
    explicit BaseTaxFormView(QWidget* parent = nullptr);
    // Tints the view's background (the form's colour).
    void SetWndColor(const QColor& color);
    QColor GetWndColor() const { return m_color; }
    MessageMap& GetMessageMap() { return m_messages; }
    QWidget* GetDlgItem(int id) const { return FindDlgItem(this, id); }

protected:
    bool event(QEvent* event) override;

private:
    QColor m_color;
    MessageMap m_messages;
};

class CTaxFormView : public BaseTaxFormView {
public:
    explicit CTaxFormView(QWidget* parent = nullptr) : BaseTaxFormView(parent) {}

    // The form shown (not owned; the return owns it). Reloads the controls.
    void SetData(CTaxData_Form* form);
    CTaxData_Form* GetData() const { return m_form; }

    // Binds the control of that id to a field (and row) of the form.
    void BindField(int controlId, DWORD fieldId, int row = 0);

    // Every bound control shows the form's value.
    virtual void RefreshFromData();
    // Passes the controls' values into the form. False (nothing written)
    // when a value does not parse; true otherwise. `changed` tells whether
    // any field took another value.
    virtual bool CommitToData(bool* changed = nullptr);

private:
    struct Binding {
        int controlId;
        DWORD fieldId;
        int row;
    };
    void Exchange(CDataExchange* pDX, CFieldForm& form, bool* changed);

    CTaxData_Form* m_form = nullptr;
    std::vector<Binding> m_bindings;
};
