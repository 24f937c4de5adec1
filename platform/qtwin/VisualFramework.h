#pragma once
// The pane framework: a tree of panes (splitters, views, tab windows and
// their pages) identified by numeric ids, built into widgets on a host and
// torn down as a whole or by subtree. The framework owns the nodes; the
// widgets belong to Qt's parent chain and a removed subtree's widgets go
// with deleteLater, so a view may ask for its own removal from inside one
// of its handlers.

#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxFormView;

using ViewFactory = std::function<QWidget*(QWidget* parent)>;

// Runtime classes of views: a class name to the factory that makes one.
void RegisterViewClass(const std::string& className, ViewFactory factory);
bool IsViewClassRegistered(const std::string& className);
// A new view of that class, or null for an unknown name.
QWidget* CreateViewByName(const std::string& className, QWidget* parent);

enum class VisualKind { TopSplitter, Splitter, View, TabWnd, Page };

class TVisualObject {
public:
    // A splitter pane; its children sit side by side (Horizontal) or one
    // above the other (Vertical).
    static std::unique_ptr<TVisualObject> MakeSplitter(DWORD id, Qt::Orientation orientation, bool top = false);
    // A view made by a factory, or by a registered class name.
    static std::unique_ptr<TVisualObject> MakeView(DWORD id, ViewFactory factory, const CString& title = CString());
    static std::unique_ptr<TVisualObject> MakeView(DWORD id, const std::string& className, const CString& title = CString());
    static std::unique_ptr<TVisualObject> MakeTabWnd(DWORD id);
    // A page of a tab window; its one child is the page's view.
    static std::unique_ptr<TVisualObject> MakePage(DWORD id, const CString& title);

    DWORD GetId() const { return m_id; }
    VisualKind GetKind() const { return m_kind; }
    const CString& GetTitle() const { return m_title; }
    TVisualObject* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<TVisualObject>>& GetChildren() const { return m_children; }
    // The pane's widget; null until created.
    QWidget* GetWnd() const { return m_wnd; }
    // For a page: its view's widget.
    QWidget* GetView() const;

private:
    friend class TVisualFramework;
    TVisualObject(DWORD id, VisualKind kind) : m_id(id), m_kind(kind) {}

    DWORD m_id;
    VisualKind m_kind;
    CString m_title;
    Qt::Orientation m_orientation = Qt::Horizontal;
    ViewFactory m_factory;
    TVisualObject* m_parent = nullptr;
    std::vector<std::unique_ptr<TVisualObject>> m_children;
    QPointer<QWidget> m_wnd;
};

// A tab window.
class TTabWnd : public QTabWidget {
public:
    explicit TTabWnd(QWidget* parent = nullptr) : QTabWidget(parent) {}
    int GetTabCount() const { return count(); }
    // The index of the tab showing `wnd`, -1 when none does.
    int GetTabIndex(const QWidget* wnd) const;
    QWidget* GetTabWnd(int index) const { return widget(index); }
    bool SetActiveTab(int index);
};

class TVisualFramework {
public:
    TVisualFramework() = default;
    ~TVisualFramework();
    TVisualFramework(const TVisualFramework&) = delete;
    TVisualFramework& operator=(const TVisualFramework&) = delete;

    // Adds a node under `parent` (null: the root, which must be the first
    // node). Null (node dropped) for a duplicate id or a place the kind
    // does not fit: the root is a splitter, a page goes under a tab window,
    // a view has no children and a page holds one.
    TVisualObject* Add(TVisualObject* parent, std::unique_ptr<TVisualObject> node);
    // Adds and, when the framework's widgets exist, makes the node's
    // widgets at once.
    TVisualObject* AddAndCreate(TVisualObject* parent, std::unique_ptr<TVisualObject> node);
    TVisualObject* Get(DWORD id) const;
    // Removes the node and its subtree; their widgets are deleted later.
    bool RemoveAndDestory(DWORD id);

    // Makes every widget, the root's on `host` (its layout takes it).
    bool Create(QWidget* host);
    bool IsCreated() const { return m_host != nullptr; }
    // Removes every node; the widgets are deleted later.
    void Destroy();
    TVisualObject* GetRoot() const { return m_root.get(); }
    QWidget* GetRootWnd() const { return m_root ? m_root->GetWnd() : nullptr; }

private:
    void CreateNode(TVisualObject* node, QWidget* parentWnd);
    void PlaceNode(TVisualObject* node);
    static TVisualObject* Find(TVisualObject* node, DWORD id);

    std::unique_ptr<TVisualObject> m_root;
    QWidget* m_host = nullptr;
};

// Walks the nodes under a pane (the whole tree by default) depth first,
// each node before its children: under a tab window, a page node comes
// before its view.
class TVisualFrameworkIterator {
public:
    explicit TVisualFrameworkIterator(const TVisualFramework& framework, TVisualObject* under = nullptr);
    TVisualObject* Get() const { return m_index < m_nodes.size() ? m_nodes[m_index] : nullptr; }
    bool End() const { return m_index >= m_nodes.size(); }
    void operator++() { ++m_index; }

private:
    std::vector<TVisualObject*> m_nodes;
    size_t m_index = 0;
};

// A tab window of form views: the tabs of one tax form's page.
class CTabbedForms : public TTabWnd {
public:
    explicit CTabbedForms(QWidget* parent = nullptr) : TTabWnd(parent) {}
    // The view becomes the tab's (owned through Qt).
    int AddForm(CTaxFormView* view, const CString& title);
    CTaxFormView* GetFormView(int index) const;
    // Every tab reloads from the data.
    void RefreshAll();
    // The current tab passes its pending edits into the data.
    bool CommitCurrent();
};
