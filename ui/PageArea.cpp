#include "ui/PageArea.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "mainwnd/FormPageCatalogue.h"
#include "mainwnd/ReturnMembership.h"
#include "platform/forms/FormLayout.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/VisualFramework.h"
#include "ui/GenericFormView.h"

namespace {

// The class name of the generic page of a provincial form or of the
// provincial wizard data (built from the object's own table).
const char* const kProvincialPageClass = "CProvincialFormPage";

// A help page: the file shown read-only, nothing followed outside it.
class CHelpPageView : public QTextBrowser {
public:
    explicit CHelpPageView(QWidget* parent) : QTextBrowser(parent) {
        setOpenExternalLinks(false);
        setOpenLinks(false);
    }
};

// The last page of the object's table as its layout places the fields: a
// provincial page has a tab per page.
int LastPageOf(const CTaxData_Form* data) {
    auto* form = dynamic_cast<const CFieldForm*>(data);
    return form ? GetFormLayout(form->GetFieldTable()).LastPage() : 0;
}

}  // namespace

QColor SpousePageColor() { return QColor(255, 238, 222); }

void RegisterFormPageViews() {
    for (const PageViewDescriptor& d : PageViewDescriptors()) {
        const std::string name = d.className;
        if (IsViewClassRegistered(name)) continue;
        RegisterViewClass(name, [name](QWidget* parent) { return new CGenericFormView(name, parent); });
    }
    if (!IsViewClassRegistered(kProvincialPageClass))
        RegisterViewClass(kProvincialPageClass, [](QWidget* parent) {
            auto* view = new CGenericFormView(kProvincialPageClass, parent);
            view->SetActions({{"Update provincial form", 117, kArgFormType, 0}});
            return view;
        });
}

CPageArea::CPageArea(TVisualFramework& framework, DWORD pagePaneId, int& pageIdCounter, Services services)
    : m_framework(framework), m_pagePaneId(pagePaneId), m_counter(pageIdCounter), m_services(std::move(services)) {
    RegisterFormPageViews();
}

TVisualObject* CPageArea::PagePane() const { return m_framework.Get(m_pagePaneId); }

CTaxDataYear2004* CPageArea::Return() const { return m_services.returnData ? m_services.returnData() : nullptr; }

bool CPageArea::SpouseCurrent() const {
    CTaxDataYear2004* data = Return();
    return data && data->IsSpouseCurrent();
}

QWidget* CPageArea::CurrentPageWnd() const {
    if (m_current.pageId < 0) return nullptr;
    TVisualObject* node = m_framework.Get(static_cast<DWORD>(m_current.pageId));
    return node ? node->GetWnd() : nullptr;
}

TTabWnd* CPageArea::CurrentTabWnd() const { return dynamic_cast<TTabWnd*>(CurrentPageWnd()); }

std::vector<CTaxFormView*> CPageArea::CurrentViews() const {
    std::vector<CTaxFormView*> views;
    QWidget* wnd = CurrentPageWnd();
    if (auto* tabs = dynamic_cast<TTabWnd*>(wnd)) {
        for (int i = 0; i < tabs->GetTabCount(); ++i)
            if (auto* v = dynamic_cast<CTaxFormView*>(tabs->GetTabWnd(i))) views.push_back(v);
    } else if (auto* v = dynamic_cast<CTaxFormView*>(wnd)) {
        views.push_back(v);
    }
    return views;
}

// ---- Building ----------------------------------------------------------------

TVisualObject* CPageArea::CreatePlan(const PagePlan& plan, int base) {
    TVisualObject* pane = PagePane();
    if (!pane || plan.Empty()) return nullptr;
    if (!plan.tabbed)
        return m_framework.AddAndCreate(
            pane, TVisualObject::MakeView(static_cast<DWORD>(base), plan.tabs.front().viewClass, CString(plan.title.c_str())));
    TVisualObject* tabs = m_framework.AddAndCreate(pane, TVisualObject::MakeTabWnd(static_cast<DWORD>(base)));
    if (!tabs) return nullptr;
    for (size_t i = 0; i < plan.tabs.size(); ++i)
        m_framework.AddAndCreate(tabs, TVisualObject::MakeView(static_cast<DWORD>(base + 1 + static_cast<int>(i)),
                                                               plan.tabs[i].viewClass, CString(plan.tabs[i].title.c_str())));
    return tabs;
}

void CPageArea::Bind(TVisualObject* page, const PagePlan& plan, CTaxData_Form* data) {
    const bool spouse = SpouseCurrent();
    CTaxDataYear2004* ret = Return();
    const int province = ret ? ret->GetProvince() : 0;
    auto bind = [&](QWidget* wnd, const PageTab& tab) {
        auto* view = dynamic_cast<CTaxFormView*>(wnd);
        if (!view) return;
        if (auto* generic = dynamic_cast<CGenericFormView*>(view)) {
            generic->SetPages(tab.firstPage, tab.lastPage);
            generic->SetProvince(province);
            generic->SetEditor(m_services.editor ? m_services.editor() : nullptr);
            generic->SetRequestTarget(m_services.requestTarget);
        }
        view->SetData(data);
        if (spouse) view->SetWndColor(SpousePageColor());
    };
    if (auto* tabs = dynamic_cast<TTabWnd*>(page->GetWnd())) {
        for (int i = 0; i < tabs->GetTabCount() && i < static_cast<int>(plan.tabs.size()); ++i)
            bind(tabs->GetTabWnd(i), plan.tabs[static_cast<size_t>(i)]);
    } else {
        bind(page->GetWnd(), plan.tabs.front());
    }
}

PagePlan CPageArea::ProvincialPlan(const CTaxData_Form* data, const std::string& title) const {
    PagePlan plan;
    plan.title = title;
    const int pages = std::max(1, LastPageOf(data));
    plan.tabbed = pages > 1;
    for (int p = 1; p <= pages; ++p)
        plan.tabs.push_back({pages > 1 ? "Page " + std::to_string(p) : title, kProvincialPageClass, 0, 0});
    AssignTabPages(plan.tabs);
    return plan;
}

void CPageArea::OpenHelpPage(int kind) {
    if (m_current.pageId >= 0 && m_current.kind == kind) return;
    CloseCurrentPage();
    const HelpPage* help = FindHelpPage(kind);
    if (!help) return;
    const int id = m_counter++;
    const QString path = ToQString(m_helpFolder) + QStringLiteral("/") + QString::fromUtf8(help->file);
    auto node = TVisualObject::MakeView(
        static_cast<DWORD>(id),
        [path](QWidget* parent) {
            auto* view = new CHelpPageView(parent);
            view->setObjectName(QStringLiteral("helpPage"));
            view->setSearchPaths({QFileInfo(path).absolutePath()});
            if (QFile::exists(path)) view->setSource(QUrl::fromLocalFile(path));
            else view->setPlainText(QObject::tr("The help page %1 is missing.").arg(path));
            return view;
        },
        CString(help->title));
    TVisualObject* pane = PagePane();
    if (!pane || !m_framework.AddAndCreate(pane, std::move(node))) return;
    m_current.Set(id, kind, 0, 0);
}

void CPageArea::OpenStartPage() { OpenHelpPage(PAGE_START); }
void CPageArea::OpenSlipsStartPage() { OpenHelpPage(PAGE_SLIPS_START); }
void CPageArea::OpenWizardStartPage() { OpenHelpPage(PAGE_WIZARD_START); }
void CPageArea::OpenFormsStartPage() { OpenHelpPage(PAGE_FORMS_START); }

void CPageArea::OpenWizardPage(const STRUCT_WIZARD_ITEM& item) {
    if (!item.data) return;
    const int type = item.data->GetTypeId();
    if (m_current.pageId >= 0 && m_current.kind == PAGE_WIZARD && m_current.id1 == type) return;
    CloseCurrentPage();
    const int base = m_counter;
    PagePlan plan;
    if (type == 6) {
        CTaxDataYear2004* ret = Return();
        CMultiProvsTaxMgr* mgr = ret ? ret->GetProvsTaxMgr() : nullptr;
        if (!mgr) return;
        int working = base;
        // Modules make no windows (they answer null); the first loaded
        // module's wizard data gets the generic page of its own table.
        if (mgr->CreateWizardPage(&m_framework, &working, nullptr) != nullptr || !mgr->GetFirstManager()) return;
        const STRUCT_TAXWIZARD_INFO* info = GetTaxWizardInfo(6);
        plan = ProvincialPlan(item.data, info && info->pageTitle ? info->pageTitle : "");
        plan.tabbed = false;
        plan.tabs.resize(1);
        plan.tabs[0].firstPage = plan.tabs[0].lastPage = 0;
    } else {
        plan = WizardPagePlan(type);
    }
    if (plan.Empty()) return;
    m_counter = base + 1;
    TVisualObject* page = CreatePlan(plan, base);
    if (!page) return;
    Bind(page, plan, item.data);
    m_current.Set(base, PAGE_WIZARD, item.wizardType, 0);
}

void CPageArea::OpenSlipPage(const STRUCT_SLIP_ITEM& item) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_SLIP && m_current.id1 == item.slipType && m_current.id2 == item.id) return;
    CloseCurrentPage();
    const int base = m_counter++;  // taken even when no page follows
    if (!item.slip) return;
    const PagePlan plan = SlipPagePlan(item.slip->GetTypeId());
    TVisualObject* page = CreatePlan(plan, base);
    if (!page) return;
    Bind(page, plan, item.slip);
    m_current.Set(base, PAGE_SLIP, item.slipType, item.id);
}

void CPageArea::OpenNotePage(const STRUCT_NOTE_ITEM& item) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_NOTE && m_current.id2 == item.id) return;
    CloseCurrentPage();
    const int base = m_counter++;
    if (!item.note) return;
    const PagePlan plan = NotePagePlan();
    TVisualObject* page = CreatePlan(plan, base);
    if (!page) return;
    Bind(page, plan, item.note);
    m_current.Set(base, PAGE_NOTE, 0, item.id);
}

void CPageArea::OpenResultPage(const STRUCT_FORM_ITEM& item) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_RESULT) return;
    CloseCurrentPage();
    const int base = m_counter;
    m_counter += 3;
    if (!item.form) return;
    const PagePlan plan = ResultPagePlan();
    TVisualObject* page = CreatePlan(plan, base);
    if (!page) return;
    Bind(page, plan, item.form);
    if (auto* tabs = dynamic_cast<TTabWnd*>(page->GetWnd())) tabs->SetActiveTab(0);
    m_current.Set(base, PAGE_RESULT, 0, 0);
}

void CPageArea::OpenFormPage(const STRUCT_FORM_ITEM& item, int tabIndex) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_FORM && m_current.id1 == item.formType && m_current.id2 == item.id) return;
    CloseCurrentPage();
    if (!item.form) return;
    const int type = item.form->GetTypeId();
    if (IsFormWithoutPage(type)) return;
    const int base = m_counter;
    CTaxDataYear2004* ret = Return();
    PagePlan plan = FormPagePlan(type, ret ? ret->GetProvince() : 0);
    if (plan.Empty()) {
        // A provincial form: its module would build the page; modules make
        // no windows, so the form of a loaded province gets the generic
        // page of its own table.
        // Only a province whose module is loaded (asking the host for the
        // page would load it).
        CMultiProvsTaxMgr* mgr = ret ? ret->GetProvsTaxMgr() : nullptr;
        const int province = getFormProv(type);
        if (!mgr || province == 0 || !mgr->GetLoadedManager(province)) return;
        int working = base;
        if (mgr->CreateFormPage(type, &m_framework, &working, nullptr) != nullptr) return;
        const STRUCT_FORMS_INFO* info = GetFormInfo(type);
        plan = ProvincialPlan(item.form, info && info->title ? info->title : "");
    }
    m_counter = base + (plan.tabbed ? static_cast<int>(plan.tabs.size()) + 1 : 1);
    TVisualObject* page = CreatePlan(plan, base);
    if (!page) return;
    Bind(page, plan, item.form);
    if (auto* tabs = dynamic_cast<TTabWnd*>(page->GetWnd())) {
        const int last = tabs->GetTabCount() - 1;
        tabs->SetActiveTab(tabIndex >= last ? last : std::max(tabIndex, 0));
    }
    m_current.Set(base, PAGE_FORM, item.formType, item.id);
}

// ---- Closing, refreshing, committing -------------------------------------------

void CPageArea::CloseCurrentPage() {
    if (m_current.pageId > 0) {
        if (m_framework.Get(static_cast<DWORD>(m_current.pageId))) m_framework.RemoveAndDestory(static_cast<DWORD>(m_current.pageId));
    }
    ForgetPage();
}

void CPageArea::CloseFormPage(int formType, int id) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_FORM && m_current.id1 == formType && m_current.id2 == id) CloseCurrentPage();
}

void CPageArea::CloseSlipPage(int slipType, int id) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_SLIP && m_current.id1 == slipType && m_current.id2 == id) CloseCurrentPage();
}

void CPageArea::CloseNotePage(int noteId) {
    if (m_current.pageId >= 0 && m_current.kind == PAGE_NOTE && m_current.id2 == noteId) CloseCurrentPage();
}

void CPageArea::ReopenCurrentPage() {
    if (m_current.pageId <= 0) return;
    const int kind = m_current.kind;
    if (kind != PAGE_SLIP && kind != PAGE_WIZARD && kind != PAGE_FORM && kind != PAGE_RESULT) return;
    CloseCurrentPage();
    if (m_services.reopenSelectedItem) m_services.reopenSelectedItem();
}

void CPageArea::RefreshAllPages() {
    if (m_current.pageId <= 0) return;
    for (CTaxFormView* view : CurrentViews()) view->RefreshFromData();
}

bool CPageArea::CloseStalePage() {
    CTaxDataYear2004* ret = Return();
    if (!ret || !m_current.IsShown()) return false;
    if (CReturnMembership(*ret).PageObjectExists(m_current)) return false;
    CloseCurrentPage();
    return true;
}

void CPageArea::ListenTo(ReturnEditor* editor) {
    if (editor == m_listening && (!editor || m_subscription.IsActive())) return;
    m_subscription = editor ? editor->Subscribe(*this) : ReturnSubscription();
    m_listening = editor;
}

void CPageArea::OnReturnChanged(const ReturnChange& change) {
    if (!change.Names(ReturnChange::Fields) && !change.Names(ReturnChange::Forms)) return;
    if (CloseStalePage()) return;
    if (change.Names(ReturnChange::Fields)) RefreshAllPages();
}

bool CPageArea::UpdateCurrentFormData() {
    if (m_current.pageId <= 0) return true;
    bool ok = true;
    for (CTaxFormView* view : CurrentViews())
        if (!view->CommitToData()) ok = false;
    return ok;
}
