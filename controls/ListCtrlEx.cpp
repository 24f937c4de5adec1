#include "controls/ListCtrlEx.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include "controls/QtDraw.h"

int ListWindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListWindowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cols.size());
}

QVariant ListWindowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_list.m_base.GetDisplayText(index.row(), index.column()).ToUtf8());
    case Qt::CheckStateRole:
        if (m_list.m_checkBoxes && index.column() == 0)
            return m_rows[index.row()].checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        return ToQColor(m_list.m_base.CellBackground(index.column()));
    case Qt::TextAlignmentRole: {
        const int fmt = m_cols[index.column()].fmt & 3;
        return int((fmt == LVCFMT_RIGHT ? Qt::AlignRight : fmt == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

Qt::ItemFlags ListWindowModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_list.m_checkBoxes && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ListWindowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !m_list.m_checkBoxes || index.column() != 0)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    QItemSelectionModel* sel = m_list.selectionModel();
    if (sel && sel->isRowSelected(index.row(), {})) {
        for (const QModelIndex& row : sel->selectedRows())
            m_list.SetCheck(row.row(), checked);
    } else {
        m_list.SetCheck(index.row(), checked);
    }
    return true;
}

QVariant ListWindowModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_cols[section].text;
    return {};
}

CListCtrlEx::CListCtrlEx(QWidget* parent, IListParent* listParent) : QTreeView(parent), m_base(*this, listParent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true); // full-row select
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setModel(&m_model);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int phys) { m_base.OnColumnClick(phys); });
    connect(header(), &QHeaderView::sectionMoved, this, [this](int phys, int, int newVisual) {
        if (!m_moving)
            m_base.OnHeaderDragged(phys, newVisual);
    });
    connect(header(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = BuildColumnMenu(this);
        if (!menu)
            return;
        emit columnMenuShown(menu);
        menu->popup(header()->mapToGlobal(at));
    });
}

CListCtrlEx::~CListCtrlEx()
{
    m_base.DeleteAllItems();
}

QMenu* CListCtrlEx::BuildColumnMenu(QWidget* parent)
{
    if (m_base.GetHideableCount() == 0)
        return nullptr;
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int c = 0; c < m_base.GetColumnCount(); ++c) {
        QAction* a = menu->addAction(QString::fromStdString(m_base.GetColumn(c)->text.ToUtf8()));
        a->setCheckable(true);
        a->setChecked(m_base.IsColumnVisible(c));
        a->setEnabled(m_base.IsColumnHideable(c));
        connect(a, &QAction::triggered, this, [this, c] { m_base.OnColumnMenuCommand(c); });
    }
    return menu;
}

int CListCtrlEx::InsertColumn(int phys, const CString& text, int fmt, int width)
{
    if (phys < 0 || phys > m_model.columnCount())
        return -1;
    m_moving = true;
    m_model.beginInsertColumns({}, phys, phys);
    m_model.m_cols.insert(m_model.m_cols.begin() + phys, {QString::fromStdString(text.ToUtf8()), fmt});
    m_model.endInsertColumns();
    m_moving = false;
    if (width > 0)
        header()->resizeSection(phys, width);
    return phys;
}

bool CListCtrlEx::DeleteColumn(int phys)
{
    if (phys < 0 || phys >= m_model.columnCount())
        return false;
    m_moving = true;
    m_model.beginRemoveColumns({}, phys, phys);
    m_model.m_cols.erase(m_model.m_cols.begin() + phys);
    m_model.endRemoveColumns();
    m_moving = false;
    return true;
}

int CListCtrlEx::GetColumnWidth(int phys)
{
    return header()->sectionSize(phys);
}

bool CListCtrlEx::SetColumnWidth(int phys, int width)
{
    if (phys < 0 || phys >= m_model.columnCount())
        return false;
    header()->resizeSection(phys, width);
    return true;
}

bool CListCtrlEx::SetColumnOrderArray(const std::vector<int>& physOrder)
{
    if (static_cast<int>(physOrder.size()) != m_model.columnCount())
        return false;
    m_moving = true;
    for (int pos = 0; pos < static_cast<int>(physOrder.size()); ++pos)
        header()->moveSection(header()->visualIndex(physOrder[pos]), pos);
    m_moving = false;
    return true;
}

void CListCtrlEx::SetHeaderFormat(int phys, int fmt)
{
    if (phys < 0 || phys >= m_model.columnCount())
        return;
    m_model.m_cols[phys].fmt = fmt;
    // The header's own sort indicator shows the sort column.
    if (fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
        header()->setSortIndicatorShown(true);
        header()->setSortIndicator(phys, (fmt & HDF_SORTUP) ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    viewport()->update();
}

int CListCtrlEx::InsertItem(int index, void* record)
{
    index = std::clamp(index, 0, GetItemCount());
    m_model.beginInsertRows({}, index, index);
    m_model.m_rows.insert(m_model.m_rows.begin() + index, {record, false});
    m_model.endInsertRows();
    return index;
}

bool CListCtrlEx::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    m_model.beginRemoveRows({}, index, index);
    m_model.m_rows.erase(m_model.m_rows.begin() + index);
    m_model.endRemoveRows();
    return true;
}

void CListCtrlEx::DeleteAllItems()
{
    m_model.beginResetModel();
    m_model.m_rows.clear();
    m_model.endResetModel();
}

int CListCtrlEx::GetItemCount() const
{
    return static_cast<int>(m_model.m_rows.size());
}

void* CListCtrlEx::GetItemRecord(int index) const
{
    return m_model.m_rows.at(index).record;
}

void CListCtrlEx::SetCheckBoxes(bool on)
{
    m_model.beginResetModel();
    m_checkBoxes = on;
    m_model.endResetModel();
}

bool CListCtrlEx::GetCheck(int item) const
{
    return m_checkBoxes && item >= 0 && item < GetItemCount() && m_model.m_rows[item].checked;
}

bool CListCtrlEx::SetCheck(int item, bool checked)
{
    if (!m_checkBoxes || item < 0 || item >= GetItemCount())
        return false;
    m_model.m_rows[item].checked = checked;
    const QModelIndex i = m_model.index(item, 0);
    emit m_model.dataChanged(i, i, {Qt::CheckStateRole});
    return true;
}

void CListCtrlEx::mousePressEvent(QMouseEvent* e)
{
    // A press on the check box of a selected row toggles the selection's
    // boxes and leaves the selection as it is.
    const QModelIndex at = indexAt(e->position().toPoint());
    if (m_checkBoxes && at.isValid() && at.column() == 0 && e->button() == Qt::LeftButton &&
        selectionModel()->isRowSelected(at.row(), {})) {
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        opt.rect = visualRect(at);
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
        if (box.contains(e->position().toPoint())) {
            m_model.setData(at, GetCheck(at.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            e->accept();
            return;
        }
    }
    QTreeView::mousePressEvent(e);
}

void CListCtrlEx::keyPressEvent(QKeyEvent* e)
{
    // Ctrl with the numeric keypad's plus fits every column to its contents.
    if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::ControlModifier) && (e->modifiers() & Qt::KeypadModifier)) {
        for (int c = 0; c < m_model.columnCount(); ++c)
            resizeColumnToContents(c);
        e->accept();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void CListCtrlEx::SortItems(const std::function<int(void*, void*)>& compare)
{
    emit m_model.layoutAboutToBeChanged();
    std::stable_sort(m_model.m_rows.begin(), m_model.m_rows.end(),
                     [&](const ListWindowModel::Row& a, const ListWindowModel::Row& b) { return compare(a.record, b.record) < 0; });
    emit m_model.layoutChanged();
}

void CListCtrlEx::CellChanged(int item, int phys)
{
    const QModelIndex i = m_model.index(item, phys);
    emit m_model.dataChanged(i, i);
}
