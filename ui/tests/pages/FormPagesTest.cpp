// The page area and the generic form view: the openers' ids and records,
// every form type and every registered view, edits reaching the data with
// the recalculation request, refreshes that spare the editor being typed
// in, commits of every page kind, refused input, and the pictures.

#include <QApplication>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <set>

#include "mainwnd/FormPageCatalogue.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormLayout.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"
#include "platform/forms/DependantInfo.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/qtwin/Requests.h"
#include "platform/qtwin/VisualFramework.h"
#include "ui/GenericFormView.h"
#include "ui/PageArea.h"

// The main window as the pages see it: records every request.
class RecordingFrame : public QObject {
    Q_OBJECT
public:
    // Binds messages WM_USER+100 through WM_USER+118 to the request signal, passing the offset n
    // rather than the message number, so tests compare against 100, 112, 117 or 118.
    RecordingFrame() {
        for (int n = 100; n <= 118; ++n)
            m_target.GetMessageMap().On(WM_USER + n, [this, n](WPARAM w, LPARAM l) { emit request(n, static_cast<qintptr>(w), static_cast<qintptr>(l)); });
    }
    // The object pages post to; initTestCase stores it in g_pageRequests before any PageHost is
    // built.
    QObject* Target() { return &m_target; }
signals:
    // offset is the request number relative to WM_USER; wParam and lParam are passed on as
    // received.
    void request(int offset, qintptr wParam, qintptr lParam);

private:
    CRequestTarget m_target;
};

namespace {

// Where the pages post their requests: the recording frame's target.
QObject* g_pageRequests = nullptr;

// What the document's editor announced of the pages' edits: the object
// each edit wrote, in order.
struct EditLog : IReturnObserver {
    // Subscribes on construction; the subscription is a member, so the log stops hearing the
    // editor when it is destroyed.
    explicit EditLog(ReturnEditor& editor) : subscription(editor.Subscribe(*this)) {}
    // Keeps only which object was edited, one entry per announcement, so tests compare the vector
    // for both count and target.
    void OnReturnChanged(const ReturnChange& change) override { edited.push_back(change.edited); }
    std::vector<const CTaxData_Form*> edited;
    // Declared after edited, so it is destroyed first and no announcement can reach a vector
    // already gone.
    ReturnSubscription subscription;
};

// A window with the frame's page pane (node 3, a splitter) and a return
// whose editor takes the pages' edits.
struct PageHost {
    CTaxDataYear2004 ret;  // outlives the pages bound to its objects
    // The editor and the log are built from ret and rely on its declaration order.
    ReturnEditor editor{ret};
    EditLog edits{editor};
    QWidget window;
    QLineEdit elsewhere;  // takes the focus away from an editor
    TVisualFramework framework;
    // The next page id; CPageArea takes it and advances it once per page and once per tab, so
    // tests read it to count the ids an opener took. It starts at 10.
    int counter = 10;
    // How often the pages asked for a reopen through the services callback.
    int reopened = 0;
    // Declared last so the page area is torn down before the framework, the editor and the return
    // it uses.
    std::unique_ptr<CPageArea> area;

    explicit PageHost(int province) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&elsewhere);
        window.resize(900, 700);
        // Node 1 is the root splitter; node 3, the vertical splitter under it, is the pane the
        // page area is given.
        TVisualObject* root = framework.Add(nullptr, TVisualObject::MakeSplitter(1, Qt::Horizontal, true));
        framework.Add(root, TVisualObject::MakeSplitter(3, Qt::Vertical));
        framework.Create(&window);
        // Both persons get the province, so provincial forms and the T1's province-specific
        // editors follow the host's argument.
        ret.Taxpayer().SetProvinceValue(province);
        ret.Spouse().SetProvinceValue(province);
        // The services hand the area the return, a reopen hook that only counts, the editor, and
        // the shared request target set by initTestCase.
        area = std::make_unique<CPageArea>(framework, 3, counter,
                                           CPageArea::Services{[this] { return &ret; }, [this] { ++reopened; },
                                                               [this] { return &editor; }, g_pageRequests});
        area->SetHelpFolder(CString(PW_HELP_DIR));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }
    // Inserts a form of the type into the return under a fresh id from the return.
    STRUCT_FORM_ITEM* Form(int type) { return ret.InsertForm(type, ret.NewId(), 0, false); }
};

// Throws std::bad_cast when the object is not a CFieldForm, which fails the test in place of a
// null dereference.
CFieldForm& Fields(CTaxData_Form* f) { return dynamic_cast<CFieldForm&>(*f); }

// Types into a line edit and moves the focus away (the edit finishes).
void TypeAndLeave(QWidget* editor, const QString& text, QWidget* elsewhere) {
    editor->setFocus();
    // Selecting everything first makes the typed text replace what the editor held.
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
    if (auto* t = qobject_cast<QPlainTextEdit*>(editor)) t->selectAll();
    for (const QChar ch : text) {
        // ASCII goes through keyClick; any other character is sent as a key event with text and
        // Key_unknown.
        if (ch.unicode() < 128) QTest::keyClick(editor, ch.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Moving the focus away finishes the edit, which is what makes the view write it.
    elsewhere->setFocus();
    // Delivers the focus change so the write has happened when the function returns.
    QApplication::processEvents();
}

std::unique_ptr<CTaxData_Form> NewObjectFor(const PageViewDescriptor& d) {
    // Form and Result share the form factory; a kind the switch does not list falls through to
    // null, which the caller checks.
    switch (d.kind) {
        case PageViewKind::Form:
        case PageViewKind::Result: return std::unique_ptr<CTaxData_Form>(NewFormObject(d.type));
        case PageViewKind::Slip: return std::unique_ptr<CTaxData_Form>(NewSlipObject(d.type));
        case PageViewKind::Wizard: return std::unique_ptr<CTaxData_Form>(NewWizardDataObject(d.type));
        case PageViewKind::Note: return std::unique_ptr<CTaxData_Form>(NewNoteObject());
    }
    return nullptr;
}

}  // namespace

class FormPagesTest : public QObject {
    Q_OBJECT

    RecordingFrame m_frame;
    ScriptedPromptHandler m_prompt;
    PromptHandler* m_previousPrompt = nullptr;

private slots:
    void initTestCase() {
        // Set before any PageHost is built, since each host passes g_pageRequests to its page area
        // on construction.
        g_pageRequests = m_frame.Target();
        // The handler installed before the suite, restored in cleanupTestCase.
        m_previousPrompt = SetPromptHandler(&m_prompt);
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    }
    void cleanupTestCase() { SetPromptHandler(m_previousPrompt); }

    // Page kinds seen here: 1 the start page, 9 a form, 3 a slip, 5 a note, 10 a result, 7 wizard
    // data.
    void openersTakeFreshIdsAndKeepTheRecord() {
        PageHost host(9);
        CPageArea& area = *host.area;
        // Counter 10 becomes the start page's id, leaving 11.
        area.OpenStartPage();
        QCOMPARE(area.Current().pageId, 10);
        QCOMPARE(area.Current().kind, 1);
        QCOMPARE(host.counter, 11);
        QVERIFY(area.CurrentPageWnd()->findChild<QObject*>() || area.CurrentPageWnd());
        area.OpenStartPage();  // already shown
        QCOMPARE(host.counter, 11);
        area.RefreshAllPages();          // a help page has nothing to reload
        QVERIFY(area.UpdateCurrentFormData());

        STRUCT_FORM_ITEM* t1 = host.Form(1);
        // Tab 99 is past the end, so the sixth tab (index 5) is selected.
        area.OpenFormPage(*t1, 99);  // past the last tab: the last tab
        QCOMPARE(area.Current().pageId, 11);
        QCOMPARE(area.Current().kind, 9);
        QCOMPARE(area.Current().id1, 1);
        QCOMPARE(area.Current().id2, t1->id);
        QCOMPARE(host.counter, 18);  // the page 11, its six tabs 12 to 17
        TTabWnd* tabs = area.CurrentTabWnd();
        QVERIFY(tabs);
        QCOMPARE(tabs->GetTabCount(), 6);
        QCOMPARE(tabs->currentIndex(), 5);
        QVERIFY(host.framework.Get(12) && host.framework.Get(17));
        area.OpenFormPage(*t1, 1);  // already shown: neither page nor tab changes
        QCOMPARE(area.CurrentTabWnd()->currentIndex(), 5);
        QCOMPARE(host.counter, 18);

        // Slip types without a class take an id and show nothing.
        STRUCT_SLIP_ITEM empty{12, 77, 0, nullptr};
        // Takes id 18 and closes the form page, so node 11 leaves the framework while nothing is
        // shown.
        area.OpenSlipPage(empty);
        QCOMPARE(area.Current().pageId, -1);
        QCOMPARE(host.counter, 19);
        QVERIFY(!host.framework.Get(11));

        // The next id, 19, goes to this slip's page.
        STRUCT_SLIP_ITEM* t4 = host.ret.InsertSlip(1, host.ret.NewId());
        area.OpenSlipPage(*t4);
        QCOMPARE(area.Current().pageId, 19);
        QCOMPARE(area.Current().kind, 3);
        QCOMPARE(area.Current().id1, 1);
        // Only the slip with the same type and id closes the page.
        area.CloseSlipPage(1, t4->id + 1);  // another slip: stays
        QCOMPARE(area.Current().pageId, 19);
        area.CloseSlipPage(*t4);
        QCOMPARE(area.Current().pageId, -1);

        STRUCT_NOTE_ITEM* note = host.ret.InsertNote(host.ret.NewId());
        area.OpenNotePage(*note);
        QCOMPARE(area.Current().kind, 5);
        QCOMPARE(area.Current().id2, note->id);

        // A result object owned by the test, not by the return.
        STRUCT_FORM_ITEM summary{93, 500, 0, NewFormObject(93)};
        area.OpenResultPage(summary);
        QCOMPARE(area.Current().kind, 10);
        const int resultId = area.Current().pageId;
        // The page takes resultId and its two tabs the next two ids, leaving the counter three
        // past it.
        QCOMPARE(host.counter, resultId + 3);
        QCOMPARE(area.CurrentTabWnd()->tabText(1), QStringLiteral("Invoice"));
        // A result page asks for a reopen through the hook and closes itself, so the count becomes
        // 1 and no page is current.
        area.ReopenCurrentPage();
        QCOMPARE(host.reopened, 1);
        QCOMPARE(area.Current().pageId, -1);
        // Freed only after the page showing it has closed.
        delete summary.form;

        for (int type = 1; type <= 5; ++type) {
            // Each wizard type 1 to 5 opens as kind 7 with id1 set to the type.
            STRUCT_WIZARD_ITEM* wizard = host.ret.Current().CreateWizardData(type);
            QVERIFY(wizard);
            area.OpenWizardPage(*wizard);
            QCOMPARE(area.Current().kind, 7);
            QCOMPARE(area.Current().id1, type);
        }
        area.OpenNotePage(*note);
        area.ReopenCurrentPage();  // a note page stays as it is
        QCOMPARE(area.Current().kind, 5);
        QCOMPARE(host.reopened, 1);
        area.CloseCurrentPage();
        QCOMPARE(area.Current().pageId, -1);
    }

    // Every form type 1 to 174: a catalogue row opens its tabs, a provincial
    // type opens the generic page when its province's module is loaded,
    // anything else opens nothing; ids only grow.
    void everyFormTypeWalked() {
        // Province 9's module is loaded so that provincial types without a catalogue row can still
        // be built.
        PageHost host(9);
        CPageArea& area = *host.area;
        CMultiProvsTaxMgr* mgr = host.ret.GetProvsTaxMgr();
        QVERIFY(mgr->LoadProvince(9, false));
        int lastId = 0;
        int rows = 0, provincial = 0, none = 0;
        for (int type = 1; type <= 174; ++type) {
            std::unique_ptr<CTaxData_Form> own(NewFormObject(type));
            CTaxData_Form* object = own.get();
            // A type the generic factory does not know but that belongs to province 9 is made by
            // the module instead.
            if (!object && getFormProv(type) == 9) object = mgr->CreateForm(type, false);
            // The record id 1000 + type keeps each opened form distinct.
            STRUCT_FORM_ITEM item{type, 1000 + type, 0, object};
            area.OpenFormPage(item, 0);
            // The catalogue's tabs for the type under province 9; an empty plan means the type has
            // no row.
            const PagePlan plan = FormPagePlan(type, 9);
            // Three outcomes: a row with an object gives a tab per plan entry; a province-9 object
            // without a row gives the generic page; anything else shows nothing.
            if (!plan.Empty() && object) {
                ++rows;
                QCOMPARE(area.Current().kind, 9);
                // Page ids must strictly grow from type to type, so closing a page never hands its
                // id out again.
                QVERIFY2(area.Current().pageId > lastId, qPrintable(QString::number(type)));
                lastId = area.Current().pageId;
                const std::vector<CTaxFormView*> views = area.CurrentViews();
                QCOMPARE(views.size(), plan.tabs.size());
                for (size_t i = 0; i < views.size(); ++i) {
                    QCOMPARE(views[i]->objectName().toStdString(), plan.tabs[i].viewClass);
                    QCOMPARE(views[i]->GetData(), object);
                    // Titles are only compared when the plan is tabbed.
                    if (plan.tabbed) QCOMPARE(area.CurrentTabWnd()->tabText(static_cast<int>(i)).toStdString(), plan.tabs[i].title);
                }
            } else if (object && getFormProv(type) == 9) {
                ++provincial;
                QVERIFY2(area.Current().kind == 9, qPrintable(QString::number(type)));
                QVERIFY(area.Current().pageId > lastId);
                lastId = area.Current().pageId;
                QVERIFY(!area.CurrentViews().empty());
                QCOMPARE(area.CurrentViews().front()->GetData(), object);
            } else {
                ++none;
                QVERIFY2(area.Current().pageId == -1, qPrintable(QString::number(type)));
            }
            // A module-made object goes back to the module, and is deleted here when DeleteForm
            // refuses it; an object from the generic factory is freed by own.
            if (object != own.get() && !mgr->DeleteForm(object, false)) delete object;
            area.CloseCurrentPage();
        }
        // Exactly 71 types have both a catalogue row and an object.
        QCOMPARE(rows, 71);
        QVERIFY(provincial >= 4);  // Ontario's 428, 479, S2, S11 and the rest of its forms
        QVERIFY(none > 0);
    }

    // Modules make no windows: the provincial wizard data and a provincial
    // form get the generic page of their own tables, with the same ids.
    void provincialPagesFromTheObjectsOwnTables() {
        PageHost host(9);
        CPageArea& area = *host.area;
        CTaxData_Form* data = nullptr;
        // A wizard item of type 6 whose data is set in each case below.
        STRUCT_WIZARD_ITEM wizard{6, nullptr};
        {
            // No module loaded: nothing to show.
            CFieldForm stand(TAXOBJ_WIZARD, 6, Fields(host.Form(1)->form).GetFieldTable());
            wizard.data = &stand;
            area.OpenWizardPage(wizard);
            QCOMPARE(area.Current().pageId, -1);
        }
        CMultiProvsTaxMgr* mgr = host.ret.GetProvsTaxMgr();
        QVERIFY(mgr->LoadProvince(9, false));
        data = mgr->CreateWizardData();
        QVERIFY(data);
        wizard.data = data;
        // The wizard's generic page takes exactly one id, since it has no tabs.
        const int base = host.counter;
        area.OpenWizardPage(wizard);
        QCOMPARE(area.Current().pageId, base);
        QCOMPARE(area.Current().kind, 7);
        QCOMPARE(area.Current().id1, 6);
        QCOMPARE(host.counter, base + 1);
        QCOMPARE(area.CurrentViews().size(), size_t(1));
        QCOMPARE(area.CurrentViews()[0]->GetData(), data);

        // Ontario's tax form (type 24): a tab per page of its table, or one view.
        CTaxData_Form* on428 = mgr->CreateForm(24, false);
        QVERIFY(on428);
        STRUCT_FORM_ITEM item{24, 3000, 0, on428};
        const int formBase = host.counter;
        area.OpenFormPage(item, 0);
        QCOMPARE(area.Current().pageId, formBase);
        QCOMPARE(area.Current().kind, 9);
        const size_t views = area.CurrentViews().size();
        QVERIFY(views >= 1);
        // A single view takes one id; a tabbed page takes one for itself and one per tab, so three
        // views move the counter from formBase to formBase + 4.
        QCOMPARE(host.counter, formBase + (views > 1 ? static_cast<int>(views) + 1 : 1));
        auto* view = dynamic_cast<CGenericFormView*>(area.CurrentViews()[0]);
        QVERIFY(view && !view->ShownFields().empty());
        QPushButton* update = nullptr;
        for (QPushButton* b : view->findChildren<QPushButton*>())
            if (b->property("pwRequest").toInt() == 117) update = b;
        QVERIFY(update);
        QSignalSpy spy(&m_frame, &RecordingFrame::request);
        QTest::mouseClick(update, Qt::LeftButton);
        // Waits on the event loop until the recording frame has emitted the request.
        QTRY_COMPARE(spy.count(), 1);
        // The request carries the form's type, 24, as its wParam.
        QCOMPARE(spy.last().at(1).value<qintptr>(), qintptr(24));
        area.CloseCurrentPage();
        // Pending events run before the form object is released.
        QApplication::processEvents();
        if (!mgr->DeleteForm(on428, false)) delete on428;
        // A form of a province whose module is not loaded: nothing.
        std::unique_ptr<CTaxData_Form> bc(new CFieldForm(TAXOBJ_FORM, 41, Fields(host.Form(1)->form).GetFieldTable()));
        STRUCT_FORM_ITEM bcItem{41, 3001, 0, bc.get()};
        area.OpenFormPage(bcItem, 0);
        QCOMPARE(area.Current().pageId, -1);
    }

    // Every province's forms and the provincial wizard data: each field its
    // layout puts on a page shows on one tab of the form's page.
    void everyProvincialFieldShowsOnOneTab() {
        // Each province gets its own host and loads its own module.
        for (int province = 1; province <= 13; ++province) {
            PageHost host(province);
            CPageArea& area = *host.area;
            CMultiProvsTaxMgr* mgr = host.ret.GetProvsTaxMgr();
            QVERIFY2(mgr->LoadProvince(province, false), qPrintable(QString::number(province)));
            // Collects the names shown by every tab's generic view; a name already in the set
            // fails the insert, so a field shown on two tabs is caught.
            auto check = [&](CTaxData_Form* object, const QString& what) {
                QVERIFY2(area.Current().pageId > 0, qPrintable(what));
                std::set<std::string> shown;
                for (CTaxFormView* view : area.CurrentViews()) {
                    auto* generic = dynamic_cast<CGenericFormView*>(view);
                    QVERIFY(generic);
                    for (const std::string& name : generic->ShownFields()) QVERIFY2(shown.insert(name).second, name.c_str());
                }
                const FieldTable& table = Fields(object).GetFieldTable();
                const FormLayout& layout = GetFormLayout(table);
                // A province-only field (Manitoba's family tax benefit) shows on its province's page alone.
                const int own = getFormProv(static_cast<int>(object->GetTypeId()));
                for (size_t i = 0; i < table.Count(); ++i)
                    if (layout.Placement(i).page > 0)
                        QVERIFY2(shown.count(table.At(i).name) == size_t(layout.ShowsFor(i, province, own)),
                                 qPrintable(what + ": " + table.At(i).name));
                if (object->GetTypeId() == 86)
                    for (const char* name : {"FamilyTaxBenefit", "InfirmDependants", "DependantClaims", "CaregiverAmount"})
                        QVERIFY2(shown.count(name) == 1, name);
                if (object->GetTypeId() == 24)
                    for (const char* name : {"FamilyTaxBenefit", "InfirmDependants", "DependantClaims", "CaregiverAmount"})
                        QVERIFY2(shown.count(name) == 0, name);
            };
            // The tax form's Part C (its third page), grabbed for review.
            auto grabNetTax = [&](STRUCT_FORM_ITEM& item, const QString& name) {
                area.CloseCurrentPage();
                area.OpenFormPage(item, 2);
                host.window.resize(900, 1000);
                QApplication::processEvents();
                return GrabPng(area.CurrentPageWnd(), name);
            };
            int forms = 0;
            for (int type = 1; type <= 176; ++type) {
                // Types with a catalogue row were covered by everyFormTypeWalked; only the
                // province's own generic pages are checked here.
                if (getFormProv(type) != province || HasFormPageRow(type)) continue;
                CTaxData_Form* object = mgr->CreateForm(type, false);
                // Types the module cannot create are skipped.
                if (!object) continue;
                STRUCT_FORM_ITEM item{type, 4000 + type, 0, object};
                area.OpenFormPage(item, 0);
                check(object, QStringLiteral("province %1 form %2").arg(province).arg(type));
                if (type == 62) {  // NL428 Part C: the political credit and the deficit reduction levy
                    auto& nl428 = Fields(object);
                    nl428.SetAmount(Prov428F::BasicTax, 5382.03);
                    nl428.SetAmount(Prov428F::PoliticalContributions, 700);
                    nl428.SetAmount(Prov428F::PoliticalContributionCredit, 350);
                    nl428.SetAmount(Prov428F::DeficitReductionLevy, 200);
                    nl428.SetLineAmount(42800, 5232.03);
                    QVERIFY(grabNetTax(item, QStringLiteral("provincial_nl428_net_tax")));
                }
                if (type == 78) {  // PE428 Part C: the family's reduction, the part the spouse left unused
                    auto& pe428 = Fields(object);
                    pe428.SetAmount(Prov428F::BasicTax, 128.71);
                    pe428.SetFlag(Prov428F::SpouseClaimsReduction, true);
                    pe428.SetAmount(Prov428F::SpouseUnusedReduction, 0.01);
                    pe428.SetLineAmount(42800, 128.70);
                    QVERIFY(grabNetTax(item, QStringLiteral("provincial_pe428_family_reduction")));
                }
                if (type == 86) {  // MB428 Part B: the dependants' worksheet amounts and the caregiver answers
                    auto& mb428 = Fields(object);
                    // Two dependant-claim rows, 0 and 1, each with its own answer.
                    mb428.SetInt(Prov428F::DependantClaims, DEPCLAIM_HERE_LIVED_WITH, 0);
                    mb428.SetInt(Prov428F::DependantClaims, DEPCLAIM_NOT_HERE, 1);
                    mb428.SetLineAmount(58200, 2720.00);
                    mb428.SetLineAmount(58400, 2917.00);
                    area.CloseCurrentPage();
                    // Reopened on tab 1 so the credits view, index 1, is built from these values.
                    area.OpenFormPage(item, 1);
                    host.window.resize(900, 1000);
                    QApplication::processEvents();
                    auto* credits = dynamic_cast<CGenericFormView*>(area.CurrentViews()[1]);
                    QVERIFY(credits && credits->EditorOf("InfirmDependants") && credits->EditorOf("CaregiverAmount"));
                    QVERIFY(GrabPng(area.CurrentPageWnd(), QStringLiteral("provincial_mb428_dependants")));
                }
                if (type == 75) {  // NU479: the cost of living and political contribution credits
                    host.window.resize(900, 1000);
                    QApplication::processEvents();
                    QVERIFY(GrabPng(area.CurrentPageWnd(), QStringLiteral("provincial_nu479")));
                }
                ++forms;
                area.CloseCurrentPage();
                QApplication::processEvents();
                if (!mgr->DeleteForm(object, false)) delete object;
            }
            // Province 11 is the only one excused from having at least three generic forms.
            if (province != 11) QVERIFY2(forms >= 3, qPrintable(QString::number(province)));
            // Wizard data is checked only for provinces whose module creates it.
            STRUCT_WIZARD_ITEM wizard{6, mgr->CreateWizardData()};
            if (wizard.data) {
                area.OpenWizardPage(wizard);
                check(wizard.data, QStringLiteral("province %1 wizard").arg(province));
            }
            if (province == 9) {
                // The tax form by its parts: the credits on the second tab.
                CTaxData_Form* on428 = mgr->CreateForm(24, false);
                STRUCT_FORM_ITEM item{24, 5000, 0, on428};
                area.OpenFormPage(item, 1);
                // This form's page has three tabs, and the credits view sits on the second.
                QCOMPARE(area.CurrentTabWnd()->GetTabCount(), 3);
                auto* credits = dynamic_cast<CGenericFormView*>(area.CurrentViews()[1]);
                QVERIFY(credits->EditorOf("BasicPersonal") && !credits->EditorOf("ProvincialTax"));
                QCOMPARE(credits->Headings().value(0), QStringLiteral("Part B - Non-refundable tax credits"));
                host.window.resize(900, 1000);
                QApplication::processEvents();
                QVERIFY(GrabPng(area.CurrentPageWnd(), QStringLiteral("provincial_on428_credits")));
                area.CloseCurrentPage();
                QApplication::processEvents();
                if (!mgr->DeleteForm(on428, false)) delete on428;
                // A value typed on a provincial page reaches the form through
                // the editor like any other page's.
                CTaxData_Form* tuition = mgr->CreateForm(27, false);
                STRUCT_FORM_ITEM tuitionItem{27, 5001, 0, tuition};
                area.OpenFormPage(tuitionItem, 0);
                auto* view = dynamic_cast<CGenericFormView*>(area.CurrentViews()[0]);
                // Cleared so the log holds only the edit typed below.
                host.edits.edited.clear();
                TypeAndLeave(view->EditorOf("CarriedForward"), QStringLiteral("1500"), &host.elsewhere);
                QCOMPARE(Fields(tuition).GetAmount(ProvTuitionF::CarriedForward), 1500.0);
                // The provincial form's edit is announced once, through the same editor as any
                // other page.
                QCOMPARE(host.edits.edited, std::vector<const CTaxData_Form*>{tuition});
                area.CloseCurrentPage();
                QApplication::processEvents();
                if (!mgr->DeleteForm(tuition, false)) delete tuition;
            }
        }
    }

    // Tabs whose amounts are entered elsewhere say so; a choice shows by
    // name, without the stored values the label lists.
    void pageNotesAndChoiceLabels() {
        PageHost host(9);
        STRUCT_FORM_ITEM* business = host.Form(125);
        // Form 125 opens on tab 3, whose view shows no fields of its own but only a note.
        host.area->OpenFormPage(*business, 3);
        const std::vector<CTaxFormView*> views = host.area->CurrentViews();
        auto* cca = dynamic_cast<CGenericFormView*>(views[3]);
        QVERIFY(cca->ShownFields().empty());
        // Here the note for tab index 3 is named pageNote_4, and the note named pageNote_6 must
        // not appear on this tab.
        auto* note = cca->findChild<QLabel*>(QStringLiteral("pageNote_4"));
        QVERIFY(note);
        QVERIFY(note->text().contains(QStringLiteral("total business expenses")));
        QVERIFY(!cca->findChild<QLabel*>(QStringLiteral("pageNote_6")));  // the vehicle tab's note stays there
        auto* misc = dynamic_cast<CGenericFormView*>(views[2]);
        // The third tab holds the partners grid and two section headings.
        QVERIFY(misc->GridOf("PartnerLastName"));
        QCOMPARE(misc->Headings(), (QStringList{QStringLiteral("Partners"), QStringLiteral("Internet business activities")}));
        // The partners tab is selected before the page is grabbed.
        host.area->CurrentTabWnd()->SetActiveTab(2);
        QApplication::processEvents();
        QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("t2125_partners")));

        STRUCT_FORM_ITEM* t1 = host.Form(1);
        host.area->OpenFormPage(*t1, 0);
        auto* id = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[0]);
        QStringList labels;
        for (QLabel* l : id->findChildren<QLabel*>()) labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("Has your name changed since your last return?")));
        QVERIFY(labels.contains(QStringLiteral("Did you own or hold specified foreign property costing more than $100,000 in 2019?")));
        // A province not chosen yet shows an empty list, not a number.
        auto* province = qobject_cast<QComboBox*>(id->EditorOf("Province"));
        QVERIFY(province);
        // A T1 with no province stored shows no item rather than a number.
        QCOMPARE(province->currentIndex(), -1);
        // A stored value the list does not name stays visible as it is.
        Fields(t1->form).SetInt(T1F::MaritalStatus, 7);
        host.area->RefreshAllPages();
        QCOMPARE(qobject_cast<QComboBox*>(id->EditorOf("MaritalStatus"))->currentText(), QStringLiteral("7"));
    }

    // A box the slip ticks is a check box: a click stores 1 and asks for the
    // calculation, another 0; a stored value it cannot hold shows as its
    // number and stays until the preparer clicks.
    void tickBoxesAreCheckBoxes() {
        PageHost host(9);
        // A T4 slip under a fresh id from the return.
        STRUCT_SLIP_ITEM* t4 = host.ret.InsertSlip(kSlipT4, host.ret.NewId());
        host.area->OpenSlipPage(*t4);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[0]);
        QVERIFY(view);
        CFieldForm& slip = Fields(t4->slip);
        // The field's id is found through its name in the slip's table.
        const DWORD exempt = slip.GetFieldTable().At(static_cast<size_t>(slip.GetFieldTable().IndexOfName("CPPExempt"))).id;
        auto* box = qobject_cast<QCheckBox*>(view->EditorOf("CPPExempt"));
        QVERIFY(box);
        QVERIFY(qobject_cast<QComboBox*>(view->EditorOf("ProvinceOfEmployment")));  // a province is still named
        // Five pixels from the left, halfway down: the click lands on the box's left edge rather
        // than on its text.
        const QPoint tick(5, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, tick);
        // The first click stores 1 and announces a single edit of the slip.
        QCOMPARE(slip.GetInt(exempt), 1L);
        QCOMPARE(host.edits.edited, std::vector<const CTaxData_Form*>{t4->slip});
        QTest::mouseClick(box, Qt::LeftButton, {}, tick);
        QCOMPARE(slip.GetInt(exempt), 0L);
        // A value a check box cannot hold, written outside the page.
        slip.SetInt(exempt, 2);
        host.area->RefreshAllPages();
        // After the refresh the box is partly checked and carries "2" as its text.
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        QCOMPARE(box->text(), QStringLiteral("2"));
        // Starts true so the assertion below shows the commit reset it.
        bool changed = true;
        // Committing with the box untouched reports no change and leaves 2 stored.
        QVERIFY(view->CommitToData(&changed));
        QVERIFY(!changed);
        QCOMPARE(slip.GetInt(exempt), 2L);
        // A click on the partly checked box stores 1, and the next refresh shows it checked with
        // no text.
        QTest::mouseClick(box, Qt::LeftButton, {}, tick);
        QCOMPARE(slip.GetInt(exempt), 1L);
        host.area->RefreshAllPages();
        QCOMPARE(box->checkState(), Qt::Checked);
        QVERIFY(box->text().isEmpty());
    }

    // A choice in a grid row is a list in the cell: choosing writes that row
    // and opens the next one.
    void gridRowsTakeChoices() {
        PageHost host(9);
        // Wizard data of type 3 carries the dependants grid.
        STRUCT_WIZARD_ITEM* wizard = host.ret.Current().CreateWizardData(3);
        host.area->OpenWizardPage(*wizard);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[0]);
        QTableWidget* grid = view->GridOf("Relationship");
        QVERIFY(grid);
        // An empty grid starts with one blank row.
        QCOMPARE(grid->rowCount(), 1);
        int column = -1;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text().startsWith(QStringLiteral("Relationship"))) column = c;
        QVERIFY(column >= 0);
        auto* combo = qobject_cast<QComboBox*>(grid->cellWidget(0, column));
        QVERIFY(combo);
        const int daughter = combo->findText(QStringLiteral("Daughter"));
        combo->setCurrentIndex(daughter);
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        emit combo->activated(daughter);
        QCOMPARE(Fields(wizard->data).GetInt(WizDependant::Relationship, 0), long(DEPREL_DAUGHTER));
        // Writing row 0 opens row 1.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(host.edits.edited, std::vector<const CTaxData_Form*>{wizard->data});
        // The calculation's refresh keeps the choice.
        host.area->RefreshAllPages();
        QCOMPARE(qobject_cast<QComboBox*>(grid->cellWidget(0, column))->currentText(), QStringLiteral("Daughter"));
        Fields(wizard->data).SetText(WizDependant::FirstName, CString("Amelie"), 0);
        host.area->RefreshAllPages();
        QApplication::processEvents();
        QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("wizard_dependants")));
    }

    void theT1FollowsTheProvince() {
        // The provinces include 14, 15 and 16; ElectionsConsent must show only below 14.
        for (int province : {1, 2, 5, 7, 11, 13, 14, 15, 16}) {
            PageHost host(province);
            STRUCT_FORM_ITEM* t1 = host.Form(1);
            host.area->OpenFormPage(*t1, 0);
            const PagePlan plan = FormPagePlan(1, province);
            const std::vector<CTaxFormView*> views = host.area->CurrentViews();
            QCOMPARE(views.size(), size_t(6));
            for (size_t i = 0; i < 6; ++i) QCOMPARE(views[i]->objectName().toStdString(), plan.tabs[i].viewClass);
            auto* id = dynamic_cast<CGenericFormView*>(views[0]);
            QVERIFY(id);
            // Each province-specific editor exists only for its own province, 2 for
            // LandResidenceBC and 7 for TlichoNT.
            QCOMPARE(id->EditorOf("LandResidenceBC") != nullptr, province == 2);
            QCOMPARE(id->EditorOf("TlichoNT") != nullptr, province == 7);
            QCOMPARE(id->EditorOf("ElectionsConsent") != nullptr, province < 14);
            if (province == 2) {
                host.window.resize(900, 1500);
                QApplication::processEvents();
                QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("t1_identification_bc")));
            }
            if (province == 1) {
                host.area->CurrentTabWnd()->SetActiveTab(1);
                QApplication::processEvents();
                QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("t1_total_income")));
            }
        }
    }

    // Every registered view: a fresh object, a value typed into an editor
    // of each kind reaches the data and asks for a recalculation.
    void everyRegisteredViewTakesTypedValues() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // A child of window, so it goes when the window does.
        auto* elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // The views must be registered before CreateViewByName can find them.
        RegisterFormPageViews();
        CTaxDataYear2004 scratch;
        // A scratch return with its own editor and log, independent of any PageHost.
        ReturnEditor editor(scratch);
        EditLog edits(editor);
        // For every descriptor a fresh object and a view by class name are made, and one value is
        // typed for each field kind the view shows.
        for (const PageViewDescriptor& d : PageViewDescriptors()) {
            QVERIFY2(IsViewClassRegistered(d.className), d.className);
            std::unique_ptr<CTaxData_Form> object = NewObjectFor(d);
            QVERIFY2(object, d.className);
            auto* view = dynamic_cast<CGenericFormView*>(CreateViewByName(d.className, &window));
            QVERIFY(view);
            layout->addWidget(view);
            view->show();
            // A positive variant is used as the province; kVariantNonResident gives 14; any other
            // gives 9.
            view->SetProvince(d.variant > 0 ? d.variant : d.variant == kVariantNonResident ? 14 : 9);
            view->SetEditor(&editor);
            view->SetData(object.get());
            CFieldForm& form = Fields(object.get());
            const FieldTable& table = form.GetFieldTable();
            std::set<FieldKind> typed;
            for (const std::string& name : view->ShownFields()) {
                const FieldDef& def = table.At(static_cast<size_t>(table.IndexOfName(name)));
                QWidget* editor = view->EditorOf(name.c_str());
                // Skips fields with no editor, calculated and SIN fields, and any kind already
                // typed in this view, so at most one field per kind is tried.
                if (!editor || def.Is(FieldCalc) || def.Is(FieldSin) || typed.count(def.kind)) continue;
                edits.edited.clear();
                bool checked = true;
                if (def.kind == FieldKind::Amount) {
                    TypeAndLeave(editor, QStringLiteral("1234.5"), elsewhere);
                    checked = form.GetAmount(def.id) == 1234.5;
                } else if (def.kind == FieldKind::Integer) {
                    if (auto* c = qobject_cast<QComboBox*>(editor)) {
                        // The last item of the list is chosen.
                        const int index = c->count() - 1;
                        c->setCurrentIndex(index);
                        emit c->activated(index);
                        checked = form.GetInt(def.id) == c->itemData(index).toInt();
                        // When that item stands for 0 nothing changes, so the next field of this
                        // kind is tried instead.
                        if (c->itemData(index).toInt() == 0) continue;  // no change, nothing to post
                    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
                        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                        checked = box->isChecked() && form.GetInt(def.id) == 1;
                    } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
                        TypeAndLeave(e, QStringLiteral("7"), elsewhere);
                        checked = form.GetInt(def.id) == 7;
                    } else {
                        // An integer field with no list, box or line edit is taken as a group of
                        // radio buttons; the last one is clicked.
                        const QList<QRadioButton*> radios = editor->findChildren<QRadioButton*>();
                        QVERIFY(!radios.isEmpty());
                        QTest::mouseClick(radios.back(), Qt::LeftButton);
                        checked = radios.back()->isChecked() && form.GetInt(def.id) != 0;
                    }
                } else if (def.kind == FieldKind::Text) {
                    TypeAndLeave(editor, QStringLiteral("Maple Leaf"), elsewhere);
                    checked = form.GetText(def.id) == CString("Maple Leaf");
                } else if (def.kind == FieldKind::Date) {
                    TypeAndLeave(editor, QStringLiteral("2019-06-30"), elsewhere);
                    checked = form.GetDate(def.id).GetYear() == 2019 && form.GetDate(def.id).GetMonth() == 6;
                } else if (def.kind == FieldKind::Flag) {
                    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(5, editor->height() / 2));
                    checked = form.GetFlag(def.id);
                }
                QVERIFY2(checked, qPrintable(QString::fromUtf8(d.className) + " " + QString::fromStdString(name)));
                // Each accepted value must be announced exactly once, for this view's object.
                QVERIFY2(edits.edited.size() == 1 && edits.edited[0] == object.get(),
                         qPrintable(QString::fromUtf8(d.className) + " " + QString::fromStdString(name)));
                typed.insert(def.kind);
            }
            // The view is deleted before the loop iteration releases the object it shows.
            view->RefreshFromData();
            delete view;
        }
        // No value typed in any view may raise a prompt.
        QVERIFY(m_prompt.GetShownIds().empty());
    }

    void unchangedValuesWriteNothingAndRecalculateNothing() {
        PageHost host(9);
        STRUCT_FORM_ITEM* t1 = host.Form(1);
        host.area->OpenFormPage(*t1, 1);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[1]);
        // The first value writes the field and is announced once.
        TypeAndLeave(view->EditorOf("OtherEmploymentIncome"), QStringLiteral("250"), &host.elsewhere);
        QCOMPARE(host.edits.edited.size(), size_t(1));
        // "250.00" is the same amount, so nothing is written or announced and the recalculation
        // count stays 1.
        TypeAndLeave(view->EditorOf("OtherEmploymentIncome"), QStringLiteral("250.00"), &host.elsewhere);
        // Gives any request that was posted time to arrive before the counts are checked.
        QTest::qWait(20);
        QCOMPARE(host.edits.edited.size(), size_t(1));
        QCOMPARE(host.editor.RecalculationCount(), 1u);
        QCOMPARE(Fields(t1->form).GetAmount(10400), 250.0);
    }

    void refreshKeepsTheEditorBeingTypedIn() {
        PageHost host(9);
        STRUCT_FORM_ITEM* t1 = host.Form(1);
        host.area->OpenFormPage(*t1, 1);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[1]);
        auto* typing = qobject_cast<QLineEdit*>(view->EditorOf("OtherEmploymentIncome"));
        auto* other = qobject_cast<QLineEdit*>(view->EditorOf("UCCB"));
        typing->setFocus();
        typing->selectAll();
        // Keys go in while the editor keeps the focus, so the edit is still unfinished.
        QTest::keyClicks(typing, QStringLiteral("98"));
        // The calculation changes the data meanwhile.
        Fields(t1->form).SetAmount(10400, 5.0);
        Fields(t1->form).SetAmount(11700, 42.0);
        host.area->RefreshAllPages();
        // The refresh leaves the focused editor's "98" alone but shows the other field's new value
        // as "42.00".
        QCOMPARE(typing->text(), QStringLiteral("98"));
        QCOMPARE(other->text(), QStringLiteral("42.00"));
        host.elsewhere.setFocus();
        QApplication::processEvents();
        // Leaving the editor writes 98 over the 5.0 the data was given meanwhile.
        QCOMPARE(Fields(t1->form).GetAmount(10400), 98.0);
        host.area->RefreshAllPages();
        // Once no longer being typed in, the editor takes the stored value in the formatted form
        // "98.00".
        QCOMPARE(typing->text(), QStringLiteral("98.00"));
    }

    // A value typed but not finished is written by the commit of the page,
    // whatever the page's kind.
    void commitWritesThePendingEditOfEveryPageKind() {
        PageHost host(9);
        CPageArea& area = *host.area;
        // Types without moving the focus, so the value stays pending until the page is committed.
        auto typeOnly = [](QWidget* editor, const QString& text) {
            editor->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
            QTest::keyClicks(editor, text);
        };
        STRUCT_SLIP_ITEM* t4 = host.ret.InsertSlip(1, host.ret.NewId());
        area.OpenSlipPage(*t4);
        typeOnly(dynamic_cast<CGenericFormView*>(area.CurrentViews()[0])->EditorOf("EmploymentIncome"), "52000");
        QVERIFY(area.UpdateCurrentFormData());
        // The slip's amount 52000 lands in field 14.
        QCOMPARE(Fields(t4->slip).GetAmount(14), 52000.0);
        // The written edit is recalculated and announced like a finished one.
        QCOMPARE(host.edits.edited, std::vector<const CTaxData_Form*>{t4->slip});
        QCOMPARE(host.editor.RecalculationCount(), 1u);

        STRUCT_NOTE_ITEM* note = host.ret.InsertNote(host.ret.NewId());
        area.OpenNotePage(*note);
        typeOnly(dynamic_cast<CGenericFormView*>(area.CurrentViews()[0])->EditorOf("Title"), "Receipts");
        QVERIFY(area.UpdateCurrentFormData());
        // The note's title is field 1.
        QCOMPARE(Fields(note->note).GetText(1), CString("Receipts"));

        STRUCT_WIZARD_ITEM* wizard = host.ret.Current().CreateWizardData(2);
        area.OpenWizardPage(*wizard);
        auto* wizardView = dynamic_cast<CGenericFormView*>(area.CurrentViews()[0]);
        QString amountField;
        for (const std::string& name : wizardView->ShownFields()) {
            const FieldTable& table = Fields(wizard->data).GetFieldTable();
            const FieldDef& def = table.At(static_cast<size_t>(table.IndexOfName(name)));
            // The first shown amount field that is not calculated takes the value.
            if (def.kind == FieldKind::Amount && !def.Is(FieldCalc)) {
                typeOnly(wizardView->EditorOf(name.c_str()), "300");
                QVERIFY(area.UpdateCurrentFormData());
                QCOMPARE(Fields(wizard->data).GetAmount(def.id), 300.0);
                amountField = QString::fromStdString(name);
                break;
            }
        }
        // The wizard data must offer at least one such field.
        QVERIFY(!amountField.isEmpty());

        STRUCT_FORM_ITEM* t1 = host.Form(1);
        // Opened on tab 0, so the edit below goes into the second tab's view while it is not
        // selected.
        area.OpenFormPage(*t1, 0);
        // An edit on a tab that is not selected is written too.
        typeOnly(dynamic_cast<CGenericFormView*>(area.CurrentViews()[1])->EditorOf("OtherIncome"), "75");
        QVERIFY(area.UpdateCurrentFormData());
        QCOMPARE(Fields(t1->form).GetAmount(13000), 75.0);
    }

    void refusedInputIsToldOnceAndTheStoredValueComesBack_data() {
        // Each row gives the tab, the field, the refused text and the id of the message expected
        // for it.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("message");
        QTest::newRow("amount") << 1 << "OtherEmploymentIncome" << "12x" << 62900;
        QTest::newRow("amount, two points") << 1 << "OtherIncome" << "1.2.3" << 62900;
        QTest::newRow("date") << 0 << "BirthDate" << "1970-13-40" << 62903;
        QTest::newRow("SIN") << 0 << "SIN" << "123456789" << 62906;
        QTest::newRow("text outside the code page") << 0 << "FirstName" << QString::fromUtf8("\xe6\xbc\xa2") << 62902;
    }
    void refusedInputIsToldOnceAndTheStoredValueComesBack() {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, message);
        PageHost host(9);
        STRUCT_FORM_ITEM* t1 = host.Form(1);
        CFieldForm& form = Fields(t1->form);
        const FieldTable& table = form.GetFieldTable();
        const FieldDef& def = table.At(static_cast<size_t>(table.IndexOfName(field.toStdString())));
        host.area->OpenFormPage(*t1, tab);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[static_cast<size_t>(tab)]);
        auto* editor = qobject_cast<QLineEdit*>(view->EditorOf(field.toUtf8().constData()));
        QVERIFY(editor);
        const std::vector<BYTE> before = [&] {
            std::vector<BYTE> v;
            v.push_back(static_cast<BYTE>(form.GetText(T1F::FirstName).GetLength()));
            return v;
        }();
        const size_t shownBefore = m_prompt.GetShownIds().size();
        // The refusal message is answered with OK.
        m_prompt.AnswerButton(IDOK);
        TypeAndLeave(editor, typed, &host.elsewhere);
        const std::vector<ScriptedPromptHandler::Shown> shown = m_prompt.GetShown();
        // Exactly one message is shown, with the expected id and a text that contains the field's
        // label.
        QCOMPARE(shown.size(), shownBefore + 1);
        QCOMPARE(static_cast<int>(shown.back().id), message);
        QVERIFY2(shown.back().text.Find(def.label) >= 0, shown.back().text.c_str());
        // The editor no longer shows the refused text.
        QVERIFY2(editor->text() != typed, qPrintable(editor->text()));
        QTest::qWait(20);
        // Nothing is written or announced and no recalculation is asked for, even after a short
        // wait.
        QVERIFY(host.edits.edited.empty());
        QCOMPARE(host.editor.RecalculationCount(), 0u);
        // The stored value is still the empty one: a zero amount, an empty text or an invalid
        // date.
        switch (def.kind) {
            case FieldKind::Amount: QCOMPARE(form.GetAmount(def.id), 0.0); break;
            case FieldKind::Text: QCOMPARE(form.GetText(def.id).GetLength(), 0); break;
            case FieldKind::Date: QVERIFY(form.GetDate(def.id).GetStatus() != COleDateTime::valid); break;
            default: break;
        }
        // The box holds the stored value again: the page's commit passes
        // without telling the refusal a second time, and writes nothing.
        QVERIFY(host.area->UpdateCurrentFormData());
        QCOMPARE(m_prompt.GetShown().size(), shownBefore + 1);
        switch (def.kind) {
            case FieldKind::Amount: QCOMPARE(form.GetAmount(def.id), 0.0); break;
            case FieldKind::Text: QCOMPARE(form.GetText(def.id).GetLength(), 0); break;
            default: break;
        }
        (void)before;
    }

    void calculatedFieldsAreReadOnlyAndLeadToTheirForm() {
        PageHost host(9);
        STRUCT_FORM_ITEM* t1 = host.Form(1);
        host.area->OpenFormPage(*t1, 1);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[1]);
        // Field TaxableCapitalGains is calculated, so its editor is read-only and marked with
        // pwCalculated.
        auto* gains = qobject_cast<QLineEdit*>(view->EditorOf("TaxableCapitalGains"));
        QVERIFY(gains);
        QVERIFY(gains->isReadOnly());
        QVERIFY(gains->property("pwCalculated").toBool());
        QSignalSpy spy(&m_frame, &RecordingFrame::request);
        QTest::mouseDClick(gains, Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 1);
        // A double-click on it posts request 100 with the form type that fills the line, 4.
        QCOMPARE(spy.last().at(0).toInt(), 100);
        QCOMPARE(spy.last().at(1).value<qintptr>(), qintptr(4));  // Schedule 3
        // A calculated line the T1 fills itself leads to the T1.
        QTest::mouseDClick(view->EditorOf("TotalIncome"), Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 2);
        // TotalIncome is filled by the T1 itself, so the request names type 1.
        QCOMPARE(spy.last().at(1).value<qintptr>(), qintptr(1));
    }

    void buttonsPostTheirRequests() {
        // Province 2, so the provincial button's request can be checked against it.
        PageHost host(2);
        STRUCT_FORM_ITEM* t1 = host.Form(1);
        host.area->OpenFormPage(*t1, 0);
        QSignalSpy spy(&m_frame, &RecordingFrame::request);
        QPushButton* copy = nullptr;
        QPushButton* provincial = nullptr;
        for (QPushButton* b : host.area->CurrentViews()[0]->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Copy mailing address to spouse")) copy = b;
            // The provincial button is found by its request number 118 and the copy button by its
            // text.
            if (b->property("pwRequest").toInt() == 118) provincial = b;
        }
        QVERIFY(copy && provincial);
        QTest::mouseClick(copy, Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 1);
        // The copy button posts request 112.
        QCOMPARE(spy.last().at(0).toInt(), 112);
        QTest::mouseClick(provincial, Qt::LeftButton);
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(2).value<qintptr>(), qintptr(2));  // the province
    }

    void scheduleThreeGridShowsUsedRowsAndOneBlank() {
        PageHost host(9);
        // Form type 4 gets three rows with a description in field 2 and amounts in fields 4 and 5.
        STRUCT_FORM_ITEM* sch3 = host.Form(4);
        CFieldForm& form = Fields(sch3->form);
        for (int r = 0; r < 3; ++r) {
            form.SetText(2, CString(("100 units Fund " + std::to_string(r + 1)).c_str()), r);
            form.SetAmount(4, 1000.0 * (r + 1), r);
            form.SetAmount(5, 800.0 * (r + 1), r);
        }
        host.area->OpenFormPage(*sch3, 1);
        auto* view = dynamic_cast<CGenericFormView*>(host.area->CurrentViews()[1]);
        QTableWidget* grid = view->GridOf("EquityProceeds");
        QVERIFY(grid);
        // Both fields belong to the same grid.
        QCOMPARE(grid, view->GridOf("EquityDescription"));
        // Three used rows and one blank one.
        QCOMPARE(grid->rowCount(), 4);
        // Row 1 holds 1000 × 2 in field 4, shown as "2,000.00" in column 2.
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("2,000.00"));
        // Typing in the blank row writes field 4 for row 3 and opens a fifth row.
        grid->item(3, 2)->setText(QStringLiteral("450"));
        QCOMPARE(form.GetAmount(4, 3), 450.0);
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(host.edits.edited, std::vector<const CTaxData_Form*>{sch3->form});
        QApplication::processEvents();
        QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("schedule3_grid")));
        // A refused cell keeps the data.
        m_prompt.AnswerButton(IDOK);
        // Column 3 holds field 5; the refused text keeps row 0's 800 and shows message 62900, the
        // same one the refused amounts show.
        grid->item(0, 3)->setText(QStringLiteral("abc"));
        QCOMPARE(form.GetAmount(5, 0), 800.0);
        QCOMPARE(static_cast<int>(m_prompt.GetShownIds().back()), 62900);
    }

    // The minimum tax form: its first and third tabs, with an amount in each.
    void minimumTaxTabs() {
        PageHost host(9);
        // Form 31 under a fresh id, with four amounts set by field id.
        STRUCT_FORM_ITEM* t691 = host.ret.InsertForm(31, host.ret.NewId(), 0, false);
        Fields(t691->form).SetAmount(26000, 59919.20);
        Fields(t691->form).SetAmount(6786, 100000);
        Fields(t691->form).SetAmount(74, 219919.20);
        Fields(t691->form).SetAmount(79, 24464.99);
        host.area->OpenFormPage(*t691, 0);
        QApplication::processEvents();
        QTabWidget* tabs = nullptr;
        // Climbs from the page window through its parents to the first tab widget.
        for (QWidget* w = host.area->CurrentPageWnd(); w && !tabs; w = w->parentWidget())
            tabs = qobject_cast<QTabWidget*>(w);
        QVERIFY(tabs);
        // The form's page has eight tabs.
        QCOMPARE(tabs->count(), 8);
        for (int tab : {0, 2}) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            // The pictures are named by 1-based tab number, t691_tab1 and t691_tab3.
            QVERIFY(GrabPng(tabs, QStringLiteral("t691_tab%1").arg(tab + 1)));
        }
    }

    void pictures() {
        {
            PageHost host(9);
            STRUCT_SLIP_ITEM* t4 = host.ret.InsertSlip(1, host.ret.NewId());
            Fields(t4->slip).SetText(1, CString("Northern Lights Outfitters Ltd."));
            Fields(t4->slip).SetAmount(14, 52340.18);
            Fields(t4->slip).SetAmount(22, 8120.55);
            host.area->OpenSlipPage(*t4);
            QApplication::processEvents();
            QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("t4_slip")));
            // The deductions of the slip's "other information" area, in their own section.
            QGroupBox* deductions = nullptr;
            for (QGroupBox* box : host.area->CurrentPageWnd()->findChildren<QGroupBox*>())
                if (box->title() == QStringLiteral("Other information: deductions"))
                    deductions = box;
            QVERIFY(deductions != nullptr);
            // The deductions section holds three line edits.
            QCOMPARE(deductions->findChildren<QLineEdit*>().size(), 3);
            QVERIFY(GrabPng(deductions, QStringLiteral("t4_slip_deductions")));
            STRUCT_NOTE_ITEM* note = host.ret.InsertNote(host.ret.NewId());
            Fields(note->note).SetText(1, CString("Receipts still to collect"));
            Fields(note->note).SetText(2, CString("Daycare receipts for July.\nCharitable receipts from the food bank."));
            host.area->OpenNotePage(*note);
            QApplication::processEvents();
            QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("note")));
            STRUCT_FORM_ITEM summary{93, 900, 0, NewFormObject(93)};
            CFieldForm& sum = Fields(summary.form);
            // Looks up a field's id by its name in the result's table.
            auto idOf = [&](const char* name) { return sum.GetFieldTable().At(static_cast<size_t>(sum.GetFieldTable().IndexOfName(name))).id; };
            sum.SetInt(idOf("Province"), 9);
            sum.SetText(idOf("FirstName"), CString("Marie"));
            sum.SetText(idOf("LastName"), CString("Tremblay"));
            sum.SetText(idOf("City"), CString("Kingston"));
            sum.SetInt(idOf("MaritalStatus"), 5);
            sum.SetAmount(idOf("AverageRate"), 14.2);
            host.area->OpenResultPage(summary);
            QApplication::processEvents();
            QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("result_page")));
            host.area->CloseCurrentPage();
            QApplication::processEvents();
            // The result object is the test's own and is freed after its page has closed.
            delete summary.form;
        }
        {
            PageHost host(9);
            // With the spouse as the current person, every view of the T1's page must use the
            // spouse colour.
            host.ret.SetSpouseCurrent(true);
            STRUCT_FORM_ITEM* t1 = host.ret.InsertForm(1, host.ret.NewId(), 0, false);
            host.area->OpenFormPage(*t1, 0);
            for (CTaxFormView* v : host.area->CurrentViews()) QCOMPARE(v->GetWndColor(), SpousePageColor());
            QApplication::processEvents();
            QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("spouse_t1")));
            // Opening the start page replaces the spouse's T1 page before the last picture.
            host.area->OpenStartPage();
            QApplication::processEvents();
            QVERIFY(GrabPng(host.area->CurrentPageWnd(), QStringLiteral("start_page")));
        }
    }
};

PW_QTEST_MAIN(FormPagesTest)
#include "FormPagesTest.moc"
