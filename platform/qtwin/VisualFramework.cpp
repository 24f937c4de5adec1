/*
 * Keeps a registry of view factories by class name, builds pane nodes, checks where each kind may
 * sit in the tree, turns the tree into Qt widgets on a host, and takes subtrees down again. Add
 * only links nodes. Create, once the tree has a root, or AddAndCreate on an already created
 * framework, then runs CreateNode to make each widget under its parent's widget. PlaceNode then
 * puts each widget into its parent's splitter, tab window or page layout. Removal unlinks the
 * nodes at once but leaves the widgets to deleteLater. An iterator walks a subtree, and
 * CTabbedForms reloads and commits form views by tab.
 */
#include "platform/qtwin/VisualFramework.h"

#include <QLayout>
#include <QVBoxLayout>

#include <map>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/TaxFormView.h"

namespace {
std::map<std::string, ViewFactory>& ViewClasses() {
    // A function-local static exists on first use, whatever order other files' static
    // registrations run in.
    static std::map<std::string, ViewFactory> classes;
    return classes;
}

// Pre-order: each node is pushed before its children, in child order.
void CollectUnder(TVisualObject* node, std::vector<TVisualObject*>& out) {
    out.push_back(node);
    for (const auto& child : node->GetChildren()) CollectUnder(child.get(), out);
}
}  // namespace

// Registering a name again replaces its factory.
void RegisterViewClass(const std::string& className, ViewFactory factory) { ViewClasses()[className] = std::move(factory); }

bool IsViewClassRegistered(const std::string& className) { return ViewClasses().count(className) != 0; }

QWidget* CreateViewByName(const std::string& className, QWidget* parent) {
    auto it = ViewClasses().find(className);
    return it == ViewClasses().end() ? nullptr : it->second(parent);
}

std::unique_ptr<TVisualObject> TVisualObject::MakeSplitter(DWORD id, Qt::Orientation orientation, bool top) {
    std::unique_ptr<TVisualObject> node(new TVisualObject(id, top ? VisualKind::TopSplitter : VisualKind::Splitter));
    node->m_orientation = orientation;
    return node;
}

std::unique_ptr<TVisualObject> TVisualObject::MakeView(DWORD id, ViewFactory factory, const CString& title) {
    std::unique_ptr<TVisualObject> node(new TVisualObject(id, VisualKind::View));
    node->m_factory = std::move(factory);
    node->m_title = title;
    return node;
}

std::unique_ptr<TVisualObject> TVisualObject::MakeView(DWORD id, const std::string& className, const CString& title) {
    // The name is looked up when the widget is made, not now, so a class registered after the node
    // exists still works. An unknown name yields a blank QWidget.
    return MakeView(id, [className](QWidget* parent) { return CreateViewByName(className, parent); }, title);
}

std::unique_ptr<TVisualObject> TVisualObject::MakeTabWnd(DWORD id) {
    return std::unique_ptr<TVisualObject>(new TVisualObject(id, VisualKind::TabWnd));
}

std::unique_ptr<TVisualObject> TVisualObject::MakePage(DWORD id, const CString& title) {
    std::unique_ptr<TVisualObject> node(new TVisualObject(id, VisualKind::Page));
    node->m_title = title;
    return node;
}

QWidget* TVisualObject::GetView() const {
    if (m_kind == VisualKind::View) return m_wnd;
    // A page's view is its only child; this is null before creation or when the page is empty.
    return m_kind == VisualKind::Page && !m_children.empty() ? m_children.front()->GetWnd() : nullptr;
}

int TTabWnd::GetTabIndex(const QWidget* wnd) const {
    for (int i = 0; i < count(); ++i)
        if (widget(i) == wnd) return i;
    return -1;
}

bool TTabWnd::SetActiveTab(int index) {
    // An out-of-range index leaves the current tab as it was.
    if (index < 0 || index >= count()) return false;
    setCurrentIndex(index);
    return true;
}

TVisualFramework::~TVisualFramework() { Destroy(); }

// Depth first; Add keeps ids unique, so at most one node matches.
TVisualObject* TVisualFramework::Find(TVisualObject* node, DWORD id) {
    if (!node) return nullptr;
    if (node->m_id == id) return node;
    for (const auto& child : node->m_children)
        if (TVisualObject* found = Find(child.get(), id)) return found;
    return nullptr;
}

TVisualObject* TVisualFramework::Get(DWORD id) const { return Find(m_root.get(), id); }

TVisualObject* TVisualFramework::Add(TVisualObject* parent, std::unique_ptr<TVisualObject> node) {
    // The node is destroyed with its unique_ptr whenever null is returned.
    if (!node || Get(node->m_id)) return nullptr;
    if (!parent) {
        const bool splitter = node->m_kind == VisualKind::TopSplitter || node->m_kind == VisualKind::Splitter;
        // Only one root, and only a splitter; a view offered as root is refused.
        if (m_root || !splitter) return nullptr;
        m_root = std::move(node);
        return m_root.get();
    }
    // The parent must be the very node stored under its id in this tree; a node from another tree
    // with the same id is refused.
    if (Find(m_root.get(), parent->m_id) != parent) return nullptr;
    // For example, a Page under a Splitter and a second child under a Page both return null, and
    // so does any child under a View.
    switch (parent->m_kind) {
        case VisualKind::View: return nullptr;
        case VisualKind::Page:
            if (!parent->m_children.empty() || node->m_kind == VisualKind::Page) return nullptr;
            break;
        case VisualKind::TabWnd:
            if (node->m_kind != VisualKind::Page && node->m_kind != VisualKind::View) return nullptr;
            break;
        default:
            if (node->m_kind == VisualKind::Page || node->m_kind == VisualKind::TopSplitter) return nullptr;
    }
    node->m_parent = parent;
    parent->m_children.push_back(std::move(node));
    return parent->m_children.back().get();
}

TVisualObject* TVisualFramework::AddAndCreate(TVisualObject* parent, std::unique_ptr<TVisualObject> node) {
    TVisualObject* added = Add(parent, std::move(node));
    // Before Create the node is only linked; Create makes its widgets later along with the rest.
    if (added && m_host) {
        CreateNode(added, parent ? parent->m_wnd.data() : m_host);
        PlaceNode(added);
    }
    return added;
}

void TVisualFramework::CreateNode(TVisualObject* node, QWidget* parentWnd) {
    switch (node->m_kind) {
        case VisualKind::TopSplitter:
        case VisualKind::Splitter: {
            auto* splitter = new QSplitter(node->m_orientation, parentWnd);
            // The user cannot drag a pane down to nothing.
            splitter->setChildrenCollapsible(false);
            node->m_wnd = splitter;
            break;
        }
        case VisualKind::TabWnd: node->m_wnd = new TTabWnd(parentWnd); break;
        case VisualKind::Page: {
            auto* page = new QWidget(parentWnd);
            auto* layout = new QVBoxLayout(page);
            // The layout must exist because PlaceNode adds the page's view to it; zero margins let
            // the view fill the page.
            layout->setContentsMargins(0, 0, 0, 0);
            node->m_wnd = page;
            break;
        }
        case VisualKind::View:
            node->m_wnd = node->m_factory ? node->m_factory(parentWnd) : nullptr;
            // A missing factory, or one that returns null, gets a blank widget, so m_wnd is set
            // before setProperty and PlaceNode use it.
            if (!node->m_wnd) node->m_wnd = new QWidget(parentWnd);
            break;
    }
    // Every pane widget carries its node's id under the property pwPaneId.
    node->m_wnd->setProperty("pwPaneId", QVariant::fromValue<uint>(node->m_id));
    // Children are made and placed in insertion order, so splitter panes and tabs keep that order.
    for (const auto& child : node->m_children) {
        CreateNode(child.get(), node->m_wnd);
        PlaceNode(child.get());
    }
}

void TVisualFramework::PlaceNode(TVisualObject* node) {
    TVisualObject* parent = node->m_parent;
    QWidget* wnd = node->m_wnd.data();
    if (!parent) {
        // The root goes into the host's layout only when the host has one; it is shown either way.
        if (m_host && m_host->layout()) m_host->layout()->addWidget(wnd);
        wnd->show();
        return;
    }
    switch (parent->m_kind) {
        case VisualKind::TopSplitter:
        case VisualKind::Splitter: static_cast<QSplitter*>(parent->m_wnd.data())->addWidget(wnd); break;
        case VisualKind::TabWnd: static_cast<TTabWnd*>(parent->m_wnd.data())->addTab(wnd, ToQString(node->m_title)); break;
        case VisualKind::Page: parent->m_wnd->layout()->addWidget(wnd); break;
        case VisualKind::View: break;
    }
}

bool TVisualFramework::Create(QWidget* host) {
    if (!m_root || m_host) return false;
    m_host = host;
    CreateNode(m_root.get(), host);
    PlaceNode(m_root.get());
    return true;
}

bool TVisualFramework::RemoveAndDestory(DWORD id) {
    TVisualObject* node = Get(id);
    if (!node) return false;
    if (QWidget* wnd = node->m_wnd.data()) {
        if (node->m_parent && node->m_parent->m_kind == VisualKind::TabWnd) {
            auto* tabs = static_cast<TTabWnd*>(node->m_parent->m_wnd.data());
            // Taking the tab out now means the tab window stops showing it before the deferred
            // deletion.
            tabs->removeTab(tabs->GetTabIndex(wnd));
        }
        // The removal may come from a handler of a widget in the subtree:
        // hide now, delete once control is back in the event loop.
        wnd->hide();
        wnd->deleteLater();
    }
    if (!node->m_parent) {
        // Removing the root clears the host too, so Create can run again with a new tree.
        m_root.reset();
        m_host = nullptr;
        return true;
    }
    auto& siblings = node->m_parent->m_children;
    // Erasing the owning pointer destroys the node and its whole node subtree at once; only the
    // widgets wait.
    std::erase_if(siblings, [node](const std::unique_ptr<TVisualObject>& c) { return c.get() == node; });
    return true;
}

void TVisualFramework::Destroy() {
    // Going through RemoveAndDestory keeps the root widget's deletion deferred.
    if (m_root) RemoveAndDestory(m_root->m_id);
    m_root.reset();
    m_host = nullptr;
}

TVisualFrameworkIterator::TVisualFrameworkIterator(const TVisualFramework& framework, TVisualObject* under) {
    // The node list is taken once here, so nodes added later are not visited.
    TVisualObject* start = under ? under : framework.GetRoot();
    if (start) CollectUnder(start, m_nodes);
}

int CTabbedForms::AddForm(CTaxFormView* view, const CString& title) { return addTab(view, ToQString(title)); }

// Null for an index with no tab, or a tab that is not a form view.
CTaxFormView* CTabbedForms::GetFormView(int index) const { return dynamic_cast<CTaxFormView*>(widget(index)); }

void CTabbedForms::RefreshAll() {
    // Tabs that are not form views are skipped.
    for (int i = 0; i < count(); ++i)
        if (CTaxFormView* view = GetFormView(i)) view->RefreshFromData();
}

bool CTabbedForms::CommitCurrent() {
    CTaxFormView* view = GetFormView(currentIndex());
    // No current tab (index -1) or a tab that is not a form view counts as success.
    return view ? view->CommitToData() : true;
}
