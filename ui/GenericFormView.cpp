#include "ui/GenericFormView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "document/ReturnEditor.h"
#include "platform/control/EditText.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"

namespace {

constexpr UINT kMsgGotoCalculatingForm = WM_USER + 100;

// Messages naming a field whose typed text does not read.
constexpr UINT kMsgNeedsNumber = 62900;
constexpr UINT kMsgNeedsWholeNumber = 62901;
constexpr UINT kMsgBadCharacter = 62902;
constexpr UINT kMsgNeedsDate = 62903;

// A date as the page shows it: the zero date (1899-12-30) is the forms'
// "no date", shown empty like a date never set.
QString DateShown(const COleDateTime& date) {
    if (date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0) return {};
    return QString::fromStdString(FormatDateText(date));
}

QString CodeText(const FieldDef& def, bool slip) {
    if (def.line == 0) return {};
    if (slip) return QStringLiteral("Box %1").arg(def.line);
    return QStringLiteral("Line %1").arg(def.line);
}

// The name a message gives the field: its label.
std::string FieldTitle(const FieldDef& def) { return def.label ? def.label : def.name; }

// Selects the stored value in a list of choices; a value the list does not
// name (a file from another version) is shown as its number rather than
// hidden.
void SetComboValue(QComboBox* combo, int value) {
    int index = combo->findData(value);
    if (index < 0 && value != 0) {
        combo->addItem(QString::number(value), value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);  // 0 outside the list: nothing chosen yet
}

// The label a page shows: the table's wording, less the stored values it
// lists for a field whose choices are shown by name ("... (1 yes, 2 no)").
QString LabelText(const FieldDef& def, bool choices) {
    QString text = QString::fromUtf8(def.label ? def.label : def.name);
    if (choices) {
        static const QRegularExpression hint(QStringLiteral("\\s*\\(-?\\d+ [^()]*\\)$"));
        text.remove(hint);
    }
    return text;
}

// A grid column's title in lines of about 14 characters, so that the
// columns keep their width and the title its words.
QString ColumnTitle(const FieldDef& def) {
    const QStringList words = QString::fromUtf8(def.label ? def.label : def.name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out, line;
    for (const QString& w : words) {
        if (!line.isEmpty() && line.size() + 1 + w.size() > 14) {
            out += line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + w;
    }
    return out + line;
}

// A box the CRA form ticks (stored 0 not ticked, 1 ticked) shows as a
// check box, as on the paper; other choices show by name.
bool IsTickBox(const FieldPlacement& place) {
    return !place.radios && place.choices.data() == LayoutChoices::Ticked;
}

void MarkCalculated(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(236, 236, 236));
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    w->setPalette(p);
    w->setProperty("pwCalculated", true);
}

}  // namespace

// One editor bound to one field (row 0) of the form.
struct CGenericFormView::Binding {
    size_t index = 0;
    FieldDef def{};
    FieldPlacement place;
    QWidget* editor = nullptr;
    QButtonGroup* radios = nullptr;
    bool dirty = false;  // typed into since the last load or write
};

// Repeated fields shown as one grid.
struct CGenericFormView::Grid {
    QTableWidget* table = nullptr;
    std::vector<size_t> columns;  // field indexes
    int rowsAllowed = 1;
    bool loading = false;
};

CGenericFormView::CGenericFormView(const std::string& className, QWidget* parent)
    : CTaxFormView(parent), m_className(className) {
    m_descriptor = FindPageViewDescriptor(className);
    if (m_descriptor) {
        m_firstPage = m_descriptor->firstPage;
        m_lastPage = m_descriptor->lastPage;
        m_actions.assign(m_descriptor->actions.begin(), m_descriptor->actions.end());
    }
    setObjectName(QString::fromStdString(className));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

CGenericFormView::~CGenericFormView() { Clear(); }

void CGenericFormView::SetPages(int firstPage, int lastPage) {
    m_firstPage = firstPage;
    m_lastPage = lastPage;
}

CFieldForm* CGenericFormView::Form() const { return dynamic_cast<CFieldForm*>(GetData()); }

void CGenericFormView::Clear() {
    for (Binding* b : m_bindings) delete b;
    for (Grid* g : m_grids) delete g;
    m_bindings.clear();
    m_grids.clear();
    m_headings.clear();
    if (m_content) {
        delete m_content;
        m_content = nullptr;
    }
    m_builtFor = nullptr;
}

void CGenericFormView::Build() {
    Clear();
    CFieldForm* form = Form();
    if (!form) return;
    m_builtFor = GetData();
    const FieldTable& table = form->GetFieldTable();
    const FormLayout& layout = GetFormLayout(table);
    const int variant = m_descriptor ? m_descriptor->variant : kVariantAny;
    int variantProvince = variant > 0 ? variant : 0;
    // A provincial form's page has no catalogue row: it is its province's
    // own variant, so the fields only that province's form has show on it.
    if (!m_descriptor && variantProvince == 0) variantProvince = getFormProv(static_cast<int>(form->GetTypeId()));

    // Sections in (page, tab) order, fields in table order.
    std::map<std::pair<int, int>, std::vector<size_t>> sections;
    for (size_t i = 0; i < table.Count(); ++i) {
        const FieldPlacement& p = layout.Placement(i);
        if (p.page <= 0) continue;
        if (m_firstPage > 0 && (p.page < m_firstPage || p.page > m_lastPage)) continue;
        if (!layout.ShowsFor(i, m_province, variantProvince)) continue;
        sections[{p.page, std::max(p.tab, 1)}].push_back(i);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    inner->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(inner);
    outer->setContentsMargins(8, 8, 8, 8);
    AddActions(outer);
    // The notes of the pages shown: where the amounts of a page without
    // fields of its own are entered.
    bool noted = false;
    for (int page : layout.PagesWithNotes()) {
        if (m_firstPage > 0 && (page < m_firstPage || page > m_lastPage)) continue;
        auto* note = new QLabel(QString::fromUtf8(layout.PageNote(page).c_str()), inner);
        note->setObjectName(QStringLiteral("pageNote_%1").arg(page));
        note->setWordWrap(true);
        outer->addWidget(note);
        noted = true;
    }
    for (const auto& [key, fields] : sections) AddSection(outer, key.first, key.second, fields);
    if (sections.empty() && !noted) {
        auto* none = new QLabel(tr("Nothing to enter on this page."), inner);
        outer->addWidget(none);
    }
    outer->addStretch(1);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    m_content = scroll;
    static_cast<QVBoxLayout*>(QWidget::layout())->addWidget(scroll);
    if (isVisible()) scroll->show();  // at once, not at the next event pass
}

void CGenericFormView::AddActions(QVBoxLayout* outer) {
    if (m_actions.empty()) return;
    auto* row = new QHBoxLayout;
    for (const PageAction& a : m_actions) {
        auto* button = new QPushButton(QString::fromUtf8(a.text));
        button->setProperty("pwRequest", a.offset);
        connect(button, &QPushButton::clicked, this, [this, a] {
            // Pending edits first: the request works on the data.
            if (!CommitToData()) return;
            CFieldForm* form = Form();
            const int w = a.wParam == kArgFormType ? (form ? form->GetTypeId() : 0) : a.wParam == kArgProvince ? m_province : a.wParam;
            const int l = a.lParam == kArgFormType ? (form ? form->GetTypeId() : 0) : a.lParam == kArgProvince ? m_province : a.lParam;
            PostRequest(m_requestTarget.data(), WM_USER + a.offset, static_cast<WPARAM>(w), static_cast<LPARAM>(l));
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    outer->addLayout(row);
}

void CGenericFormView::AddSection(QVBoxLayout* outer, int page, int tab, const std::vector<size_t>& fields) {
    CFieldForm* form = Form();
    const FieldTable& table = form->GetFieldTable();
    const FormLayout& layout = GetFormLayout(table);
    QString heading = QString::fromStdString(layout.Heading(page, tab));
    if (heading.isEmpty()) heading = tab > 1 ? QStringLiteral("Page %1, part %2").arg(page).arg(tab) : QStringLiteral("Page %1").arg(page);
    m_headings << heading;
    auto* box = new QGroupBox(heading);
    box->setObjectName(QStringLiteral("section_%1_%2").arg(page).arg(tab));
    auto* boxLayout = new QVBoxLayout(box);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    boxLayout->addLayout(grid);
    int row = 0;
    for (size_t k = 0; k < fields.size();) {
        const FieldDef& def = table.At(fields[k]);
        if (def.rows > 1) {
            // Consecutive fields with the same row count make one grid.
            std::vector<size_t> columns{fields[k]};
            size_t j = k + 1;
            while (j < fields.size() && table.At(fields[j]).rows == def.rows) columns.push_back(fields[j++]);
            auto* holder = new QVBoxLayout;
            AddGrid(holder, columns);
            grid->addLayout(holder, row++, 0, 1, 3);
            k = j;
            continue;
        }
        const bool multiline = GetFormLayout(table).Placement(fields[k]).multiline;
        AddField(grid, row, fields[k]);
        row += multiline ? 2 : 1;
        ++k;
    }
    outer->addWidget(box);
}

void CGenericFormView::AddField(QGridLayout* grid, int row, size_t index) {
    CFieldForm* form = Form();
    const FieldTable& table = form->GetFieldTable();
    const FieldDef& def = table.At(index);
    const FieldPlacement& place = GetFormLayout(table).Placement(index);
    const bool slip = form->GetKind() == TAXOBJ_SLIP;
    const bool calculated = def.Is(FieldCalc);

    auto* label = new QLabel(LabelText(def, !place.choices.empty()));
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    // A field that is no return line or slip box has nothing in the code
    // column: no empty label stands there.
    const QString codeText = CodeText(def, slip);
    if (!codeText.isEmpty()) grid->addWidget(new QLabel(codeText), row, 1);

    auto* b = new Binding;
    b->index = index;
    b->def = def;
    b->place = place;
    QWidget* editor = nullptr;
    // A line edit writes when its edit finishes; a choice at once.
    auto wireLine = [this, b, calculated](QLineEdit* e) {
        e->setReadOnly(calculated);
        connect(e, &QLineEdit::textEdited, this, [b] { b->dirty = true; });
        connect(e, &QLineEdit::editingFinished, this, [this, b] { CommitBinding(*b, true, nullptr); });
        return e;
    };
    auto chosen = [this, b] {
        b->dirty = true;
        CommitBinding(*b, true, nullptr);
    };
    switch (def.kind) {
        case FieldKind::Amount: {
            auto* e = calculated ? new CFloatField : new CFloatEdit;
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setMaximumWidth(160);
            editor = wireLine(e);
            break;
        }
        case FieldKind::Integer:
            if (IsTickBox(place)) {
                auto* c = new QCheckBox;
                c->setEnabled(!calculated);
                connect(c, &QCheckBox::clicked, this, chosen);
                editor = c;
            } else if (!place.choices.empty() && place.radios && !calculated) {
                auto* w = new QWidget;
                auto* h = new QHBoxLayout(w);
                h->setContentsMargins(0, 0, 0, 0);
                b->radios = new QButtonGroup(w);
                for (const LayoutChoice& c : place.choices) {
                    auto* r = new QRadioButton(QString::fromUtf8(c.text), w);
                    b->radios->addButton(r, c.value);
                    h->addWidget(r);
                }
                h->addStretch(1);
                connect(b->radios, &QButtonGroup::idClicked, this, chosen);
                editor = w;
            } else if (!place.choices.empty()) {
                auto* c = new QComboBox;
                for (const LayoutChoice& choice : place.choices) c->addItem(QString::fromUtf8(choice.text), choice.value);
                c->setEnabled(!calculated);
                connect(c, &QComboBox::activated, this, chosen);
                editor = c;
            } else {
                auto* e = new QLineEdit;
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                e->setMaximumWidth(120);
                editor = wireLine(e);
            }
            break;
        case FieldKind::Text:
            if (place.multiline) {
                auto* e = new QPlainTextEdit;
                e->setMinimumHeight(160);
                e->setReadOnly(calculated);
                connect(e, &QPlainTextEdit::textChanged, this, [b] { b->dirty = true; });
                e->installEventFilter(this);  // writes when it loses the focus
                editor = e;
            } else {
                auto* e = new QLineEdit;
                e->setMinimumWidth(240);  // names and addresses read whole
                editor = wireLine(e);
            }
            break;
        case FieldKind::Date: {
            auto* e = new CDateEdit;
            e->setMaximumWidth(120);
            editor = wireLine(e);
            break;
        }
        case FieldKind::Flag: {
            auto* c = new QCheckBox;
            c->setEnabled(!calculated);
            connect(c, &QCheckBox::clicked, this, chosen);
            editor = c;
            break;
        }
    }
    b->editor = editor;
    editor->setObjectName(QString::fromUtf8(def.name));
    editor->setProperty("pwFieldName", QString::fromUtf8(FieldTitle(def).c_str()));
    editor->setAccessibleName(QString::fromUtf8(FieldTitle(def).c_str()));
    if (calculated) {
        MarkCalculated(editor);
        editor->installEventFilter(this);
        editor->setToolTip(tr("Calculated. Double-click to go to the form that calculates it."));
    }
    if (place.multiline) {
        // Text of several lines takes the whole width under its label.
        grid->addWidget(editor, row + 1, 0, 1, 3);
    } else {
        grid->addWidget(editor, row, 2);
    }
    m_bindings.push_back(b);
}

void CGenericFormView::AddGrid(QVBoxLayout* outer, const std::vector<size_t>& columns) {
    CFieldForm* form = Form();
    const FieldTable& table = form->GetFieldTable();
    auto* g = new Grid;
    g->columns = columns;
    g->rowsAllowed = table.At(columns.front()).rows;
    g->table = new QTableWidget(0, static_cast<int>(columns.size()));
    g->table->setObjectName(QString::fromUtf8(table.At(columns.front()).name) + QStringLiteral("_grid"));
    QStringList headers;
    for (size_t c : columns) headers << ColumnTitle(table.At(c));
    g->table->setHorizontalHeaderLabels(headers);
    // Each column as wide as the longest line of its title (the grid
    // scrolls sideways rather than cutting titles); the last one takes
    // what is left.
    QHeaderView* header = g->table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < headers.size(); ++c) {
        int width = table.At(columns[static_cast<size_t>(c)]).kind == FieldKind::Text ? 200 : 90;
        for (const QString& line : headers[c].split(QLatin1Char('\n'))) width = std::max(width, metrics.horizontalAdvance(line) + 24);
        header->resizeSection(c, width);
    }
    // Room for up to ten rows before the grid scrolls.
    g->table->setMinimumHeight(header->sizeHint().height() + 30 * std::min(g->rowsAllowed, 10) + 24);
    connect(g->table, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem* item) {
        if (g->loading) return;
        CommitCell(*g, item->row(), item->column());
    });
    m_grids.push_back(g);
    outer->addWidget(g->table);
}

QWidget* CGenericFormView::EditorOf(const char* fieldName) {
    EnsureBuilt();
    for (Binding* b : m_bindings)
        if (std::string(b->def.name) == fieldName) return b->editor;
    return nullptr;
}

QTableWidget* CGenericFormView::GridOf(const char* fieldName) {
    EnsureBuilt();
    CFieldForm* form = Form();
    if (!form) return nullptr;
    for (Grid* g : m_grids)
        for (size_t c : g->columns)
            if (std::string(form->GetFieldTable().At(c).name) == fieldName) return g->table;
    return nullptr;
}

bool CGenericFormView::FocusField(const char* fieldName) {
    EnsureBuilt();
    auto* scroll = qobject_cast<QScrollArea*>(m_content);
    QWidget* target = EditorOf(fieldName);
    if (!target) {
        CFieldForm* form = Form();
        for (Grid* g : m_grids) {
            for (size_t c = 0; form && c < g->columns.size(); ++c)
                if (std::string(form->GetFieldTable().At(g->columns[c]).name) == fieldName) {
                    g->table->setCurrentCell(0, static_cast<int>(c));
                    target = g->table;
                }
            if (target) break;
        }
    }
    if (!target) return false;
    if (scroll) scroll->ensureWidgetVisible(target);
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    return true;
}

QStringList CGenericFormView::Headings() {
    EnsureBuilt();
    return m_headings;
}

std::vector<std::string> CGenericFormView::ShownFields() {
    EnsureBuilt();
    std::vector<std::string> out;
    for (Binding* b : m_bindings) out.push_back(b->def.name);
    CFieldForm* form = Form();
    for (Grid* g : m_grids)
        for (size_t c : g->columns) out.push_back(form->GetFieldTable().At(c).name);
    return out;
}

// ---- Loading ---------------------------------------------------------------

void CGenericFormView::LoadBinding(Binding& b, bool force) {
    CFieldForm* form = Form();
    if (!form) return;
    // The editor being typed in keeps its text.
    if (!force && b.dirty) return;
    QWidget* e = b.editor;
    const QSignalBlocker block(e);
    const DWORD id = b.def.id;
    switch (b.def.kind) {
        case FieldKind::Amount: static_cast<CFloatEdit*>(e)->SetValue(form->GetAmount(id)); break;
        case FieldKind::Integer: {
            const int value = static_cast<int>(form->GetInt(id));
            if (b.radios) {
                const QSignalBlocker blockGroup(b.radios);
                b.radios->setExclusive(false);
                for (QAbstractButton* r : b.radios->buttons()) r->setChecked(b.radios->id(r) == value);
                b.radios->setExclusive(true);
            } else if (auto* c = dynamic_cast<QComboBox*>(e)) {
                SetComboValue(c, value);
            } else if (auto* box = dynamic_cast<QCheckBox*>(e)) {
                // A value a tick box cannot hold (a file from another
                // version) shows as its number, half ticked, never hidden.
                const bool other = value != 0 && value != 1;
                box->setTristate(other);
                box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
                box->setText(other ? QString::number(value) : QString());
            } else {
                static_cast<QLineEdit*>(e)->setText(QString::number(value));
            }
            break;
        }
        case FieldKind::Text:
            if (auto* t = dynamic_cast<QPlainTextEdit*>(e)) t->setPlainText(ToQString(form->GetText(id)));
            else static_cast<QLineEdit*>(e)->setText(ToQString(form->GetText(id)));
            break;
        case FieldKind::Date: static_cast<CDateEdit*>(e)->setText(DateShown(form->GetDate(id))); break;
        case FieldKind::Flag: static_cast<QCheckBox*>(e)->setChecked(form->GetFlag(id)); break;
    }
    b.dirty = false;
}

namespace {
QString CellText(CFieldForm& form, const FieldDef& def, int row) {
    switch (def.kind) {
        case FieldKind::Amount: {
            const double v = form.GetAmount(def.id, row);
            return v == 0.0 ? QString() : QString::fromStdString(FormatNumberText(v, 2, true));
        }
        case FieldKind::Integer: {
            const long v = form.GetInt(def.id, row);
            return v == 0 ? QString() : QString::number(v);
        }
        case FieldKind::Text: return ToQString(form.GetText(def.id, row));
        case FieldKind::Date: return DateShown(form.GetDate(def.id, row));
        case FieldKind::Flag: return {};
    }
    return {};
}

bool RowUsed(CFieldForm& form, const FieldTable& table, const std::vector<size_t>& columns, int row) {
    for (size_t c : columns) {
        const FieldDef& def = table.At(c);
        if (def.kind == FieldKind::Flag ? form.GetFlag(def.id, row) : !CellText(form, def, row).isEmpty()) return true;
    }
    return false;
}
}  // namespace

void CGenericFormView::LoadGrid(Grid& g) {
    CFieldForm* form = Form();
    if (!form) return;
    const FieldTable& table = form->GetFieldTable();
    int used = 0;
    for (int r = g.rowsAllowed - 1; r >= 0; --r)
        if (RowUsed(*form, table, g.columns, r)) {
            used = r + 1;
            break;
        }
    const int rows = std::min(used + 1, g.rowsAllowed);
    g.loading = true;
    const QSignalBlocker block(g.table);
    // The cell being edited keeps its text (its editor is open).
    QWidget* focus = QApplication::focusWidget();
    const bool editorOpen = focus && focus != g.table && g.table->viewport()->isAncestorOf(focus);
    const QModelIndex editing = editorOpen ? g.table->currentIndex() : QModelIndex();
    g.table->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(g.columns.size()); ++c) {
            if (editing.isValid() && editing.row() == r && editing.column() == c) continue;
            const FieldDef& def = table.At(g.columns[static_cast<size_t>(c)]);
            QTableWidgetItem* item = g.table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (def.kind == FieldKind::Amount || def.kind == FieldKind::Integer)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
                if (def.kind == FieldKind::Flag) flags |= Qt::ItemIsUserCheckable;
                else if (!def.Is(FieldCalc)) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                g.table->setItem(r, c, item);
            }
            const FieldPlacement& place = GetFormLayout(table).Placement(g.columns[static_cast<size_t>(c)]);
            if (def.kind == FieldKind::Integer && !place.choices.empty()) {
                // A choice in a row: a list in the cell, written when chosen.
                auto* combo = qobject_cast<QComboBox*>(g.table->cellWidget(r, c));
                if (!combo) {
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    combo = new QComboBox;
                    for (const LayoutChoice& choice : place.choices) combo->addItem(QString::fromUtf8(choice.text), choice.value);
                    combo->setEnabled(!def.Is(FieldCalc));
                    combo->setProperty("pwRow", r);
                    connect(combo, &QComboBox::activated, this, [this, &g, combo, c] {
                        CommitChoiceCell(g, combo->property("pwRow").toInt(), c, combo->currentData().toInt());
                    });
                    g.table->setCellWidget(r, c, combo);
                }
                const QSignalBlocker blockCombo(combo);
                SetComboValue(combo, static_cast<int>(form->GetInt(def.id, r)));
                continue;
            }
            if (def.kind == FieldKind::Flag) item->setCheckState(form->GetFlag(def.id, r) ? Qt::Checked : Qt::Unchecked);
            else item->setText(CellText(*form, def, r));
        }
    g.loading = false;
}

bool CGenericFormView::CommitChoiceCell(Grid& g, int row, int column, int value) {
    CFieldForm* form = Form();
    if (!form || g.loading) return true;
    const FieldDef& def = form->GetFieldTable().At(g.columns[static_cast<size_t>(column)]);
    if (def.Is(FieldCalc) || form->GetInt(def.id, row) == value) return true;
    FieldValue v;
    v.integer = value;
    const int rows = g.table->rowCount();
    if (Apply(def, row, v, false) == EditOutcome::Written && row + 1 == rows && g.table->rowCount() == rows) LoadGrid(g);
    return true;
}

void CGenericFormView::EnsureBuilt() {
    if (!GetData() || m_builtFor == GetData()) return;
    Build();
    LoadAll();
}

void CGenericFormView::LoadAll() {
    for (Binding* b : m_bindings) LoadBinding(*b, false);
    for (Grid* g : m_grids) LoadGrid(*g);
}

void CGenericFormView::showEvent(QShowEvent* event) {
    // A tab not shown yet is built when it first shows: opening a form
    // builds only the tab the user sees.
    EnsureBuilt();
    CTaxFormView::showEvent(event);
}

void CGenericFormView::RefreshFromData() {
    if (!GetData()) {
        Clear();
        return;
    }
    if (m_builtFor != GetData()) {
        if (isVisible()) EnsureBuilt();  // else built when it shows
        return;
    }
    LoadAll();
}

// ---- Writing ---------------------------------------------------------------

EditOutcome CGenericFormView::Apply(const FieldDef& def, int row, const FieldValue& value, bool gather) {
    CFieldForm* form = Form();
    if (!form) return EditOutcome::Unchanged;
    if (m_editor)
        return gather ? m_editor->WriteField(*form, def.id, row, value) : m_editor->EditField(*form, def.id, row, value);
    // Shown alone (no open return around it): the value checked and written.
    return WriteFieldValue(*form, def, row, value);
}

namespace {
// Reads `text` as the field's kind into a value; a message naming the
// field when it does not read, or when the value cannot stand in it.
bool ReadText(const FieldDef& def, const QString& typed, FieldValue& out) {
    const std::string title = FieldTitle(def);
    const std::string utf8 = typed.trimmed().toStdString();
    switch (def.kind) {
        case FieldKind::Amount:
            if (!ParseNumberText(utf8, out.amount)) {
                AfxMessageBoxF(kMsgNeedsNumber, MB_OK | MB_ICONEXCLAMATION, title.c_str());
                return false;
            }
            return CheckFieldValue(def, out);
        case FieldKind::Integer: {
            double v = 0.0;
            if (!ParseNumberText(utf8, v) || v != std::floor(v) || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max()) {
                AfxMessageBoxF(kMsgNeedsWholeNumber, MB_OK | MB_ICONEXCLAMATION, title.c_str());
                return false;
            }
            out.integer = static_cast<long>(v);
            return true;
        }
        case FieldKind::Text: {
            std::string bad;
            if (!Utf8ToCp1252Strict(typed.toStdString(), out.text, &bad)) {
                const QString badText = QString::fromStdString(bad);
                const QString code = QStringLiteral("U+%1").arg(badText.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
                AfxMessageBoxF(kMsgBadCharacter, MB_OK | MB_ICONEXCLAMATION, title.c_str(), code.toStdString().c_str());
                return false;
            }
            return CheckFieldValue(def, out);
        }
        case FieldKind::Date:
            if (!ParseDateText(utf8, out.date)) {
                AfxMessageBoxF(kMsgNeedsDate, MB_OK | MB_ICONEXCLAMATION, title.c_str());
                return false;
            }
            return true;
        case FieldKind::Flag: return true;
    }
    return true;
}

}  // namespace

bool CGenericFormView::CommitBinding(Binding& b, bool apply, bool* changed) {
    CFieldForm* form = Form();
    if (!form || b.def.Is(FieldCalc) || !b.dirty) return true;
    if (m_committing) return true;  // the message box of a refused value takes the focus
    m_committing = true;
    FieldValue v;
    bool ok = true;
    QWidget* e = b.editor;
    switch (b.def.kind) {
        case FieldKind::Integer:
            if (b.radios) v.integer = b.radios->checkedId() < 0 ? 0 : b.radios->checkedId();
            else if (auto* c = dynamic_cast<QComboBox*>(e)) v.integer = c->currentData().toInt();
            else if (auto* box = dynamic_cast<QCheckBox*>(e))
                v.integer = box->checkState() == Qt::PartiallyChecked ? form->GetInt(b.def.id) : box->isChecked() ? 1 : 0;
            else ok = ReadText(b.def, static_cast<QLineEdit*>(e)->text(), v);
            break;
        case FieldKind::Flag: v.flag = static_cast<QCheckBox*>(e)->isChecked(); break;
        case FieldKind::Text:
            if (auto* t = dynamic_cast<QPlainTextEdit*>(e)) ok = ReadText(b.def, t->toPlainText(), v);
            else ok = ReadText(b.def, static_cast<QLineEdit*>(e)->text(), v);
            break;
        default: ok = ReadText(b.def, static_cast<QLineEdit*>(e)->text(), v); break;
    }
    m_committing = false;
    if (!ok) {
        // Told once: the box shows the stored value again, so no later
        // command finds the refused text and tells it again.
        LoadBinding(b, true);
        b.dirty = false;
        e->setFocus();
        return false;
    }
    if (!apply) return true;
    // Finished before it goes, so the page the announcement reloads shows
    // this box's value as stored too. A caller that asks what changed
    // gathers the writes and has them recalculated once.
    b.dirty = false;
    const EditOutcome outcome = Apply(b.def, 0, v, changed != nullptr);
    if (outcome == EditOutcome::Refused) {
        LoadBinding(b, true);
        e->setFocus();
        return false;
    }
    if (outcome == EditOutcome::Written && changed) *changed = true;
    return true;
}

bool CGenericFormView::CommitCell(Grid& g, int row, int column) {
    CFieldForm* form = Form();
    if (!form || m_committing) return true;
    const FieldDef& def = form->GetFieldTable().At(g.columns[static_cast<size_t>(column)]);
    QTableWidgetItem* item = g.table->item(row, column);
    if (!item || def.Is(FieldCalc)) return true;
    FieldValue v;
    m_committing = true;
    bool ok = true;
    if (def.kind == FieldKind::Flag) v.flag = item->checkState() == Qt::Checked;
    else ok = ReadText(def, item->text(), v);
    m_committing = false;
    if (!ok) return false;
    const int rows = g.table->rowCount();
    if (Apply(def, row, v, false) == EditOutcome::Written) {
        // A value typed into the blank row opens the next one (the
        // announcement may have reloaded the grid already).
        if (row + 1 == rows && g.table->rowCount() == rows) LoadGrid(g);
    }
    return true;
}

bool CGenericFormView::CommitToData(bool* changed) {
    if (changed) *changed = false;
    // Check every pending edit first; write only when all read.
    for (Binding* b : m_bindings)
        if (!CommitBinding(*b, false, nullptr)) return false;
    bool any = false;
    for (Binding* b : m_bindings) CommitBinding(*b, true, &any);
    if (changed) *changed = any;
    else if (any && m_editor) m_editor->EditsDone(GetData());  // a caller that does not ask: one recalculation
    return true;
}

// ---- Calculated fields -------------------------------------------------------

void CGenericFormView::OnCalculatedDoubleClick(size_t index) {
    CFieldForm* form = Form();
    if (!form) return;
    const FieldPlacement& place = GetFormLayout(form->GetFieldTable()).Placement(index);
    const int target = place.calcForm ? place.calcForm : (form->GetKind() == TAXOBJ_FORM ? form->GetTypeId() : 0);
    if (target > 0) PostRequest(m_requestTarget.data(), kMsgGotoCalculatingForm, static_cast<WPARAM>(target), 0);
}

bool CGenericFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (Binding* b : m_bindings)
            if (b->editor == watched && b->def.Is(FieldCalc)) {
                OnCalculatedDoubleClick(b->index);
                return true;
            }
    }
    if (event->type() == QEvent::FocusOut) {
        for (Binding* b : m_bindings)
            if (b->editor == watched && dynamic_cast<QPlainTextEdit*>(watched)) CommitBinding(*b, true, nullptr);
    }
    return CTaxFormView::eventFilter(watched, event);
}
