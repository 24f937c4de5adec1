// A preparer's afternoon at the main window: a family return typed box by
// box from the slips and receipts to the CRA lines, saved, reopened,
// changed, checked and printed, with the menus as the preparer uses them.

#include <QCheckBox>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <map>

#include "platform/qtwin/QtTestMain.h"
#include "document/DocumentCommands.h"
#include "document/ReturnFileCommands.h"
#include "mainwnd/FrameTexts.h"
#include "platform/pdf/tests/PdfTestReader.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "ui/AddTaxFormDlg.h"
#include "ui/PrintDialogsQt.h"
#include "ui/ValidationErrorInfoDlg.h"
#include "platform/qtwin/Edits.h"
#include "ui/ReturnFileDialogsQt.h"
#include "platform/forms/DependantInfo.h"
#include "ui/tests/road/PreparerRig.h"

using namespace NewReturnIds;
using namespace road;

namespace {

const int kOntario428 = FindProvinceRow(PROV_ON)->form428, kBritishColumbia428 = FindProvinceRow(PROV_BC)->form428;

// The wizard as the preparer fills it: an Ontario couple, both returns
// prepared together (chosen on the coupling page, reached by Back from the
// dependants), and their daughter.
int AnswerWizard(QDialog& d) {
    auto& sheet = dynamic_cast<CPropertySheet&>(d);
    AnswerOntarioCoupleTogether(sheet);
    QWidget* deps = sheet.GetActivePage();
    Type(deps, DependantFirstName(0), "Kim");
    Type(deps, DependantLastName(0), "Payer");
    Type(deps, DependantBirthDate(0), "2015-01-02");
    Item<QComboBox>(deps, DependantRelationshipBox(0))->setCurrentIndex(DEPREL_DAUGHTER);
    sheet.PressNext();
    sheet.PressFinish();
    return sheet.result();
}

// "Add a tax form" answered with the form whose title starts so.
int ChooseForm(QDialog& d, const char* title) {
    auto* dlg = dynamic_cast<CAddTaxFormDlg*>(&d);
    if (!dlg) return int(QDialog::Rejected);
    for (int i = 0; i < dlg->m_combo->count(); ++i)
        if (dlg->m_combo->itemText(i).startsWith(QString::fromLatin1(title))) dlg->m_combo->setCurrentIndex(i);
    dlg->OnOK();
    return dlg->result();
}

struct Box {
    const char* field;
    const char* typed;
};

bool TypeBoxes(Preparer& p, const std::vector<Box>& boxes) {
    for (const Box& b : boxes)
        if (!p.TypeInto(b.field, QString::fromLatin1(b.typed))) {
            qWarning("no box %s on the page", b.field);
            return false;
        }
    return true;
}

void SwitchTo(Preparer& p, bool spouse) {
    QComboBox* combo = p.frame->GetPersonCombo();
    combo->setCurrentIndex(spouse ? 1 : 0);
    emit combo->activated(spouse ? 1 : 0);
}

// One page the preparer types on: a slip added from the menu, a wizard
// page or a form of the tree.
struct Paper {
    bool spouse;
    enum Where { Slip, Wizard, Form } where;
    int type;  // slip (added by its menu row), wizard or form type
    std::vector<Box> boxes;
};

const std::vector<Paper>& FamilyPapers() {
    static const std::vector<Paper> papers = {
        {false, Paper::Slip, kSlipT4,
         {{"EmploymentIncome", "68000"}, {"CPPContributions", "2748.90"}, {"EIPremiums", "860.22"},
          {"IncomeTaxDeducted", "11500"}, {"UnionDues", "720"}, {"CharitableDonations", "260"}}},
        {false, Paper::Slip, kSlipT5,
         {{"Interest", "412.50"}, {"ActualEligibleDividends", "1000"}, {"TaxableEligibleDividends", "1380"},
          {"ActualOtherDividends", "500"}, {"TaxableOtherDividends", "575"}}},
        {false, Paper::Wizard, 2, {{"RRSPDeductionLimit", "15000"}}},  // last year's notice
        {false, Paper::Wizard, 5, {{"ContribMarchDec", "5000"}}},  // RRSP receipt
        {false, Paper::Wizard, 4, {{"SelfMedical", "3200"}}},
        {false, Paper::Form, 9, {{"CharitableDonations", "400"}}},  // the T4's donation brought it in
        {true, Paper::Slip, kSlipT4A, {{"Pension", "12000"}, {"SelfEmployedCommissions", "8000"}, {"OtherIncome", "1500"}}},
        {true, Paper::Slip, kSlipT2202, {{"FullTimeMonths", "8"}, {"EligibleTuition", "4500"}}},
    };
    return papers;
}

// Opens the paper's page; for a slip, the person's first slip of its type.
bool OpenPaper(Preparer& p, const Paper& paper) {
    SwitchTo(p, paper.spouse);
    switch (paper.where) {
    case Paper::Slip:
        for (const auto& slip : p.Ret().Current().Slips())
            if (slip->slipType == paper.type) {
                p.OpenSlip(*slip);
                return p.frame->Current().IsSlipPage(paper.type, slip->id);
            }
        return false;
    case Paper::Wizard: p.Tree()->SelectWizardItem(paper.type); return true;
    case Paper::Form: p.OpenForm(paper.type); return p.Ret().Current().GetForm(paper.type) != nullptr;
    }
    return false;
}

bool TypePaper(Preparer& p, const Paper& paper) {
    SwitchTo(p, paper.spouse);
    if (paper.where == Paper::Slip) {
        if (!p.AddSlip(AddSlipCommandOf(paper.type))) return false;
    } else if (!OpenPaper(p, paper)) {
        return false;
    }
    return TypeBoxes(p, paper.boxes);
}

// The whole family typed: the taxpayer's T4, T5, RRSP receipt, medical
// expenses and donation receipt; the spouse's T4A, T2202 and child care.
bool PrepareFamily(Preparer& p) {
    p.onModal = [](QDialog& d) {
        if (dynamic_cast<CPropertySheet*>(&d)) return AnswerWizard(d);
        return int(QDialog::Rejected);
    };
    if (!p.Choose(ID_NEW_TAX_RETURN) || !p.app.IsReturnOpen() || !p.Ret().IsCoupled()) return false;
    for (const Paper& paper : FamilyPapers())
        if (!TypePaper(p, paper)) return false;
    SwitchTo(p, true);
    p.onModal = [](QDialog& d) { return ChooseForm(d, "T778"); };
    if (!p.Choose(ID_ADD_TAX_FORM)) return false;
    return p.TypeIntoCell("ChildName", "Name", 0, "Kim Payer") &&
           p.TypeIntoCell("ChildBirthDate", "Child's date", 0, "2015-01-02") &&
           p.TypeIntoCell("Expense", "Child care", 0, "6000") && p.TypeIntoCell("Weeks", "Number of weeks", 0, "40");
}

// Every T1 line of both persons, to compare a return with itself later.
std::map<std::pair<bool, DWORD>, double> AllLines(CTaxDataYear2004& ret) {
    std::map<std::pair<bool, DWORD>, double> out;
    for (bool spouse : {false, true}) {
        CFieldForm* t1 = Fields((spouse ? ret.Spouse() : ret.Taxpayer()).GetForm(1));
        const FieldTable& table = t1->GetFieldTable();
        for (size_t i = 0; i < table.Count(); ++i)
            if (table.At(i).kind == FieldKind::Amount && table.At(i).line > 0)
                out[{spouse, table.At(i).id}] = t1->GetAmount(table.At(i).id);
    }
    return out;
}

// A T1 line as its page shows it, for the person current.
struct Line {
    bool spouse;
    const char* field;
    int line;
    double want;  // worked by hand from what was typed
};

const Line kLines[] = {
    {false, "EmploymentIncome", 10100, 68000.00},   // T4 box 14
    {false, "TaxableDividends", 12000, 1955.00},    // T5 boxes 25 + 11
    {false, "OtherDividends", 12010, 575.00},       // T5 box 11
    {false, "Interest", 12100, 412.50},             // T5 box 13
    {false, "RRSPDeduction", 20800, 5000.00},       // the receipt, within the 15,000 limit
    {false, "UnionDues", 21200, 720.00},            // T4 box 44
    {false, "MedicalSelfFamily", 33099, 3200.00},   // the receipts
    {false, "MedicalAllowable", 33200, 1263.00},    // 3,200 - 3% of net income 64,566.65
    {false, "Donations", 34900, 163.40},            // (260 + 400): 200 x 15% + 460 x 29%
    {false, "TaxDeducted", 43700, 11500.00},        // T4 box 22
    {true, "OtherPensions", 11500, 12000.00},       // T4A box 16
    {true, "CommissionNet", 13900, 8000.00},        // T4A box 20
    {true, "OtherIncome", 13000, 1500.00},          // T4A box 28
    // T778: 6,000 paid, two-thirds of the earned income (the commissions,
    // 8,000) = 5,333.33
    {true, "ChildCareExpenses", 21400, 5333.33},
    // T2202 box 26 4,500, of which only what brings tax to 0: taxable income
    // 21,500 - 236.25 (22200) - 5,333.33 = 15,930.42 x 15% = 2,389.56, less
    // (12,069 + 2,000 pension + 222.75 CPP) x 15% = 2,143.76: 245.80 / 15%
    {true, "TuitionSelf", 32300, 1638.67},
    {true, "TaxDeducted", 43700, 0.00},
};

QString Money(double v) { return QString::number(v, 'f', 2); }

// What the page shows for a line, read on the T1 page of the person.
QString ShownOnT1(Preparer& p, const char* field) {
    p.OpenForm(1);
    return p.Shown(field);
}

// The refund or balance the result pane shows for the current person.
void CheckResultPane(Preparer& p, bool spouse) {
    CFieldForm* t1 = Fields((spouse ? p.Ret().Spouse() : p.Ret().Taxpayer()).GetForm(1));
    const double owing = t1->GetAmount(48500), refund = t1->GetAmount(48400);
    QVERIFY(owing >= 0.009 || refund >= 0.009);
    const ResultPair want = FormatRefundOrOwing(owing >= 0.009 ? owing : -refund);
    QWidget* pane = p.frame->GetResultView();
    // The pane lists the taxpayer, then the spouse.
    QTRY_COMPARE(LabelText(pane, spouse ? 1960 : 1957), ToQString(want.amount));
    QCOMPARE(LabelText(pane, spouse ? 1959 : 1956), ToQString(want.label));
}

}  // namespace

class AfternoonTest : public QObject {
    Q_OBJECT
private slots:
    // Every slip box and receipt typed on its page reaches its T1 line as
    // the T1 page shows it, and the result pane shows the engine's refund
    // or balance for each spouse.
    void familyReturnTypedBoxByBoxReachesItsLines() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        QVERIFY(GrabPng(p.frame, "road_t778_spouse"));
        p.Idle();
        for (const Line& l : kLines) {
            SwitchTo(p, l.spouse);
            QCOMPARE(Fields(p.Ret().Current().GetForm(1))->GetLineAmount(l.line), l.want);
            QCOMPARE(ShownOnT1(p, l.field), Money(l.want));
        }
        SwitchTo(p, false);
        p.Idle();
        CheckResultPane(p, false);
        CheckResultPane(p, true);
        p.OpenForm(1, 5);
        QVERIFY(GrabPng(p.frame, "road_t1_refund_page"));
    }

    // Saved with Ctrl+S and under another name, closed and opened again
    // from the File menu: every typed amount is back on its page and every
    // line equal; an unchanged return is saved and closed without a
    // question, a changed one asks before it closes.
    void savedClosedAndReopenedWithEverythingBack() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        p.Idle();
        const auto before = AllLines(p.Ret());
        QVERIFY(p.Doc().IsModified());

        size_t asked = p.prompt.GetShown().size();
        p.frame->activateWindow();
        QTest::keyClick(p.frame, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!p.Doc().IsModified());
        const QString first = ToQString(p.Doc().GetPathName());
        QVERIFY2(first.endsWith(".r19") && QFileInfo::exists(first), qPrintable(first));
        QTest::keyClick(p.frame, Qt::Key_S, Qt::ControlModifier);  // unchanged: saved again, nothing asked
        QCOMPARE(p.prompt.GetShown().size(), asked);
        QVERIFY(!p.Doc().IsModified());
        const QDateTime written = QFileInfo(first).lastModified();

        const QString copy = QFileInfo(first).absolutePath() + "/family copy.r19";
        p.prompt.AnswerText(FromQStringLossy(copy));
        QVERIFY(p.Choose(ID_FILE_SAVE_AS));
        QCOMPARE(p.prompt.GetShown().size(), ++asked);  // the file chooser only
        QCOMPARE(ToQString(p.Doc().GetPathName()), copy);
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(!p.Doc().IsModified());
        QCOMPARE(QFileInfo(first).lastModified(), written);  // the first file left as it was

        QVERIFY(p.Choose(ID_CLOSE_RETURN));
        QVERIFY(!p.app.IsReturnOpen());
        QCOMPARE(p.prompt.GetShown().size(), asked);

        p.prompt.AnswerText(FromQStringLossy(copy));
        QVERIFY(p.Choose(ID_FILE_OPEN));
        ++asked;
        QVERIFY(p.app.IsReturnOpen());
        QCOMPARE(ToQString(p.Doc().GetPathName()), copy);
        QVERIFY(p.Ret().IsCoupled());
        const auto after = AllLines(p.Ret());
        for (const auto& [key, amount] : before)
            QVERIFY2(after.at(key) == amount,
                     qPrintable(QString("line %1 of %2: %3 after, %4 before")
                                    .arg(key.second).arg(key.first ? "spouse" : "taxpayer")
                                    .arg(after.at(key)).arg(amount)));
        for (const Paper& paper : FamilyPapers()) {
            QVERIFY(OpenPaper(p, paper));
            for (const Box& b : paper.boxes)
                QCOMPARE(p.Shown(b.field).toDouble(), QString::fromLatin1(b.typed).toDouble());
        }
        SwitchTo(p, true);
        p.OpenForm(13);
        QTableWidget* children = p.Page() ? p.Page()->GridOf("Expense") : nullptr;
        QVERIFY(children);
        QVERIFY(GrabPng(p.frame, "road_reopened_t778"));
        QVERIFY(!p.Doc().IsModified());
        QCOMPARE(p.prompt.GetShown().size(), asked);

        // A changed return asks before it closes: Cancel keeps it open and
        // changed, No closes it and the file keeps what was saved.
        SwitchTo(p, false);
        QVERIFY(OpenPaper(p, FamilyPapers().front()));
        QVERIFY(p.TypeInto("EmploymentIncome", "70000"));
        QTRY_VERIFY(p.Doc().IsModified());
        p.prompt.AnswerButton(IDCANCEL);
        QVERIFY(p.Choose(ID_CLOSE_RETURN));
        QVERIFY(p.app.IsReturnOpen());
        QCOMPARE(p.prompt.GetShownIds().back(), IDS_SAVE_CHANGES);
        QVERIFY(p.Doc().IsModified());
        p.prompt.AnswerButton(IDNO);
        QVERIFY(p.Choose(ID_CLOSE_RETURN));
        QVERIFY(!p.app.IsReturnOpen());
        CTaxDataYear2004 onDisk;
        QCOMPARE(LoadQuietly(FromQStringLossy(copy), onDisk), QuietLoad::Read);
        QCOMPARE(Fields(onDisk.Taxpayer().GetForm(1))->GetAmount(10100), 68000.0);
        QCOMPARE(p.prompt.GetUnscriptedCount(), 0);
    }

    // The interview pages of a reopened return show what its forms hold,
    // and an answer typed there changes only that answer: the other
    // answers of the page are not emptied into the forms. An answer saved
    // at once (Ctrl+S before the page's own recalculation ran) is saved.
    void interviewPagesOfAReopenedReturnKeepTheFormsFigures() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        p.Idle();
        p.frame->activateWindow();
        QTest::keyClick(p.frame, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!p.Doc().IsModified());
        const CString path = p.Doc().GetPathName();
        QVERIFY(p.Choose(ID_CLOSE_RETURN));
        p.prompt.AnswerText(path);
        QVERIFY(p.Choose(ID_FILE_OPEN));
        QVERIFY(p.app.IsReturnOpen());
        SwitchTo(p, false);
        const double deduction = p.T1()->GetLineAmount(20800);
        QCOMPARE(deduction, 5000.0);

        p.Tree()->SelectWizardItem(2);
        QCOMPARE(p.Shown("RRSPDeductionLimit"), QStringLiteral("15000.00"));
        QVERIFY(p.TypeInto("UnusedRRSPContributions", "1200"));
        p.Idle();
        QCOMPARE(Fields(p.Ret().Current().GetForm(7))->GetAmount(2), 15000.0);  // the limit kept
        QCOMPARE(Fields(p.Ret().Current().GetForm(7))->GetAmount(1), 1200.0);
        QCOMPARE(p.T1()->GetLineAmount(20800), 6200.0);  // 5,000 + 1,200 unused, within the limit
        // Last year's minimum tax carryover typed on the same page makes the
        // T691 that keeps it and comes off the federal tax (line 40427).
        const double federalTax = p.T1()->GetLineAmount(42000);
        QVERIFY(p.Ret().Current().GetForm(kFormT691) == nullptr);
        QVERIFY(p.TypeInto("MinimumTaxCarryover", "300"));
        p.Idle();
        QVERIFY(p.Ret().Current().GetForm(kFormT691) != nullptr);
        QCOMPARE(Fields(p.Ret().Current().GetForm(kFormT691))->GetAmount(4), 300.0);
        QCOMPARE(p.T1()->GetLineAmount(40427), 300.0);
        QCOMPARE(p.T1()->GetLineAmount(42000), federalTax - 300.0);
        // The preparer claims less this year: the RRSP page's answer is the deduction.
        p.Tree()->SelectWizardItem(5);
        QCOMPARE(p.Shown("ContribMarchDec"), QStringLiteral("5000.00"));
        QVERIFY(p.TypeInto("DeductionToClaim", "4000"));
        p.Idle();
        QCOMPARE(p.T1()->GetLineAmount(20800), 4000.0);
        p.OpenForm(1);
        p.Tree()->SelectWizardItem(5);
        QCOMPARE(p.Shown("DeductionToClaim"), QStringLiteral("4000.00"));

        p.Tree()->SelectWizardItem(4);
        QCOMPARE(p.Shown("SelfMedical"), QStringLiteral("3200.00"));
        auto* medical = qobject_cast<QLineEdit*>(p.EditorOf("SelfMedical"));
        QVERIFY(medical);
        medical->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(medical, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(medical, QStringLiteral("4100"));
        QTest::keyClick(p.frame, Qt::Key_S, Qt::ControlModifier);  // no Tab, no pause
        QVERIFY(!p.Doc().IsModified());
        CTaxDataYear2004 onDisk;
        QCOMPARE(LoadQuietly(path, onDisk), QuietLoad::Read);
        QCOMPARE(Fields(onDisk.Taxpayer().GetForm(1))->GetAmount(T1F::SelfMedical), 4100.0);
        QCOMPARE(Fields(onDisk.Taxpayer().GetForm(7))->GetAmount(2), 15000.0);
        QCOMPARE(Fields(onDisk.Taxpayer().GetForm(kFormT691))->GetAmount(4), 300.0);
        p.Idle();
        QCOMPARE(p.T1()->GetLineAmount(33099), 4100.0);
    }

    // A slip removed from its tree item's menu and typed again, a
    // dependant renamed on the interview page, the province changed from
    // the File menu: the lines and the result follow each change.
    void removedSlipRenamedDependantAndNewProvinceAreFollowed() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        SwitchTo(p, false);
        p.Idle();
        const double refund = p.T1()->GetAmount(48400);

        // The T5 out: its dividends and interest leave the T1.
        const Paper& t5 = FamilyPapers()[1];
        QVERIFY(OpenPaper(p, t5));
        QTreeWidgetItem* item = p.Tree()->currentItem();
        auto& runner = CFolderView::ContextMenuRunner();
        const auto previous = runner;
        runner = [](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* a : menu.actions())
                if (a->data().toUInt() == ID_REMOVE_TAX_SLIP) return a;
            return nullptr;
        };
        p.Tree()->ShowContextMenu(p.Tree()->visualItemRect(item).center());
        runner = previous;
        p.Idle();
        QCOMPARE(p.Ret().Current().GetSlipCount(kSlipT5), 0);
        for (const Line& l : kLines)
            if (!l.spouse && (l.line == 12000 || l.line == 12010 || l.line == 12100))
                QCOMPARE(ShownOnT1(p, l.field), Money(0));
        QVERIFY(p.T1()->GetAmount(48400) > refund);  // the slip added more tax than credit

        // Typed again: every figure is back.
        QVERIFY(TypePaper(p, t5));
        p.Idle();
        for (const Line& l : kLines)
            if (!l.spouse) QCOMPARE(ShownOnT1(p, l.field), Money(l.want));
        QCOMPARE(p.T1()->GetAmount(48400), refund);
        CheckResultPane(p, false);

        // The daughter renamed on the dependants page: the medical page lists her so.
        p.Tree()->SelectWizardItem(3);
        QVERIFY(p.TypeIntoCell("FirstName", "First", 0, "Kimberly"));
        p.Idle();
        QCOMPARE(std::string(p.Ret().Dependants().GetAt(0)->firstName), std::string("Kimberly"));
        p.Tree()->SelectWizardItem(4);
        QTableWidget* deps = p.Page() ? p.Page()->GridOf("DepFirstName") : nullptr;
        QVERIFY(deps && deps->rowCount() >= 1);
        QCOMPARE(deps->item(0, 0)->text(), QStringLiteral("Kimberly"));

        // Both moved to British Columbia: the provincial forms change with
        // the tax, the federal lines stay.
        p.onModal = [](QDialog& d) {
            auto* dlg = dynamic_cast<CTaxReturnChangeProvinceDlg*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            dlg->m_combo->setCurrentIndex(PROV_BC);
            dlg->m_bothBox->setChecked(true);
            dlg->OnOK();
            return dlg->result();
        };
        const double ontarioTax = p.T1()->GetLineAmount(42800);
        QVERIFY(p.Choose(ID_CHANGE_PROVINCE));
        p.Idle();
        for (bool spouse : {false, true}) {
            CIndividualTaxData2004& who = spouse ? p.Ret().Spouse() : p.Ret().Taxpayer();
            QCOMPARE(who.GetProvince(), int(PROV_BC));
            QVERIFY(who.GetForm(kOntario428) == nullptr);
            QVERIFY(who.GetForm(kBritishColumbia428) != nullptr);
        }
        QVERIFY(p.T1()->GetLineAmount(42800) != ontarioTax);
        for (const Line& l : kLines) {
            SwitchTo(p, l.spouse);
            QCOMPARE(ShownOnT1(p, l.field), Money(l.want));
        }
        SwitchTo(p, false);
        p.Idle();
        CheckResultPane(p, false);
        CheckResultPane(p, true);
        QVERIFY(GrabPng(p.frame, "road_after_province_change"));
    }

    // F2 shows the checks of both spouses; F4 writes the current person's
    // printable return into the PDF folder, listing the lines typed and
    // worked out.
    void checkedWithF2AndPrintedWithF4() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        SwitchTo(p, false);
        p.Idle();
        QStringList tabs;
        QString markup;
        p.onModal = [&](QDialog& d) {
            if (auto* sheet = dynamic_cast<CValidationErrorSheet*>(&d)) {
                for (int i = 0; i < sheet->Tabs()->count(); ++i) tabs << sheet->Tabs()->tabText(i);
                if (auto* page = dynamic_cast<CValidationErrorInfoDlg*>(sheet->Tabs()->widget(0)))
                    markup = ToQString(page->GetMarkup());
                sheet->resize(760, 560);
                GrabPng(sheet, "road_checks_window");
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
        p.frame->activateWindow();
        QTest::keyClick(p.frame, Qt::Key_F2);
        QCOMPARE(tabs.size(), 2);
        QVERIFY2(tabs[0].contains("Pat") && tabs[1].contains("Sam"), qPrintable(tabs.join('|')));
        QVERIFY(!markup.isEmpty());
        // The family as typed is a consistent couple: no check between the
        // two returns fires, whoever's report it is.
        for (bool spouseFirst : {false, true}) {
            CStringList across;
            p.Ret().ValidateCouple(1, across, spouseFirst);
            QVERIFY2(across.empty(), across.empty() ? "" : across.front().c_str());
        }

        const QString folder = ToQString(p.home.Path("pdf"));
        p.app.m_settings.PDFOutDir = FromQStringLossy(folder);
        p.app.m_settings.PdfSameFolder = false;
        QString printed;
        ScopedPdfViewer viewer;
        p.onModal = [&](QDialog& d) {
            if (auto* options = dynamic_cast<CPrintOptionWnd*>(&d)) {
                options->OnOK();
                return options->GetModalResult();
            }
            if (auto* result = dynamic_cast<CPrintResultWnd*>(&d)) {
                printed = result->FileLink()->text();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
        p.prompt.AnswerButton(IDNO);  // the errors: print anyway
        p.prompt.AnswerButton(IDOK);  // saved first
        p.frame->activateWindow();  // the checks window had the keyboard
        QVERIFY(QTest::qWaitForWindowActive(p.frame));
        QTest::keyClick(p.frame, Qt::Key_F4);
        QVERIFY2(printed.startsWith(folder + "/") && QFileInfo::exists(printed), qPrintable(printed));
        QVERIFY(!p.Doc().GetPathName().IsEmpty());
        QFile file(printed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PdfReadBack pdf = ReadBackPdf(file.readAll().toStdString());
        QVERIFY2(pdf.valid, pdf.error.c_str());
        const QString text = QString::fromStdString(pdf.AllText());
        for (const char* shown : {"10100", "68,000.00", "12100", "412.50", "33099", "3,200.00", "34900", "163.40"})
            QVERIFY2(text.contains(QString::fromLatin1(shown)), shown);
        QCOMPARE(p.prompt.GetPendingAnswers(), size_t(0));
    }

    // A message of the checks window takes the preparer to the box it
    // names: a double click on the taxpayer's row, Enter on the spouse's
    // (the person switches), each time the form's page opens on the tab
    // that holds the field and the focus is in its box. A row that names no
    // form leaves the window open.
    void aCheckMessageGoesToItsBox() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        SwitchTo(p, false);
        p.Idle();
        struct Case {
            int tab;
            const char* message;
            bool byEnter;
            bool spouse;
            const char* field;
        };
        const Case cases[] = {
            {0, "City: this field is required.", false, false, "City"},
            {1, "Postal code: this field is required.", true, true, "PostalCode"},
            {1, "City: this field is required.", false, false, "City"},  // the spouse is current: tab 2 is the taxpayer's
        };
        for (const Case& c : cases) {
            const QString what = QStringLiteral("%1 on tab %2").arg(c.message).arg(c.tab);
            bool found = false, stayedOpen = false;
            p.onModal = [&](QDialog& d) {
                auto* sheet = dynamic_cast<CValidationErrorSheet*>(&d);
                if (!sheet) return int(QDialog::Rejected);
                sheet->resize(760, 560);
                sheet->show();
                if (!QTest::qWaitForWindowExposed(sheet)) return int(QDialog::Rejected);
                sheet->Tabs()->setCurrentIndex(c.tab);
                auto* page = sheet->GetPage(c.tab);
                CSMLStatic* pane = page->MarkupPane();
                // A row that names no form: the window stays.
                for (int row = 0; row < int(page->Page().places.size()); ++row)
                    if (page->Page().places[size_t(row)].kind == CheckMessagePlace::kNone && page->SelectRow(row)) {
                        QTest::keyClick(pane, Qt::Key_Return);
                        stayedOpen = sheet->isVisible() && !sheet->Choice().Made();
                        break;
                    }
                for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
                    if (!b.text().contains(QString::fromLatin1(c.message))) continue;
                    found = true;
                    if (c.byEnter) {
                        QTextCursor cursor(b);
                        pane->setTextCursor(cursor);
                        pane->setFocus();
                        QTest::keyClick(pane, Qt::Key_Return);
                    } else {
                        pane->ensureCursorVisible();
                        QTextCursor cursor(b);
                        pane->setTextCursor(cursor);
                        const QRect at = pane->cursorRect(cursor);
                        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier,
                                           QPoint(at.left() + 20, at.center().y()));
                    }
                    break;
                }
                GrabPng(sheet, "road_checks_window_row");
                return sheet->result();
            };
            p.frame->activateWindow();
            QTest::keyClick(p.frame, Qt::Key_F2);
            QVERIFY2(found, qPrintable(what));
            // The preparer has no EFILER number: that message names no form.
            QVERIFY2(stayedOpen, qPrintable(what));
            p.Idle();
            QCOMPARE(p.Ret().IsSpouseCurrent(), c.spouse);
            QVERIFY2(p.frame->Current().IsFormPage() && p.frame->Current().id1 == 1, qPrintable(what));
            QWidget* box = p.EditorOf(c.field);
            QVERIFY2(box && box->isVisible(), qPrintable(what));
            QTRY_VERIFY2(box->hasFocus(), qPrintable(what));
        }
        QVERIFY(GrabPng(p.frame, "road_checks_went_to_box"));
    }

    // The rows of the File, Forms and Planning menus that open a window,
    // with that window closed unanswered, leave the open return as it was;
    // the rows disabled on purpose stay disabled on an open return.
    void menuWindowsClosedUnansweredChangeNothing() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        SwitchTo(p, false);
        p.Idle();
        p.frame->activateWindow();
        QTest::keyClick(p.frame, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!p.Doc().IsModified());
        const auto lines = AllLines(p.Ret());
        const int forms = p.Ret().Taxpayer().GetFormCount(0) + p.Ret().Spouse().GetFormCount(0);
        QStringList opened;
        p.onModal = [&](QDialog& d) {
            opened << d.windowTitle();
            return int(QDialog::Rejected);
        };
        struct Row {
            UINT id;
            const char* what;
        } const rows[] = {{ID_ADD_REMOVE_MULTIPLE_FORMS, "Add/Remove Tax Forms"},
                          {ID_RECOUPLE_RETURNS, "Re-Couple Tax Returns"},
                          {ID_PREFERENCES, "Preference"},
                          {ID_FILING_STATUS, "Filing Status"},
                          {ID_PLAN, "Plan"},
                          {ID_OPTIMIZE_COUPLED, "Optimize Coupled Return"}};
        const size_t asked = p.prompt.GetShown().size();
        for (const Row& r : rows) {
            opened.clear();
            QVERIFY2(p.Choose(r.id), r.what);
            p.Idle();
            QVERIFY2(!opened.isEmpty(), r.what);
            QVERIFY2(p.app.IsReturnOpen() && p.Ret().IsCoupled(), r.what);
            QVERIFY2(!p.Doc().IsModified(), r.what);
            QCOMPARE(p.Ret().Taxpayer().GetFormCount(0) + p.Ret().Spouse().GetFormCount(0), forms);
            QVERIFY2(AllLines(p.Ret()) == lines, r.what);
            QCOMPARE(p.prompt.GetShown().size(), asked);
        }
        for (UINT id : {UINT(ID_AUTOFILL_RETURN), UINT(ID_EXPRESS_NOA)}) QVERIFY(!p.RowEnabled(id));
    }

    // The daughter's disability answer chosen on the dependants page: the
    // taxpayer's line 31800 takes her disability amount with the supplement
    // (she is 4, without income or care claimed for her: 8,416 + 4,909 =
    // 13,325), 1,998.75 more of credits; the spouse's stays empty.
    void dependantsDisabilityAnswerReachesLine31800() {
        Preparer p;
        QVERIFY(PrepareFamily(p));
        SwitchTo(p, false);
        p.Idle();
        QCOMPARE(ShownOnT1(p, "DisabilityTransferred"), Money(0));
        const double credits = p.T1()->GetAmount(35000);

        p.Tree()->SelectWizardItem(3);
        QTableWidget* grid = p.Page() ? p.Page()->GridOf("Disability") : nullptr;
        QVERIFY(grid);
        int column = -1;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text().simplified().startsWith(QStringLiteral("Is this dependant eligible")))
                column = c;
        QVERIFY(column >= 0);
        auto* combo = qobject_cast<QComboBox*>(grid->cellWidget(0, column));
        QVERIFY(combo);
        const int eligible = combo->findText(QStringLiteral("Eligible, claimed on the taxpayer's return"));
        QVERIFY(eligible >= 0);
        combo->setCurrentIndex(eligible);
        emit combo->activated(eligible);
        p.Idle();
        QCOMPARE(p.Ret().Dependants().GetAt(0)->disability, int(DEPDISABILITY_TAXPAYER_CLAIMS));
        QVERIFY(GrabPng(p.frame, "road_dependant_disability"));

        QCOMPARE(ShownOnT1(p, "DisabilityTransferred"), Money(13325));
        QCOMPARE(Money(p.T1()->GetAmount(35000) - credits), Money(1998.75));
        SwitchTo(p, true);
        QCOMPARE(ShownOnT1(p, "DisabilityTransferred"), Money(0));
    }
};

PW_QTEST_MAIN(AfternoonTest)
#include "AfternoonTest.moc"
