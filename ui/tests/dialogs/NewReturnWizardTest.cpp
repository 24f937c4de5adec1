// The new-return wizard on its sheet, driven through the modal hook: the
// pages' controls, their checks and page order, Finish and Cancel, and the
// return the application builds from the answers.

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>

#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtPromptHandler.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/Composition.h"
#include "ui/NewReturnWizard.h"
#include "ui/tests/WidgetTestSupport.h"

using namespace NewReturnIds;

namespace {

// An Ontario taxpayer on the identification page, with the marital status
// button `status` (0 married ... 5 single) clicked.
void FillIdentity(CNewTaxReturnBasicPpg& page, int status, int provinceIndex = PROV_ON) {
    // Fills every identification field, then the province and the marital status. The spouse's
    // fields are filled only for a status of 0 or 1.
    Type(&page, FirstName, "Pat");
    Type(&page, LastName, "Payer");
    Type(&page, Sin, "046454286");
    Type(&page, BirthDate, "1980/03/04");
    Item<QComboBox>(&page, Province)->setCurrentIndex(provinceIndex);
    // The marital radios share consecutive ids from MaritalFirst, so a status of 5 clicks the
    // sixth one, single.
    Item<QRadioButton>(&page, MaritalFirst + status)->click();
    // With a status above 1 the spouse's fields are left disabled, as the first test shows, so
    // typing into them is skipped.
    if (status > 1) return;
    Type(&page, SpouseFirstName, "Sam");
    Type(&page, SpouseLastName, "Payer");
    Type(&page, SpouseSin, "527000210");
    // The spouse's birth date uses dashes while the taxpayer's uses slashes. Pages move on with
    // both, so both forms are taken.
    Type(&page, SpouseBirthDate, "1981-05-06");
}

// Gives the active page's template id: 1480 identification, 1487 coupling, 1481 dependants, 1482
// forms.
UINT Shown(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateId(); }

// Records what the application asked of the main window.
class RecordingFrame : public IMainFrame {
public:
    std::vector<std::string> calls;
    void UpdateCurrentFormData() override {}
    void RefreshAllPages() override {}
    bool IsFormPageShown() override { return false; }
    bool IsSlipPageShown() override { return false; }
    bool IsNotePageShown() override { return false; }
    void CloseFormPage(int, int) override {}
    void CloseSlipPage(int, int) override {}
    void CloseNotePage(int) override {}
    void OpenStartPage() override {}
    void StoreViewState(CPersonalSettings&) override {}
    void CreateLayout(bool coupled) override { calls.push_back(coupled ? "coupled" : "single"); }
    void DestroyLayout() override { calls.push_back("DestroyLayout"); }
    void FillPersonCombo() override {}
    void ClearPersonCombo() override {}
    void SelectPersonInCombo(bool) override {}
    bool IsWizardPageShown(int) override { return false; }
};

}  // namespace

class NewReturnWizardTest : public QObject {
    Q_OBJECT

private slots:
    // A new scripted handler is installed for each test, so the shown ids start empty. cleanup
    // drops the scope before the handler it points at.
    void init() { m_prompt = std::make_unique<ScriptedPromptHandler>(); m_scope = std::make_unique<ScopedPromptHandler>(*m_prompt); }
    void cleanup() {
        m_scope.reset();
        m_prompt.reset();
    }

    void sheetHoldsTheFourPagesWithTheirControls() {
        CNewReturnWizard wizard;
        CPropertySheet& sheet = wizard.Sheet();
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Create New Tax Return"));
        QCOMPARE(sheet.GetPageCount(), 4);
        // The coupling page's template 1487 sits second in the sheet but shares the identification
        // caption.
        const UINT templates[] = {1480, 1487, 1481, 1482};
        const char* captions[] = {"Tax payer's basic information", "Tax payer's basic information",
                                  "Dependant(s) information", "Adding Tax Forms Initially Into Tax Return"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sheet.GetPage(i)->GetTemplateId(), templates[i]);
            QCOMPARE(sheet.GetPage(i)->GetCaption(), CString(captions[i]));
        }
        QVERIFY(sheet.SetActivePage(0));
        CNewTaxReturnBasicPpg& basic = wizard.Basic();
        // The SIN edit starts at nine zeros. picturesOfThePagesAndAnErrorBox shows that this value
        // fails the page check.
        QCOMPARE(basic.m_sinEdit->GetData(), CString("000000000"));
        QCOMPARE(Item<QComboBox>(&basic, Province)->currentIndex(), 0);
        QCOMPARE(Item<QComboBox>(&basic, Province)->count(), 17);
        for (int id : {SpouseFirstName, SpouseLastName, SpouseSin, SpouseBirthDate})
            QVERIFY2(!Item(&basic, id)->isEnabled(), "the spouse's fields wait for a marital status");
        // On the first page only Next is enabled.
        QCOMPARE(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        // Married opens the spouse's fields; single closes them again.
        Item<QRadioButton>(&basic, MaritalFirst)->click();
        QVERIFY(Item(&basic, SpouseSin)->isEnabled());
        // Holder().hasSpouse follows the radio at once, before any Next.
        QCOMPARE(wizard.Holder().hasSpouse, 1);
        Item<QRadioButton>(&basic, MaritalFirst + 5)->click();
        QVERIFY(!Item(&basic, SpouseSin)->isEnabled());
        QCOMPARE(wizard.Holder().hasSpouse, 0);
        // Every dependant row's controls are there under their ids.
        for (int r = 0; r < 12; ++r)
            for (int id : {DependantFirstName(r), DependantLastName(r), DependantBirthDate(r), DependantRelationshipBox(r),
                           DependantNetIncome(r), DependantInfirmBox(r)})
                QVERIFY(FindDlgItem(&wizard.Dependants(), id));
        for (int id : {1865, 1866, 1867, 1868, 1869, 1870, 1871, 1872, 1887, 1889})
            QVERIFY(FindDlgItem(&wizard.Forms(), id));
    }

    void pagesFollowTheProvinceAndTheSpouse() {
        // Married: identification -> dependants; Back -> coupling; its Next
        // waits for a choice, then goes on to the dependants again.
        {
            CNewReturnWizard wizard;
            CPropertySheet& sheet = wizard.Sheet();
            sheet.SetActivePage(0);
            FillIdentity(wizard.Basic(), 0);
            sheet.PressNext();
            // For a married taxpayer, Next from identification passes over the coupling page to
            // the dependants. Back then lands on the coupling page.
            QCOMPARE(Shown(sheet), 1481u);
            sheet.PressBack();
            QCOMPARE(Shown(sheet), 1487u);
            // The spouse's province starts as the taxpayer's Ontario, and the control for a
            // differing province is disabled.
            QVERIFY(!Item(&wizard.Couple(), SpouseProvinceDiffers)->isEnabled());
            QCOMPARE(Item<QComboBox>(&wizard.Couple(), SpouseProvince)->currentIndex(), int(PROV_ON));
            // Next with no coupling choice stays on the page and shows no prompt.
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1487u);
            QVERIFY(m_prompt->GetShown().empty());
            Item<QRadioButton>(&wizard.Couple(), BothReturns)->click();
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1481u);
            // Holder().spouseProvince is stored when the coupling page is left by Next.
            QCOMPARE(wizard.Holder().spouseProvince, int(PROV_ON));
            sheet.PressBack();
            QCOMPARE(Shown(sheet), 1487u);
            Item<QRadioButton>(&wizard.Couple(), OwnReturnOnly)->click();
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1481u);
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1482u);
            // The forms page is the last one: Back and Finish only.
            QCOMPARE(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
            sheet.PressBack();
            QCOMPARE(Shown(sheet), 1481u);
        }
        // Single: Back from the dependants is the identification page.
        {
            CNewReturnWizard wizard;
            CPropertySheet& sheet = wizard.Sheet();
            sheet.SetActivePage(0);
            FillIdentity(wizard.Basic(), 5);
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1481u);
            sheet.PressBack();
            QCOMPARE(Shown(sheet), 1480u);
            // With a single status, Back goes to identification and the coupling page is never set
            // up.
            QVERIFY(!wizard.Couple().IsInitialised());
        }
        // A non-resident entry goes straight to the forms; Back shows the dependants.
        {
            CNewReturnWizard wizard;
            CPropertySheet& sheet = wizard.Sheet();
            sheet.SetActivePage(0);
            // Province index 14 is the non-resident entry, which skips the dependants going
            // forward but not going back.
            FillIdentity(wizard.Basic(), 5, 14);
            sheet.PressNext();
            QCOMPARE(Shown(sheet), 1482u);
            sheet.PressBack();
            QCOMPARE(Shown(sheet), 1481u);
        }
    }

    void aFailedCheckKeepsThePageAndWhatWasTyped() {
        CNewReturnWizard wizard;
        CPropertySheet& sheet = wizard.Sheet();
        sheet.SetActivePage(0);
        FillIdentity(wizard.Basic(), 0);
        // The spouse's SIN equal to the taxpayer's fails with prompt 54083. The page stays and the
        // typed SIN is kept, so only that field needs retyping.
        Type(&wizard.Basic(), SpouseSin, "046454286");  // the taxpayer's own
        Type(&wizard.Basic(), FirstName, "  Pat  ");
        sheet.PressNext();
        QCOMPARE(Shown(sheet), 1480u);
        QCOMPARE(m_prompt->GetShownIds(), std::vector<UINT>{54083});
        QCOMPARE(Item<QLineEdit>(&wizard.Basic(), SpouseSin)->text(), QStringLiteral("046454286"));
        Type(&wizard.Basic(), SpouseSin, "527000210");
        sheet.PressNext();
        QCOMPARE(Shown(sheet), 1481u);
        // The trimmed name goes back to its edit.
        QCOMPARE(Item<QLineEdit>(&wizard.Basic(), FirstName)->text(), QStringLiteral("Pat"));

        // Dependants: a last name alone in row 7; then an income that is no number.
        CNewTaxReturnDepInfoPpg& deps = wizard.Dependants();
        // DependantLastName(6) is zero-based, hence row 7 in the comment above.
        Type(&deps, DependantLastName(6), "Payer");
        sheet.PressNext();
        QCOMPARE(Shown(sheet), 1481u);
        // A row with a last name alone is refused with prompt 54021.
        QCOMPARE(m_prompt->GetShownIds().back(), 54021u);
        Type(&deps, DependantFirstName(6), "Kim");
        Type(&deps, DependantBirthDate(6), "2015-01-02");
        // Row 7 is now complete, so the next refusal comes from the income in index 2. The prompt
        // text numbers rows from 1, hence "dependant 3".
        Type(&deps, DependantNetIncome(2), "abc");
        sheet.PressNext();
        QCOMPARE(Shown(sheet), 1481u);
        const auto shown = m_prompt->GetShown();
        QCOMPARE(shown.back().id, 62900u);
        QVERIFY2(shown.back().text.Find("Net income of dependant 3") >= 0, shown.back().text.c_str());
        // A negative income is a number, but it is refused with prompt 54030.
        Type(&deps, DependantNetIncome(2), "-12");
        sheet.PressNext();
        QCOMPARE(m_prompt->GetShownIds().back(), 54030u);
        // Row 3 then passes with only an income of 0 filled in.
        Type(&deps, DependantNetIncome(2), "0");
        sheet.PressNext();
        QCOMPARE(Shown(sheet), 1482u);
    }

    void workersBenefitForBothAsksAndNoStays() {
        // Each answer gets a fresh wizard, and the modal hook drives the sheet it captured rather
        // than the dialog it is handed.
        for (int answer : {IDNO, IDYES}) {
            CNewReturnWizard wizard;
            CPropertySheet& sheet = wizard.Sheet();
            ScopedModalHook hook([&](QDialog&) {
                // The non-resident province takes Next straight to the forms page.
                FillIdentity(wizard.Basic(), 5, 14);
                sheet.PressNext();
                Item<QCheckBox>(&wizard.Forms(), CwbTaxpayer)->setChecked(true);
                Item<QCheckBox>(&wizard.Forms(), CwbSpouse)->setChecked(true);
                // The answer is scripted before Finish, so the 54157 question that both boxes
                // raise receives it. On No, Finish leaves the sheet on the forms page and the test
                // cancels.
                m_prompt->AnswerButton(answer);
                sheet.PressFinish();
                if (answer == IDNO) {
                    if (Shown(sheet) != 1482u) qFatal("No left the forms page");
                    sheet.PressCancel();
                }
                return sheet.result();
            });
            const INT_PTR result = wizard.DoModal();
            QCOMPARE(m_prompt->GetShownIds().back(), 54157u);
            // No ends in IDCANCEL through the cancel, Yes in ID_WIZFINISH.
            QCOMPARE(result, INT_PTR(answer == IDNO ? IDCANCEL : ID_WIZFINISH));
        }
    }

    void finishBuildsTheReturnAndTheLayoutFollowsIt_data() {
        QTest::addColumn<int>("status");
        // A choice of 0 picks both returns together and 1 the own return only, both on the
        // coupling page.
        QTest::addColumn<int>("choice");  // -1: the coupling page is never shown
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<bool>("thenSingle");
        QTest::newRow("married, both returns together") << 0 << 0 << true << false;
        QTest::newRow("married, own return only") << 0 << 1 << false << false;
        // Next, Next, Finish never shows the coupling page: Finish asks
        // (54332); -2 answers Yes (together), -1 No (own return only).
        QTest::newRow("married, coupling page never shown, asked: own") << 0 << -1 << false << false;
        QTest::newRow("married, coupling page never shown, asked: together") << 0 << -2 << true << false;
        QTest::newRow("common law, together") << 1 << 0 << true << false;
        QTest::newRow("single") << 5 << -1 << false << false;
        // "Both together" chosen, then the status changed to single: the
        // choice left on the coupling page does not make a couple.
        QTest::newRow("together, then single") << 0 << 0 << false << true;
    }

    // Each row builds a real application with a document, a recording frame and the Qt document
    // dialogs, then runs OnNewTaxReturn through the modal hook.
    void finishBuildsTheReturnAndTheLayoutFollowsIt() {
        QFETCH(int, status);
        QFETCH(int, choice);
        QFETCH(bool, coupled);
        QFETCH(bool, thenSingle);
        TempFolder root;
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        // An empty loader is set after the module folder; the test then needs no module loaded to
        // build the return.
        CMultiProvsTaxMgr::SetModuleLoader({});
        CTabWndApp app;
        CTabWndDoc doc{app};
        RecordingFrame frame;
        app.m_settings.ReturnDir = root.Path("data");
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        app.CreateDocManager(root.Path("config/2019.ini"));
        ReturnServices services(app);
        app.SetMainFrame(&frame);
        QtDocumentDialogs dialogs;
        IDocumentDialogs* previous = SetDocumentDialogs(&dialogs);

        // The question is scripted only when it will come: for the married row with -2,
        // askedAtFinish is true and Yes is scripted. For the single row (status 5, choice -1)
        // nothing is scripted.
        const bool askedAtFinish = choice < 0 && status <= 1;
        if (askedAtFinish) m_prompt->AnswerButton(choice == -2 ? IDYES : IDNO);
        // The pages are taken by sheet index, in the order the first test checked.
        ScopedModalHook hook([&](QDialog& d) {
            auto& sheet = dynamic_cast<CPropertySheet&>(d);
            auto& basic = dynamic_cast<CNewTaxReturnBasicPpg&>(*sheet.GetPage(0));
            auto& couple = dynamic_cast<CNewTaxReturnToCouplePpg&>(*sheet.GetPage(1));
            auto& deps = dynamic_cast<CNewTaxReturnDepInfoPpg&>(*sheet.GetPage(2));
            auto& forms = dynamic_cast<CNewTaxReturnFormOptionPpg&>(*sheet.GetPage(3));
            FillIdentity(basic, status);
            sheet.PressNext();
            // Next from identification passed over the coupling page, so one Back reaches it.
            if (choice >= 0) {
                sheet.PressBack();
                Item<QRadioButton>(&couple, choice == 0 ? BothReturns : OwnReturnOnly)->click();
                sheet.PressNext();
            }
            // From the dependants, Back goes to the coupling page and a second Back to
            // identification. After turning single, Next must land on the dependants.
            if (thenSingle) {
                sheet.PressBack();
                sheet.PressBack();
                Item<QRadioButton>(&basic, MaritalFirst + 5)->click();
                sheet.PressNext();
                if (Shown(sheet) != 1481u) qFatal("not on the dependants page");
            }
            Type(&deps, DependantFirstName(0), "Kim");
            Type(&deps, DependantLastName(0), "Payer");
            Type(&deps, DependantBirthDate(0), "2015-01-02");
            Item<QComboBox>(&deps, DependantRelationshipBox(0))->setCurrentIndex(DEPREL_DAUGHTER);
            // The comma-grouped income must be read as 1200.5.
            Type(&deps, DependantNetIncome(0), "1,200.50");
            sheet.PressNext();
            Item<QCheckBox>(&forms, RrspTaxpayer)->setChecked(true);
            Item<QCheckBox>(&forms, RentalTaxpayer)->setChecked(true);
            Item<QCheckBox>(&forms, TuitionSpouse)->setChecked(true);  // the spouse's column is not read
            sheet.PressFinish();
            return sheet.result();
        });
        // OnNewTaxReturn shows the wizard through the document dialogs swapped in above, and the
        // hook finishes it. The old dialogs are restored right after.
        app.OnNewTaxReturn();
        SetDocumentDialogs(previous);

        QVERIFY(app.IsReturnOpen());
        const std::vector<UINT> asked = m_prompt->GetShownIds();
        // IDS_WIZ_COUPLE_OR_OWN is counted: once when the coupling page was never shown to a
        // married or common-law taxpayer, never otherwise.
        QCOMPARE(std::count(asked.begin(), asked.end(), UINT(IDS_WIZ_COUPLE_OR_OWN)), askedAtFinish ? 1 : 0);
        CTaxDataYear2004& ret = doc.GetReturn();
        QCOMPARE(ret.IsCoupled(), coupled);
        // The frame must be asked for exactly one layout, matching whether the return is coupled,
        // and never for DestroyLayout.
        QCOMPARE(frame.calls, std::vector<std::string>{ret.IsCoupled() ? "coupled" : "single"});
        QVERIFY(ret.Taxpayer().HasForm(7));
        QVERIFY(ret.Taxpayer().HasForm(12));
        QVERIFY(!ret.Taxpayer().HasForm(119));
        // The count is the row count, 12, even though only the first row was filled.
        QCOMPARE(ret.Dependants().m_count, 12);
        QCOMPARE(std::string(ret.Dependants().GetAt(0)->firstName), std::string("Kim"));
        QCOMPARE(ret.Dependants().GetAt(0)->netIncome, 1200.5);
        QCOMPARE(ret.Dependants().GetAt(0)->relationship, int(DEPREL_DAUGHTER));
        // The date comes back as midnight on the typed day.
        QCOMPARE(ret.Dependants().GetAt(0)->birthDate, COleDateTime(2015, 1, 2, 0, 0, 0));
        CString sin;
        ret.GetSIN(sin);
        QCOMPARE(sin, CString("046454286"));
        QVERIFY(doc.IsModified());
    }

    // The wizard is cancelled after the identification page.
    void cancelBuildsNothing() {
        CTabWndApp app;
        CTabWndDoc doc{app};
        RecordingFrame frame;
        app.SetMainFrame(&frame);
        QtDocumentDialogs dialogs;
        IDocumentDialogs* previous = SetDocumentDialogs(&dialogs);
        ScopedModalHook hook([](QDialog& d) {
            auto& sheet = dynamic_cast<CPropertySheet&>(d);
            FillIdentity(dynamic_cast<CNewTaxReturnBasicPpg&>(*sheet.GetPage(0)), 5);
            sheet.PressNext();
            sheet.PressCancel();
            return sheet.result();
        });
        app.OnNewTaxReturn();
        SetDocumentDialogs(previous);
        // Nothing may follow a cancel: no return is open, the document has no form 1 and the frame
        // was never asked for a layout.
        QVERIFY(!app.IsReturnOpen());
        QVERIFY(!doc.GetReturn().HasForm(1));
        QVERIFY(frame.calls.empty());
    }

    void picturesOfThePagesAndAnErrorBox() {
        CNewReturnWizard wizard;
        CPropertySheet& sheet = wizard.Sheet();
        // The sheet is given a fixed size before any picture is taken.
        sheet.resize(760, 560);
        sheet.SetActivePage(0);
        FillIdentity(wizard.Basic(), 0);
        QVERIFY(GrabPng(&sheet, "wizard_1_identification"));
        sheet.PressNext();
        Type(&wizard.Dependants(), DependantFirstName(0), "Kim");
        Type(&wizard.Dependants(), DependantLastName(0), "Payer");
        Type(&wizard.Dependants(), DependantBirthDate(0), "2015/01/02");
        Item<QComboBox>(&wizard.Dependants(), DependantRelationshipBox(0))->setCurrentIndex(DEPREL_DAUGHTER);
        // The pictures are numbered by page order, not by the order they are taken: the dependants
        // come before the coupling page.
        QVERIFY(GrabPng(&sheet, "wizard_3_dependants"));
        sheet.PressBack();
        Item<QRadioButton>(&wizard.Couple(), BothReturns)->click();
        QVERIFY(GrabPng(&sheet, "wizard_2_coupling"));
        sheet.PressNext();
        // From the coupling page, the first Next goes to the dependants and the second to the
        // forms.
        sheet.PressNext();
        Item<QCheckBox>(&wizard.Forms(), RrspTaxpayer)->setChecked(true);
        QVERIFY(GrabPng(&sheet, "wizard_4_forms"));

        // The message box a failed check shows, as the program's prompt handler draws it.
        QtPromptHandler qtPrompt;
        // The program's own prompt handler replaces the scripted one for this scope, so the
        // refusal becomes a real window that the modal hook can picture.
        ScopedPromptHandler scope(qtPrompt);
        bool grabbed = false;
        ScopedModalHook hook([&](QDialog& d) {
            d.show();
            grabbed = GrabPng(&d, "wizard_error_box");
            return int(QMessageBox::Ok);
        });
        sheet.PressBack();
        sheet.PressBack();
        // Three Backs lead from the forms page through the dependants and the coupling page to
        // identification.
        sheet.PressBack();
        QCOMPARE(Shown(sheet), 1480u);
        // Nine zeros, the edit's starting value, fail the check. The page stays and the hook must
        // have pictured the box.
        Type(&wizard.Basic(), Sin, "000000000");
        sheet.PressNext();
        QVERIFY(grabbed);
        QCOMPARE(Shown(sheet), 1480u);
    }

private:
    std::unique_ptr<ScriptedPromptHandler> m_prompt;
    std::unique_ptr<ScopedPromptHandler> m_scope;
};

PW_QTEST_MAIN(NewReturnWizardTest)
#include "NewReturnWizardTest.moc"
