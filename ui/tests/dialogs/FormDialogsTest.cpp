// The form management dialogs driven through the modal hook over real
// returns: Add/Remove Tax Forms (through the person's own form-list
// command), Add a tax form, Share, Re-couple and Farming Activity.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "mainwnd/FormDialogs.h"
#include "model/IndividualTaxData2004.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "model/TaxObjVisitors.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/AddTaxFormDlg.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/FarmFormSelectDlg.h"
#include "ui/ManageFormsDlg.h"
#include "ui/ReCoupleTaxReturnDlg.h"
#include "ui/ShareTaxFormDlg.h"

namespace {

// A new return as the wizard makes one: Pat Payer in `province`, with the
// RRSP and rental options; married and together when `couple`.
void NewReturn(CTaxDataYear2004& ret, int province, bool couple = false, const char* first = "Pat",
               const char* spouseFirst = "Sam") {
    CNewTaxDataBasicInfo holder;
    holder.province = province;
    NewReturnIdentityAnswers id;
    id.firstName = first;
    id.lastName = "Payer";
    id.sin = "046454286";
    id.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
    id.maritalStatus = couple ? MARITAL_MARRIED : MARITAL_SINGLE;
    id.spouseFirstName = spouseFirst;
    id.spouseLastName = "Payer";
    id.spouseSin = "527000210";
    id.spouseBirthDate = COleDateTime(1981, 5, 6, 0, 0, 0);
    NewReturnCoupleAnswers together;
    NewReturnDependantAnswers deps;
    NewReturnFormOptions options;
    options.rrspContribution = 1;
    options.rentalIncome = 1;
    ret.CreateFromWizard(holder, id, couple ? &together : nullptr, deps, options);
}

std::vector<int> Keys(QListWidget* list) {
    std::vector<int> keys;
    for (int r = 0; r < list->count(); ++r) keys.push_back(list->item(r)->data(Qt::UserRole).toInt());
    return keys;
}

// Selects the rows holding these keys (and only them).
void Select(QListWidget* list, const std::vector<int>& keys) {
    list->clearSelection();
    for (int r = 0; r < list->count(); ++r)
        if (std::count(keys.begin(), keys.end(), list->item(r)->data(Qt::UserRole).toInt()))
            list->item(r)->setSelected(true);
}

const STRUCT_MANAGEFORM_ITEM* Record(const ManageFormItemList& items, int key) {
    for (const auto& r : items)
        if (r.key == key) return &r;
    return nullptr;
}

// The rows of a list whose text the preparer cannot read whole: running
// past the list's right edge, or wrapped onto more lines than the row holds.
QStringList CutRows(QListWidget* list) {
    QStringList cut;
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int r = 0; r < list->count(); ++r) {
        QListWidgetItem* item = list->item(r);
        const QRect row = list->visualItemRect(item);
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, row.width() - 2 * margin, 100000),
                                                              Qt::TextWordWrap, item->text());
        if (row.right() >= list->viewport()->width() || needed.width() > row.width() - 2 * margin ||
            needed.height() > row.height())
            cut << item->text();
    }
    return cut;
}

void Click(CDialog& dlg, int id) {
    auto* b = dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id));
    if (!b) qFatal("no button %d", id);
    b->click();
    QCoreApplication::processEvents();  // dialog commands are queued
}

}  // namespace

class FormDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        CMultiProvsTaxMgr::SetModuleLoader({});
        InstallManageFormsDialog();
    }
    void init() {
        m_prompt = std::make_unique<ScriptedPromptHandler>();
        m_scope = std::make_unique<ScopedPromptHandler>(*m_prompt);
    }
    void cleanup() {
        m_scope.reset();
        m_prompt.reset();
    }

    // Up and Down reorder the chosen list; OK writes the records in that
    // order and the person's forms follow it.
    void manageFormsReordersAndTheReturnFollows() {
        CTaxDataYear2004 ret;
        NewReturn(ret, PROV_ON);
        std::vector<int> shownOrder;
        std::vector<int> availableOffered;
        bool multipleOffered = false;
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CManageFormsDlg&>(d);
            QListWidget* chosen = dlg.ChosenList();
            for (int key : Keys(dlg.AvailableList())) {
                availableOffered.push_back(key);
                const STRUCT_MANAGEFORM_ITEM* r = Record(*m_items, key);
                if (r && IsMultipleForm(r->formType) && getFormProv(r->formType) == 0) multipleOffered = true;
            }
            // The last chosen form goes up twice, the first one down once.
            const std::vector<int> before = Keys(chosen);
            const int last = before.back(), first = before.front();
            Select(chosen, {last});
            Click(dlg, CManageFormsDlg::IDC_UP);
            Click(dlg, CManageFormsDlg::IDC_UP);
            Select(chosen, {first});
            Click(dlg, CManageFormsDlg::IDC_DOWN);
            shownOrder = Keys(chosen);
            Click(dlg, IDOK);
            return dlg.GetModalResult();
        });
        FormItemList keep, remove;
        ManageFormsWithSpy(ret, &keep, &remove);
        QCOMPARE(m_lastResult, int(IDOK));
        QVERIFY(!availableOffered.empty());
        QVERIFY2(!multipleOffered, "a multiple-instance federal form is never offered for adding");
        // The records come back chosen first, in the order shown.
        std::vector<int> rewritten, typesShown;
        for (const auto& r : m_after)
            if (r.chosen) {
                rewritten.push_back(r.key);
                typesShown.push_back(r.formType);
            }
        QCOMPARE(rewritten, shownOrder);
        QVERIFY(!m_after.back().chosen);
        // The person's forms take that order.
        ret.Taxpayer().ApplyManageFormsList(keep, remove);
        struct Types : CEnumTaxFormObj {
            std::vector<int> seen;
            bool Visit(STRUCT_FORM_ITEM* e, void*) override {
                seen.push_back(e->formType);
                return true;
            }
        } held;
        ret.VisitForms(held, nullptr);
        QCOMPARE(held.seen, typesShown);
    }

    void aRequiredFormStopsTheWholeRemovalAndRefusedAddsStaySilent() {
        CTaxDataYear2004 ret;
        NewReturn(ret, PROV_ON);
        bool checked = false;
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CManageFormsDlg&>(d);
            const std::vector<int> chosenBefore = Keys(dlg.ChosenList()), availableBefore = Keys(dlg.AvailableList());
            // The T1 (required) with a form that could go on its own.
            std::vector<int> pick;
            for (int key : chosenBefore) {
                const STRUCT_MANAGEFORM_ITEM* r = Record(*m_items, key);
                if (r->formType == kFormT1 || r->formType == kFormSch7) pick.push_back(key);
            }
            if (pick.size() != 2) qFatal("no T1 and Schedule 7 in the list");
            Select(dlg.ChosenList(), pick);
            Click(dlg, CManageFormsDlg::IDC_REMOVE);
            if (m_prompt->GetShownIds() != std::vector<UINT>{61446}) qFatal("61446 not shown");
            if (Keys(dlg.ChosenList()) != chosenBefore || Keys(dlg.AvailableList()) != availableBefore)
                qFatal("an item moved");
            // Schedule 7 alone may go.
            const std::vector<int> sch7 = {Record(*m_items, pick[0])->formType == kFormSch7 ? pick[0] : pick[1]};
            Select(dlg.ChosenList(), sch7);
            Click(dlg, CManageFormsDlg::IDC_REMOVE);
            if (Keys(dlg.AvailableList()).back() != sch7[0]) qFatal("Schedule 7 did not move");
            checked = true;
            Click(dlg, IDCANCEL);
            return dlg.GetModalResult();
        });
        ManageFormsWithSpy(ret);
        QVERIFY(checked);
        QCOMPARE(m_lastResult, int(IDCANCEL));
    }

    // A form whose adding the person's rules question (the T5013 asks for
    // consent): refused, nothing moves and nothing more is said.
    void anAddTheRulesRefuseMovesNothing() {
        CTaxDataYear2004 ret;
        NewReturn(ret, PROV_ON);
        ManageFormItemList items = {{0, 0, 0, kFormT5013, nullptr, 0, 0},
                                    {1, 0, 0, kFormSch7, nullptr, 0, 0},
                                    {2, 1, 0, kFormT1, nullptr, 1, 1}};
        CManageFormsDlg dlg(&ret.Taxpayer(), &items);
        ScopedModalHook hook([&](QDialog&) {
            Select(dlg.AvailableList(), {0, 1});
            m_prompt->AnswerButton(IDCANCEL);
            Click(dlg, CManageFormsDlg::IDC_ADD);
            if (m_prompt->GetShown().size() != 1) qFatal("more than the T5013 question was shown");
            if (Keys(dlg.ChosenList()) != std::vector<int>{2}) qFatal("an add went through");
            m_prompt->AnswerButton(IDOK);
            Click(dlg, CManageFormsDlg::IDC_ADD);
            if (Keys(dlg.ChosenList()) != std::vector<int>{2, 0, 1}) qFatal("the consented add did not move both");
            Click(dlg, IDOK);
            return dlg.GetModalResult();
        });
        QCOMPARE(dlg.DoModal(), INT_PTR(IDOK));
        QCOMPARE(m_prompt->GetShownIds(), (std::vector<UINT>{IDS_CONFIRM_ADD_T5013, IDS_CONFIRM_ADD_T5013}));
        QCOMPARE(items[0].key, 2);
        QCOMPARE(items[1].formType, kFormT5013);
        QCOMPARE(int(items[2].chosen), 1);
    }

    void quickAddKeepsEarlierMovesAndT1163FollowsTheProvince_data() {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("t1163");
        QTest::newRow("Ontario") << int(PROV_ON) << false;
        QTest::newRow("British Columbia") << int(PROV_BC) << true;
    }

    void quickAddKeepsEarlierMovesAndT1163FollowsTheProvince() {
        QFETCH(int, province);
        QFETCH(bool, t1163);
        CTaxDataYear2004 ret;
        NewReturn(ret, province);
        int moved = -1;
        bool enabled = false;
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CManageFormsDlg&>(d);
            enabled = dlg.GetDlgItem(kQuickAddAgriStabilityCommand)->isEnabled();
            moved = Keys(dlg.AvailableList()).front();
            Select(dlg.AvailableList(), {moved});
            Click(dlg, CManageFormsDlg::IDC_ADD);
            Click(dlg, 1950);  // + Business/Professional (T2125)
            return dlg.GetModalResult();
        });
        ManageFormsWithSpy(ret);
        QCOMPARE(enabled, t1163);
        QCOMPARE(m_lastResult, 1950);
        const STRUCT_MANAGEFORM_ITEM* kept = Record(m_after, moved);
        QVERIFY(kept && kept->chosen);
        const STRUCT_MANAGEFORM_ITEM& added = m_after.back();
        QCOMPARE(added.formType, 125);
        QCOMPARE(int(added.chosen), 1);
        QVERIFY(added.form == nullptr);
    }

    void manageFormsPicture() {
        CTaxDataYear2004 ret;
        NewReturn(ret, PROV_ON);
        bool grabbed = false, hiddenShown = true, extended = false;
        QStringList cut;
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CManageFormsDlg&>(d);
            d.show();
            hiddenShown = dlg.GetDlgItem(CManageFormsDlg::IDC_ADD_ALL)->isVisible() ||
                          dlg.GetDlgItem(CManageFormsDlg::IDC_REMOVE_ALL)->isVisible() ||
                          dlg.GetDlgItem(CManageFormsDlg::IDC_REMOVE_ALL)->isEnabled();
            extended = dlg.ChosenList()->selectionMode() == QAbstractItemView::ExtendedSelection &&
                       dlg.AvailableList()->selectionMode() == QAbstractItemView::ExtendedSelection;
            dlg.ChosenList()->item(1)->setSelected(true);
            QCoreApplication::processEvents();
            cut = CutRows(dlg.ChosenList()) + CutRows(dlg.AvailableList());
            grabbed = GrabPng(&d, "manage_forms");
            return int(IDCANCEL);
        });
        ManageFormsWithSpy(ret);
        QCOMPARE(m_lastResult, int(IDCANCEL));
        QVERIFY(grabbed);
        QVERIFY(!hiddenShown);
        QVERIFY(extended);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));  // every form's name reads whole
    }

    void addTaxFormOffersTheOptionalFormsWithTheirTypes() {
        QtDocumentDialogs dialogs;
        AddTaxFormRequest request;
        request.loadedProvinces = {PROV_ON};
        int shownCombo = 0;
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CAddTaxFormDlg&>(d);
            shownCombo = GetDlgItemId(dlg.m_combo);
            QComboBox* combo = dlg.m_combo;
            if (combo->count() == 0) qFatal("no forms offered");
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i) != QString::fromUtf8(GetFormTitle(dlg.m_combo->GetItemData(i))))
                    qFatal("entry %d does not carry its form type", i);
            // Nothing selected: Add keeps the dialog open, without a word.
            combo->setCurrentIndex(-1);
            Click(dlg, IDOK);
            if (dlg.IsEnded() || !m_prompt->GetShown().empty()) qFatal("Add without a choice ended the dialog");
            combo->setCurrentIndex(combo->findData(kFormT776));
            d.show();
            GrabPng(&d, "add_tax_form");
            Click(dlg, IDOK);
            return dlg.GetModalResult();
        });
        AddTaxFormAnswer answer;
        QVERIFY(dialogs.RunAddTaxForm(request, answer));
        QCOMPARE(answer.formType, kFormT776);
        QCOMPARE(shownCombo, 1947);
        ScopedModalHook cancel([](QDialog&) { return int(IDCANCEL); });
        AddTaxFormAnswer none;
        QVERIFY(!dialogs.RunAddTaxForm(request, none));
    }

    void shareOffersTheCandidatesByIdAndEnterCancels() {
        QtDocumentDialogs dialogs;
        // No candidate: "Share New" without the dialog ever showing.
        {
            bool shown = false;
            ScopedModalHook hook([&](QDialog&) {
                shown = true;
                return int(IDCANCEL);
            });
            ShareTaxFormAnswer answer;
            QCOMPARE(dialogs.RunShareTaxForm(ShareTaxFormRequest{0, kSlipT4, {}}, answer), kShareNew);
            QVERIFY(!shown);
        }
        // Two of the spouse's T4s with one display name, told apart by their ids.
        const ShareTaxFormRequest request{0, kSlipT4, {{7, "T4 Statement of Remuneration Paid"},
                                                       {8, "T4 Statement of Remuneration Paid"}}};
        for (int pick : {0, 1}) {
            ScopedModalHook hook([&](QDialog& d) {
                auto& dlg = dynamic_cast<CShareTaxFormDlg&>(d);
                CListBase& list = dlg.m_list->List();
                if (list.GetItemCount() != 2) qFatal("two rows expected");
                if (list.GetItemText(0, 0) != CString("7") || list.GetItemText(1, 0) != CString("8"))
                    qFatal("the id column does not tell the rows apart");
                if (list.GetItemText(0, 1) != list.GetItemText(1, 1)) qFatal("the names should be alike");
                if (list.GetColumnWidth(0) != 40 || list.GetColumnWidth(1) != 300) qFatal("column widths");
                if (list.GetColumn(0)->text != CString("ID") || list.GetColumn(1)->text != CString("Name"))
                    qFatal("column titles");
                if (!list.IsColumnHideable(1) || list.IsColumnHideable(0)) qFatal("only the name column hides");
                if (!dynamic_cast<QPushButton*>(dlg.GetDlgItem(IDCANCEL))->isDefault()) qFatal("Cancel is not the default");
                // Share Selected without a row does nothing.
                Click(dlg, IDOK);
                if (dlg.IsEnded()) qFatal("Share Selected without a selection ended the dialog");
                dlg.m_list->selectionModel()->select(dlg.m_list->model()->index(pick, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                d.show();
                if (pick == 0 && !GrabPng(&d, "share_tax_form")) qFatal("no picture");
                Click(dlg, IDOK);
                return dlg.GetModalResult();
            });
            ShareTaxFormAnswer answer;
            QCOMPARE(dialogs.RunShareTaxForm(request, answer), kShareSelected);
            QCOMPARE(answer.chosenId, pick == 0 ? 7 : 8);
        }
        // Enter presses the default button: Cancel. "Share New" answers 3.
        {
            ScopedModalHook hook([&](QDialog& d) {
                auto& dlg = dynamic_cast<CShareTaxFormDlg&>(d);
                d.show();
                QTest::keyClick(&d, Qt::Key_Return);
                QCoreApplication::processEvents();
                return dlg.IsEnded() ? dlg.GetModalResult() : -99;
            });
            ShareTaxFormAnswer answer;
            QCOMPARE(dialogs.RunShareTaxForm(request, answer), kShareCancelled);
        }
        {
            ScopedModalHook hook([&](QDialog& d) {
                auto& dlg = dynamic_cast<CShareTaxFormDlg&>(d);
                Click(dlg, kShareNew);
                return dlg.GetModalResult();
            });
            ShareTaxFormAnswer answer;
            QCOMPARE(dialogs.RunShareTaxForm(request, answer), kShareNew);
        }
    }

    void reCoupleChecksTheFilesInOrder() {
        TempFolder root;
        const CString there = root.WriteFile("pat.r19", "x");
        const CString also = root.WriteFile("sam.r19", "y");
        const CString missing = root.Path("gone.r19");
        const CString folder = root.Path();
        struct Case {
            CString first, second, folder;
            UINT message;
            CString folderResult;
        };
        const Case cases[] = {
            {"", "", "", 61460, ""},
            {missing, also, "", 61462, ""},
            {folder, also, "", 61462, ""},  // a folder is not a return file
            {there, "", "", 61461, ""},
            {there, missing, "", 61463, ""},
            {there, also, "", 0, "/returns"},          // empty folder: the return folder
            {there, also, folder, 0, folder},
        };
        for (const Case& c : cases) {
            m_prompt = std::make_unique<ScriptedPromptHandler>();
            ScopedPromptHandler scope(*m_prompt);
            CReCoupleTaxReturnDlg dlg("/returns");
            ScopedModalHook hook([&](QDialog&) {
                if (dlg.m_folderEdit->GetPath() != CString("/returns")) qFatal("the return folder is not shown");
                dlg.m_firstEdit->SetPath(c.first);
                dlg.m_secondEdit->SetPath(c.second);
                dlg.m_folderEdit->SetPath(c.folder);
                Click(dlg, IDOK);
                return dlg.IsEnded() ? dlg.GetModalResult() : -1;
            });
            const INT_PTR result = dlg.DoModal();
            if (c.message) {
                QCOMPARE(result, INT_PTR(-1));
                QCOMPARE(m_prompt->GetShownIds(), std::vector<UINT>{c.message});
            } else {
                QCOMPARE(result, INT_PTR(IDOK));
                QVERIFY(m_prompt->GetShown().empty());
                QCOMPARE(dlg.m_firstPath, c.first);
                QCOMPARE(dlg.m_secondPath, c.second);
                QCOMPARE(dlg.m_folder, c.folderResult);
            }
        }
        // Enter cancels.
        CReCoupleTaxReturnDlg dlg("/returns");
        ScopedModalHook hook([&](QDialog& d) {
            d.show();
            GrabPng(&d, "recouple_returns");
            QTest::keyClick(&d, Qt::Key_Return);
            QCoreApplication::processEvents();
            return dlg.IsEnded() ? dlg.GetModalResult() : -99;
        });
        QCOMPARE(dlg.DoModal(), INT_PTR(IDCANCEL));
    }

    // The dialog names the file the re-couple command writes: the couple's
    // file title made from both persons' names.
    void reCoupleNamesTheFileTheCommandWrites() {
        CTaxDataYear2004 first, second, couple;
        NewReturn(first, PROV_ON, false, "Pat");
        NewReturn(second, PROV_ON, false, "Sam");
        couple.ReCouple(first, second);
        QVERIFY(couple.IsCoupled());
        CString title;
        couple.GetCoupleFileTitle(title);
        std::string note = ReCoupleFileNameNote().c_str();
        QVERIFY(note.find("coupled01") == std::string::npos);
        std::string pattern = "FirstName_LastName_SpouseFirstName_SpouseLastName.r19";
        QVERIFY(note.find(pattern) != std::string::npos);
        // The pattern filled with the two persons' names is the couple's file name.
        auto fill = [&pattern](const std::string& part, const std::string& name) {
            pattern.replace(pattern.find(part), part.size(), name);
        };
        fill("SpouseFirstName", "Sam");
        fill("SpouseLastName", "Payer");
        fill("FirstName", "Pat");
        fill("LastName", "Payer");
        QCOMPARE(pattern, std::string(title.c_str()) + ".r19");
    }

    void farmingActivityClosesOnlyOnCancel() {
        CFarmFormSelectDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Farming Activity"));
        ScopedModalHook hook([&](QDialog& d) {
            d.show();
            if (!GrabPng(&d, "farming_activity")) qFatal("no picture");
            Click(dlg, CFarmFormSelectDlg::IDC_YES);
            Click(dlg, CFarmFormSelectDlg::IDC_NO);
            if (dlg.IsEnded()) qFatal("Yes or No closed the dialog");
            Click(dlg, IDCANCEL);
            return dlg.GetModalResult();
        });
        QCOMPARE(dlg.DoModal(), INT_PTR(IDCANCEL));
    }

private:
    // The person's own form-list command with the installed dialog; keeps
    // the records as the dialog left them.
    void ManageFormsWithSpy(CTaxDataYear2004& ret, FormItemList* keepOut = nullptr, FormItemList* removeOut = nullptr) {
        struct Spy : IManageFormsDialog {
            FormDialogsTest* test;
            IManageFormsDialog* real;
            int DoModal(CIndividualTaxData2004& p, ManageFormItemList& items) override {
                test->m_items = &items;
                test->m_lastResult = real->DoModal(p, items);
                test->m_after = items;
                test->m_items = nullptr;
                return test->m_lastResult;
            }
        } spy;
        spy.test = this;
        spy.real = GetManageFormsDialog();
        SetManageFormsDialog(&spy);
        FormItemList keep, remove;
        ret.Taxpayer().BuildManageFormsList(keepOut ? *keepOut : keep, removeOut ? *removeOut : remove);
        SetManageFormsDialog(spy.real);
    }

    std::unique_ptr<ScriptedPromptHandler> m_prompt;
    std::unique_ptr<ScopedPromptHandler> m_scope;
    ManageFormItemList* m_items = nullptr;
    ManageFormItemList m_after;
    int m_lastResult = 0;
};

PW_QTEST_MAIN(FormDialogsTest)
#include "FormDialogsTest.moc"
