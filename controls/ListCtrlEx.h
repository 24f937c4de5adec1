#pragma once
// The sortable report list with hideable columns on a QTreeView: the view
// holds only the visible columns (the physical ones); CListBase keeps every
// column and cell. A right-click on the header offers the column menu.

#include <QAbstractTableModel>
#include <QMenu>
#include <QTreeView>

#include "controls/core/ListBase.h"

class CListCtrlEx;

class ListWindowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListWindowModel(CListCtrlEx& list) : m_list(list) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    friend class CListCtrlEx;
    struct Col {
        QString text;
        int fmt;
    };
    CListCtrlEx& m_list;
    std::vector<Col> m_cols;
    struct Row {
        void* record;
        bool checked;
    };
    std::vector<Row> m_rows;
};

class CListCtrlEx : public QTreeView, public IListWindow {
    Q_OBJECT
public:
    explicit CListCtrlEx(QWidget* parent = nullptr, IListParent* listParent = nullptr);
    ~CListCtrlEx() override;

    CListBase& List() { return m_base; }
    // The header's column menu: one row per logical column, checked while
    // shown, greyed when it may not be hidden. Null when no column is hideable.
    QMenu* BuildColumnMenu(QWidget* parent);

    // Check boxes in column 0; a box of a selected row sets every selected
    // row alike and the selection stays.
    void SetCheckBoxes(bool on);
    bool HasCheckBoxes() const { return m_checkBoxes; }
    bool GetCheck(int item) const override;
    bool SetCheck(int item, bool checked);

    // IListWindow
    int InsertColumn(int phys, const CString& text, int fmt, int width) override;
    bool DeleteColumn(int phys) override;
    int GetColumnWidth(int phys) override;
    bool SetColumnWidth(int phys, int width) override;
    bool SetColumnOrderArray(const std::vector<int>& physOrder) override;
    void SetHeaderFormat(int phys, int fmt) override;
    int InsertItem(int index, void* record) override;
    bool DeleteItem(int index) override;
    void DeleteAllItems() override;
    int GetItemCount() const override;
    void* GetItemRecord(int index) const override;
    void SortItems(const std::function<int(void*, void*)>& compare) override;
    void CellChanged(int item, int phys) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

signals:
    void columnMenuShown(QMenu* menu);

private:
    friend class ListWindowModel;
    ListWindowModel m_model{*this};
    CListBase m_base;
    bool m_moving = false;
    bool m_checkBoxes = false;
};
