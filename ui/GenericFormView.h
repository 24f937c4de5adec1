#pragma once
// The page view of every form, slip, note and wizard item: built from the
// bound object's field table and its layout (platform/forms/FormLayout.h).
//
// A section per (page, tab) of the table under its heading; per field its
// label, its line or box code and an editor by kind: amounts right-aligned
// with two decimals, integers (a list or radio buttons for a choice),
// text (several lines where the layout says so), dates, flags. Fields of a
// section that repeat with the same row count make one grid, a column per
// field, showing the rows in use and one blank row. Calculated fields are
// read-only; a double-click on one asks the main window for the form that
// calculates it (WM_USER+100). Fields of page 0 never show.
//
// Finishing an edit hands that one field's value to the document's editor
// (ReturnEditor::EditField), which checks it, writes it when it changed,
// recalculates once and announces the change; the page reloads when the
// announcement reaches it. A value that does not read (an amount, a whole
// number, a date, a SIN, a character a return cannot hold) or cannot stand
// gets a message naming the field; the box shows the stored value again
// and nothing is written.

#include <QPointer>
#include <QString>

#include <span>
#include <string>
#include <vector>

#include "mainwnd/FormPageCatalogue.h"
#include "platform/forms/FormLayout.h"
#include "platform/qtwin/TaxFormView.h"

class CFieldForm;
class ReturnEditor;
struct FieldDef;
struct FieldValue;
enum class EditOutcome;
class QTableWidget;
class QVBoxLayout;
class QButtonGroup;

class CGenericFormView : public CTaxFormView {
public:
    // A view of a registered class (its descriptor gives kind, pages,
    // variant and buttons); an unknown class shows every page, no buttons.
    explicit CGenericFormView(const std::string& className, QWidget* parent = nullptr);
    ~CGenericFormView() override;

    const std::string& ClassName() const { return m_className; }
    // Which pages of the field table the view shows (0, 0: all) and for a
    // return of which province; set before SetData (the page area does).
    void SetPages(int firstPage, int lastPage);
    void SetProvince(int province) { m_province = province; }
    // Buttons in place of the descriptor's (provincial pages).
    void SetActions(std::vector<PageAction> actions) { m_actions = std::move(actions); }
    // Where edits go (the open return's editor); without one the view
    // writes the checked value itself and nothing is recalculated.
    void SetEditor(ReturnEditor* editor) { m_editor = editor; }
    // Where the page's return-level requests go (the main frame); without
    // one, or once it is gone, they are dropped.
    void SetRequestTarget(QObject* target) { m_requestTarget = target; }

    // Reloads every editor from the data; the editor holding an edit not
    // yet finished keeps its text. A view not shown yet is built when it
    // first shows.
    void RefreshFromData() override;
    // Writes every pending edit; false (nothing written, message shown)
    // when one does not read. Without `changed`, the writes are
    // recalculated and announced once, as an edit is.
    bool CommitToData(bool* changed = nullptr) override;

    // The editor of a field (row 0), null when not shown. These build the
    // page when it has not been shown yet.
    QWidget* EditorOf(const char* fieldName);
    // The grid holding a repeated field, null when none.
    QTableWidget* GridOf(const char* fieldName);
    // Puts the focus in the field's box (its first row's cell for a grid
    // column), scrolled into view; false when the page does not show it.
    bool FocusField(const char* fieldName);
    // Section headings in order.
    QStringList Headings();
    // Names of the fields shown.
    std::vector<std::string> ShownFields();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Binding;
    void EnsureBuilt();
    void LoadAll();
    struct Grid;

    void Build();
    void Clear();
    void AddSection(QVBoxLayout* outer, int page, int tab, const std::vector<size_t>& fields);
    void AddField(class QGridLayout* grid, int row, size_t index);
    void AddGrid(QVBoxLayout* outer, const std::vector<size_t>& columns);
    void AddActions(QVBoxLayout* outer);
    void LoadBinding(Binding& b, bool force);
    void LoadGrid(Grid& g);
    // Reads the editor; false after the message when it does not read.
    // `apply`: write the value (posting when it changed).
    bool CommitBinding(Binding& b, bool apply, bool* changed);
    bool CommitCell(Grid& g, int row, int column);
    bool CommitChoiceCell(Grid& g, int row, int column, int value);
    // One value to the editor: `gather` writes it only (the caller has
    // the writes recalculated once); otherwise it is the whole edit.
    EditOutcome Apply(const FieldDef& def, int row, const FieldValue& value, bool gather);
    void OnCalculatedDoubleClick(size_t index);
    bool eventFilter(QObject* watched, QEvent* event) override;
    CFieldForm* Form() const;

    std::string m_className;
    const PageViewDescriptor* m_descriptor = nullptr;
    std::vector<PageAction> m_actions;
    ReturnEditor* m_editor = nullptr;
    QPointer<QObject> m_requestTarget;
    int m_firstPage = 0;
    int m_lastPage = 0;
    int m_province = 0;
    CTaxData_Form* m_builtFor = nullptr;
    QWidget* m_content = nullptr;
    std::vector<Binding*> m_bindings;
    std::vector<Grid*> m_grids;
    QStringList m_headings;
    bool m_committing = false;
};
