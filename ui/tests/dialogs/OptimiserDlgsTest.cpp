// The optimiser's and the planner's windows over real returns, reached
// through their menu rows: what each window shows, what typing and the
// sliders do, and what reaches the user's return. Every window is grabbed
// to a PNG.

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <functional>

#include "calc/CoupledOptimiser.h"
#include "document/DocumentCommands.h"
#include "document/TaxPlanner.h"
#include "platform/forms/FormTypes.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/OptimiserDlgs.h"
#include "ui/TaxPlanDlg.h"
#include "ui/tests/frame/MainFrameTestSupport.h"

namespace {

namespace OF = OptimiserFields;

// Fails the whole test run with qFatal when the id is not a button. After the click it pumps the
// event loop once, so the command the click queues has been handled before the caller reads the
// dialog's state.
void Click(CDialog& dlg, int id) {
    auto* b = dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id));
    if (!b) qFatal("no button %d", id);
    b->click();
    QCoreApplication::processEvents();  // dialog commands are queued
}

// Types into an edit and leaves it.
void Type(CDialog& dlg, int id, const char* text) {
    // Setting the text alone changes nothing in the dialog. The EN_KILLFOCUS command is sent by
    // hand to run the dialog's leave handling, which clamps the value and copies it onward,
    // without having to move focus in an offscreen run.
    auto* e = dynamic_cast<QLineEdit*>(dlg.GetDlgItem(id));
    if (!e) qFatal("no edit %d", id);
    e->setText(QString::fromLatin1(text));
    dlg.OnCommand(static_cast<UINT>(id), EN_KILLFOCUS);
}

// Any control that is neither an edit nor a label, or an id with no control, yields a marker
// carrying the id. A failing QCOMPARE then names the wrong id instead of showing an empty string.
QString TextOf(CDialog& dlg, int id) {
    QWidget* w = dlg.GetDlgItem(id);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = dynamic_cast<QLabel*>(w)) return l->text();
    return QStringLiteral("<no control %1>").arg(id);
}

// Searches one level only: the actions of each menu-bar menu's own submenu. Entries in deeper
// submenus are not found. Returns nullptr when no text matches exactly.
QAction* MenuAction(CMainFrame& frame, const QString& text) {
    for (QAction* menu : frame.menuBar()->actions())
        for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
            if (a->text() == text) return a;
    return nullptr;
}

// Returns -1 when the form is absent or not a CFieldForm, so a missing form fails the comparison
// instead of dereferencing null.
double Amount(CIndividualTaxData2004& p, int type, DWORD field) {
    auto* f = dynamic_cast<CFieldForm*>(p.GetForm(type));
    return f ? f->GetAmount(field) : -1;
}

}  // namespace

class OptimiserDlgsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot. The share, optimiser and planner windows the tests expect come
    // from these two calls.
    void initTestCase() {
        InstallOptimiserDialogs();
        InstallTaxPlanDialog();
    }

    // Sharable amounts stay within what each return holds, and "Optimize"
    // refuses a shared gain while the other person has a capital loss.
    void shareWindowKeepsTheAmountsWithinTheReturns() {
        // The taxpayer's gain of -500 is a capital loss. It is what later makes Optimize refuse
        // while the spouse's gain is above zero.
        ShareAmounts s;
        s.taxpayerName = "Pat Payer";
        s.spouseName = "Sam Payer";
        s.taxpayerInterest = 600;
        s.taxpayerGain = -500;
        s.spouseGain = 300;
        s.spouseDonation = 250;
        s.spousePension = 40000;
        s.spouseSharablePension = 20000;
        // The scripted handler records each message shown instead of waiting for a user. The scope
        // keeps it in place only until this slot returns.
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        int result = -1;
        // The hook receives each dialog that would run modally. Its return value stands as that
        // dialog's modal result.
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CShareAmtDlg&>(d);
            // QCOMPARE and QVERIFY return from the enclosing function on failure. Wrapping them in
            // a void lambda that is called at once keeps them legal inside the int-returning hook,
            // which still returns the modal result afterwards.
            [&] {
            dlg.show();
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Determine Sharable Income and Expense Items"));
            QCOMPARE(TextOf(dlg, 1919), QStringLiteral("Pat Payer"));
            QCOMPARE(TextOf(dlg, 1920), QStringLiteral("$600.00"));
            QCOMPARE(TextOf(dlg, 1921), QStringLiteral("$-500.00"));
            // Control 1038 is expected to show spouseSharablePension (20000), not the full
            // spousePension of 40000.
            QCOMPARE(TextOf(dlg, 1038), QStringLiteral("$20000.00"));
            // The edit holds no dollar sign. Typing 900 against taxpayerInterest 600 comes back as
            // 600.00, and -20 comes back as 0.00: typed amounts are kept between zero and what the
            // return holds.
            Type(dlg, CShareAmtDlg::IDC_TP_INTEREST, "900");
            QCOMPARE(TextOf(dlg, CShareAmtDlg::IDC_TP_INTEREST), QStringLiteral("600.00"));
            Type(dlg, CShareAmtDlg::IDC_TP_INTEREST, "-20");
            QCOMPARE(TextOf(dlg, CShareAmtDlg::IDC_TP_INTEREST), QStringLiteral("0.00"));
            Type(dlg, CShareAmtDlg::IDC_TP_GAIN, "100");  // no gain to share
            QCOMPARE(TextOf(dlg, CShareAmtDlg::IDC_TP_GAIN), QStringLiteral("0.00"));
            Type(dlg, CShareAmtDlg::IDC_SP_GAIN, "100");
            Type(dlg, CShareAmtDlg::IDC_UN_DONATION, "75");
            GrabPng(&dlg, QStringLiteral("optimiser_share_amounts"));
            // The spouse's typed gain of 100 meets the taxpayer's loss of -500. The window stays
            // open and exactly one prompt, IDS_ADJUST_CAPITAL_GAIN_SHARE, is recorded.
            Click(dlg, CShareAmtDlg::IDC_OPTIMIZE);
            QVERIFY(!dlg.IsEnded());
            QCOMPARE(prompts.GetShownIds(), std::vector<UINT>{IDS_ADJUST_CAPITAL_GAIN_SHARE});
            // With the spouse's gain back at 0 there is nothing to refuse, so the second Optimize
            // ends the dialog.
            Type(dlg, CShareAmtDlg::IDC_SP_GAIN, "0");
            Click(dlg, CShareAmtDlg::IDC_OPTIMIZE);
            QVERIFY(dlg.IsEnded());
            }();
            return dlg.GetModalResult();
        });
        // The return object is only passed along; every amount the window shows here comes from s.
        CTaxDataYear2004 unused;
        result = QtOptimiserDialogs().RunShareAmounts(unused, s);
        // The run returns the id of the button that ended it, IDC_OPTIMIZE, and the typed donation
        // and spouse gain are written back into s.sharable.
        QCOMPARE(result, int(CShareAmtDlg::IDC_OPTIMIZE));
        QCOMPARE(s.sharable.unclaimedDonation, 75.0);
        QCOMPARE(s.sharable.spouseGain, 0.0);

        // Both Cancel buttons and Esc stop the command.
        for (int id : {int(CShareAmtDlg::IDC_CANCEL_DEFAULT), int(IDCANCEL)}) {
            ScopedModalHook cancel([&](QDialog& d) {
                auto& dlg = dynamic_cast<CShareAmtDlg&>(d);
                if (id == IDCANCEL) static_cast<QDialog&>(dlg).reject();  // Esc
                else Click(dlg, id);
                return dlg.GetModalResult();
            });
            QCOMPARE(QtOptimiserDialogs().RunShareAmounts(unused, s), id);
        }
    }

    // The whole road from the menu: the share window, the optimiser's
    // window with its sliders and "Reset Calc.", and "Set T1032 and Close"
    // writing the optimiser's split (not the slider's) into the return.
    void optimiseFromTheMenu() {
        FrameRig rig;
        // true makes a couple return; planFromTheMenu passes false for a single one, and the
        // planner there hides the other person.
        rig.NewReturn(true);
        CIndividualTaxData2004& t = rig.Ret().Taxpayer();
        dynamic_cast<CFieldForm*>(t.InsertSlip(2, t.NewId(), 0)->slip)->SetLineAmount(16, 100000);
        // Each person gets a T1032 with its role (0 for the taxpayer, 1 for the spouse) and 12
        // months. The form is fetched with true and used without a null check.
        for (auto [p, role] : {std::pair{&t, 0}, std::pair{&rig.Ret().Spouse(), 1}}) {
            auto* f = dynamic_cast<CFieldForm*>(p->GetForm(OF::kT1032, true));
            f->SetInt(OF::kT1032Role, role);
            f->SetAmount(OF::kT1032Months, 12);
        }
        // Recalculates so that the menu command's state and the windows' amounts reflect the new
        // slip and forms.
        rig.Ret().Recalculate(-1, nullptr);
        QAction* optimize = MenuAction(*rig.frame, QStringLiteral("Optimize Coupled Return"));
        QVERIFY(optimize);
        // The command must report enabled before the menu action is triggered.
        QVERIFY(rig.app.Commands().Update(ID_OPTIMIZE_COUPLED).enabled);

        double bestSplit = -1;
        bool sawShare = false, sawOptimize = false;
        ScopedModalHook hook([&](QDialog& d) {
            // One hook serves both modal windows, told apart by their dynamic type: the share
            // window opens first, and its Optimize click leads on to the optimiser window.
            if (auto* share = dynamic_cast<CShareAmtDlg*>(&d)) {
                sawShare = true;
                [&] {
                    QCOMPARE(TextOf(*share, 1922), QStringLiteral("$100000.00"));
                    QCOMPARE(TextOf(*share, 1037), QStringLiteral("$50000.00"));
                }();
                Click(*share, CShareAmtDlg::IDC_OPTIMIZE);
                return share->GetModalResult();
            }
            auto& dlg = dynamic_cast<CTaxOptimizeDlg&>(d);
            sawOptimize = true;
            [&] {
            dlg.show();
            QCOMPARE(TextOf(dlg, 1027), QStringLiteral("Pat Payer"));
            QCOMPARE(TextOf(dlg, 1019), QStringLiteral("Pat"));
            QCOMPARE(TextOf(dlg, 1052), QStringLiteral("$50000.00"));
            QCOMPARE(TextOf(dlg, 1054), QStringLiteral("$0.00"));
            QVERIFY(!dlg.Slider(TaxOptimizeWhatIf::Medical330)->isEnabled());
            QCOMPARE(TextOf(dlg, 1022), TextOf(dlg, 1013));  // the what-if starts at the best
            // Read with the C locale so the "." decimal parses whatever the system locale is. The
            // value is compared later with what is written into both returns.
            bestSplit = QLocale::c().toDouble(TextOf(dlg, 1039));
            GrabPng(&dlg, QStringLiteral("optimiser_tax_optimize"));
            // No split at all costs the family tax: the upper group says so,
            // the lower one keeps the best result.
            const QString best = TextOf(dlg, 1013);
            // Setting the pension slider to 0 puts 0.00 in edit 1039 and changes the what-if
            // result 1022. The best result 1013 stays as it was.
            dlg.Slider(TaxOptimizeWhatIf::Pension)->setValue(0);
            QCOMPARE(TextOf(dlg, 1039), QStringLiteral("0.00"));
            QVERIFY(TextOf(dlg, 1022) != best);
            QCOMPARE(TextOf(dlg, 1013), best);
            GrabPng(&dlg, QStringLiteral("optimiser_tax_optimize_what_if"));
            // A typed split above the most that can be split comes down to it.
            Type(dlg, 1039, "70000");
            QCOMPARE(TextOf(dlg, 1039), QStringLiteral("50000.00"));
            // Reset Calc brings the split and the what-if result back to the optimiser's best.
            Click(dlg, kOptimizeReset);
            QCOMPARE(QLocale::c().toDouble(TextOf(dlg, 1039)), bestSplit);
            QCOMPARE(TextOf(dlg, 1022), best);
            // The slider is left at 1000 before closing, so the final checks can tell the
            // optimiser's split from the slider's.
            dlg.Slider(TaxOptimizeWhatIf::Pension)->setValue(1000);
            }();
            Click(dlg, kOptimizeSetT1032);
            return dlg.GetModalResult();
        });
        optimize->trigger();
        QVERIFY(sawShare);
        QVERIFY(sawOptimize);
        // The range, with a 0.01 allowance on each side, bounds the optimiser's split of the
        // 100000 income.
        QVERIFY(bestSplit >= 47630 - 0.01 && bestSplit <= 48000 + 0.01);
        // Both persons' T1032 elected split must equal bestSplit, not the 1000 the slider was left
        // at.
        QCOMPARE(Amount(t, OF::kT1032, OF::kT1032ElectedSplit), bestSplit);
        QCOMPARE(Amount(rig.Ret().Spouse(), OF::kT1032, OF::kT1032ElectedSplit), bestSplit);
    }

    // "Plan" from the menu: typed rows reach the return at once; Apply keeps
    // the RRSP plan and takes the general income item back.
    void planFromTheMenu() {
        FrameRig rig;
        rig.NewReturn(false);
        CIndividualTaxData2004& p = rig.Ret().Taxpayer();
        dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip)->SetLineAmount(14, 60000);
        rig.Ret().Recalculate(-1, nullptr);
        QAction* plan = MenuAction(*rig.frame, QStringLiteral("Plan"));
        QVERIFY(plan);
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CTaxPlanDlg&>(d);
            [&] {
            dlg.show();
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Tax Planning"));
            QCOMPARE(TextOf(dlg, 1023),
                     QStringLiteral("Tax planning for Pat Payer. It may affect spouse's tax return result."));
            QVERIFY(dlg.Text(1018)->isHidden());  // a single return: no other person
            QVERIFY(dlg.Text(1022)->isHidden());
            // Keeps control 1012's text. Typing must change 1020 while leaving 1012 exactly as it
            // was.
            const QString before = TextOf(dlg, 1012);
            // 8000 in edit 1007 becomes the RRSP slider's maximum. 5000 in edit 1002 becomes its
            // value, and it is already written into form 1 field 20800 while the window is open.
            Type(dlg, 1007, "8000");
            Type(dlg, 1002, "5000");
            [&] {
                QCOMPARE(Amount(p, 1, 20800), 5000.0);
                QCOMPARE(dlg.Slider(TaxPlanLogic::RRSP)->maximum(), 8000);
                QCOMPARE(dlg.Slider(TaxPlanLogic::RRSP)->value(), 5000);
                QVERIFY(TextOf(dlg, 1020) != before);
                QCOMPARE(TextOf(dlg, 1012), before);
            }();
            // Moving the general income slider to 2500 updates edit 1004 to 2500.00 and writes the
            // amount into the return at once.
            Type(dlg, 1027, "3000");
            dlg.Slider(TaxPlanLogic::GeneralIncome)->setValue(2500);
            [&] {
                QCOMPARE(TextOf(dlg, 1004), QStringLiteral("2500.00"));
                QCOMPARE(Amount(p, 1, T1F::GeneralIncomeItem), 2500.0);
            }();
            GrabPng(&dlg, QStringLiteral("planner_tax_planning"));
            }();
            Click(dlg, IDOK);
            return dlg.GetModalResult();
        });
        plan->trigger();
        // After OK, the RRSP amount of 5000 stays in the return while the general income item is
        // back at 0.
        QCOMPARE(Amount(p, 1, 20800), 5000.0);
        QCOMPARE(Amount(p, 1, T1F::GeneralIncomeItem), 0.0);

        // Esc takes the plan back as Close does.
        ScopedModalHook esc([&](QDialog& d) {
            auto& dlg = dynamic_cast<CTaxPlanDlg&>(d);
            Type(dlg, 1002, "1000");
            [&] { QCOMPARE(Amount(p, 1, 20800), 1000.0); }();
            static_cast<QDialog&>(dlg).reject();  // Esc
            return dlg.GetModalResult();
        });
        plan->trigger();
        QCOMPARE(Amount(p, 1, 20800), 5000.0);
    }

    void medicalPanelHasARowPerFamilyMember() {
        // Built on its own, with no return and no modal run. resize gives the grabbed picture a
        // size.
        CTaxOptimizeMedDlg panel;
        panel.resize(520, 560);
        // The panel must hold one slider and two edits for each of its kRows rows.
        QCOMPARE(panel.findChildren<QSlider*>().size(), qsizetype(CTaxOptimizeMedDlg::kRows));
        QCOMPARE(panel.findChildren<QLineEdit*>().size(), qsizetype(2 * CTaxOptimizeMedDlg::kRows));
        QVERIFY(GrabPng(&panel, QStringLiteral("optimiser_medical_panel")));
    }

    void planWindowOfACouple() {
        FrameRig rig;
        rig.NewReturn(true);
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CTaxPlanDlg&>(d);
            dlg.show();
            [&] {
                QVERIFY(!dlg.Text(1018)->isHidden());
                QCOMPARE(TextOf(dlg, 1017), QStringLiteral("Sam"));
                QCOMPARE(TextOf(dlg, 1016), QStringLiteral("Family summary:"));
            }();
            GrabPng(&dlg, QStringLiteral("planner_tax_planning_couple"));
            Click(dlg, kPlanClose);
            return dlg.GetModalResult();
        });
        // Dispatches ID_PLAN through the command table directly instead of through the menu
        // action.
        rig.app.Commands().Dispatch(ID_PLAN);
        // Opening and closing the planner on a couple return must leave no kFormSch7 form on the
        // taxpayer.
        QCOMPARE(rig.Ret().Taxpayer().GetForm(kFormSch7), static_cast<CTaxData_Form*>(nullptr));
    }
};

PW_QTEST_MAIN(OptimiserDlgsTest)
#include "OptimiserDlgsTest.moc"
