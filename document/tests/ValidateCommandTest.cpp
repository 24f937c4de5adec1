// "Validate Tax Return" and the error sheets: which reports go to which
// tab, the pass message and its question series, the request documents'
// sheets, and the real report's markup reaching the sheet.

#include <regex>

#include "document/DocumentCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1CheckFields.h"
#include "platform/forms/T1Fields.h"

namespace {

class ValidateCommandTest : public DocumentTest {
public:
    // Stand-in checks: each person's report names the person and holds
    // `errors` of that person; the question series is recorded.
    struct StandIn {
        int taxpayerErrors = 0, spouseErrors = 0;
        std::vector<std::pair<int, bool>> confirmations;  // (mode, skip DCN question)
        std::vector<bool> reportsAsked;                  // spouse?
        // Each person's report has one message, leading to a form of its own.
        static CheckMessagePlace PlaceOf(bool spouse) {
            return {CheckMessagePlace::kForm, spouse ? 7 : 1, spouse ? 12 : 3, spouse ? "DeductibleAmount" : "City"};
        }
        std::function<void()> onReport;
    };
    void UseStandIn(StandIn& s) {
        ReturnChecks checks;
        checks.report = [&s](CTaxDataYear2004&, BYTE mode, CString& report, bool spouse,
                             CheckMessagePlaces* places) {
            if (places) *places = {StandIn::PlaceOf(spouse)};
            EXPECT_EQ(mode, 1);
            if (s.onReport) s.onReport();
            s.reportsAsked.push_back(spouse);
            report = spouse ? "<body><h1 color=\"800000\">spouse</h1></body>" : "<body><h1>taxpayer</h1></body>";
            return spouse ? s.spouseErrors : s.taxpayerErrors;
        };
        checks.confirmBeforeFiling = [&s](CTaxDataYear2004&, BYTE mode, bool skip) {
            s.confirmations.emplace_back(mode, skip);
            return 1;
        };
        SetReturnChecks(checks);
    }
    void Coupled() {
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        ASSERT_TRUE(Ret().IsCoupled());
    }
    // A coupled return ready to file, as the wizard makes it and the
    // preparer completes it: both mailing addresses, the spouse's details
    // confirmed, the EFILER number and password set; recalculated.
    void CompleteCouple() {
        Coupled();
        app.m_settings.BusinessZEdevID = "A1B2C";
        app.m_settings.BusinessZEdevPswd = "1234567";
        for (CIndividualTaxData2004* p : {&Ret().Taxpayer(), &Ret().Spouse()}) {
            auto* t1 = dynamic_cast<TaxData_T1New*>(p->GetForm(kFormT1));
            ASSERT_NE(t1, nullptr);
            t1->SetText(T1F::Address, "12 Main Street");
            t1->SetText(T1F::City, "Ottawa");
            t1->SetText(T1F::MailProvince, "ON");
            t1->SetText(T1F::PostalCode, "K1A 0B1");
            t1->SetFlag(T1K::SpouseDetailsComplete, true);
        }
        Ret().Recalculate(-1, nullptr);
    }
    bool Run(UINT id) { return app.Commands().Dispatch(id); }
    static CString Result(const CString& name) { return "result for <" + name + ">"; }
};

TEST_F(ValidateCommandTest, TheCurrentPersonsReportIsTheFirstTab) {
    Coupled();
    StandIn s;
    s.taxpayerErrors = 2;
    s.spouseErrors = 1;
    UseStandIn(s);
    const CString taxpayer = Ret().GetTaxpayerName(), spouse = Ret().GetSpouseName();
    ASSERT_FALSE(taxpayer.IsEmpty());
    ASSERT_FALSE(spouse.IsEmpty());
    for (bool spouseCurrent : {true, false}) {
        SCOPED_TRACE(spouseCurrent);
        Ret().SetSpouseCurrent(spouseCurrent);
        dialogs.sheets.clear();
        CString first, second;
        EXPECT_EQ(doc.ValidateReturn(first, second), 3);
        ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
        ASSERT_EQ(dialogs.sheets.size(), 1u);
        const ValidationErrorSheetInfo& sheet = dialogs.sheets[0];
        EXPECT_EQ(sheet.caption.ToUtf8(), "Error(s) Found in Tax Return Validation");
        ASSERT_EQ(sheet.pages.size(), 2u);
        EXPECT_EQ(sheet.pages[0].title, Result(spouseCurrent ? spouse : taxpayer));
        EXPECT_EQ(sheet.pages[1].title, Result(spouseCurrent ? taxpayer : spouse));
        EXPECT_EQ(sheet.pages[0].markup.Find(spouseCurrent ? "spouse" : "taxpayer") >= 0, true);
        EXPECT_EQ(sheet.pages[1].markup.Find(spouseCurrent ? "taxpayer" : "spouse") >= 0, true);
    }
    EXPECT_TRUE(s.confirmations.empty());
}

TEST_F(ValidateCommandTest, ASingleReturnHasOneTab) {
    NewReturn();
    StandIn s;
    s.taxpayerErrors = 1;
    UseStandIn(s);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    ASSERT_EQ(dialogs.sheets[0].pages.size(), 1u);
    EXPECT_EQ(dialogs.sheets[0].pages[0].title, Result(Ret().GetTaxpayerName()));
    EXPECT_EQ(s.reportsAsked, std::vector<bool>{false});
}

TEST_F(ValidateCommandTest, ThePageIsCommittedBeforeTheChecksRun) {
    NewReturn();
    StandIn s;
    UseStandIn(s);
    bool committed = false, committedBeforeReport = false;
    frame.pendingEdit = true;
    frame.commitEdit = [&] { committed = true; };
    s.onReport = [&] { committedBeforeReport = committed; };
    frame.calls.clear();
    prompt.AnswerButton(IDCANCEL);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    EXPECT_TRUE(committedBeforeReport);
    EXPECT_EQ(frame.calls.front(), "UpdateCurrentFormData");
}

TEST_F(ValidateCommandTest, APassingReturnAsksBeforeThePreFilingQuestions) {
    NewReturn();
    StandIn s;
    UseStandIn(s);
    prompt.AnswerButton(IDCANCEL);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, IDS_RETURN_PASSES_VALIDATION);
    EXPECT_EQ(shown[0].caption, LoadString(IDS_CHECK_RETURN_CAPTION));
    EXPECT_EQ(shown[0].style, MB_OKCANCEL | MB_ICONINFORMATION);
    EXPECT_TRUE(s.confirmations.empty());
    EXPECT_TRUE(dialogs.sheets.empty());

    prompt.AnswerButton(IDOK);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    // An amended return skips the confirmation-number question.
    T1().SetFlag(T1F::Amended, true);
    prompt.AnswerButton(IDOK);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    EXPECT_EQ(s.confirmations, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
    EXPECT_TRUE(dialogs.sheets.empty());
}


TEST_F(ValidateCommandTest, RequestFormsOfTheCurrentPersonShowTheirErrorsOnTheirSheets) {
    Coupled();
    Ret().SetSpouseCurrent(true);
    // A spouse's T1013 without a representative or a level of access; its
    // identity comes from the spouse's T1 in the recalculation.
    ASSERT_NE(Ret().Spouse().GetForm(kFormT1013, true), nullptr);
    Ret().Recalculate(-1, nullptr);
    auto* pad = dynamic_cast<TaxData_T183New*>(Ret().Spouse().GetForm(kFormT183, true));
    ASSERT_NE(pad, nullptr);
    pad->SetAmount(T183F::PadAmount, 0);

    struct Case {
        int (CTabWndDoc::*show)();
        const char* caption;
        const char* entry;  // null: no errors, no sheet
    };
    const Case cases[] = {
        {&CTabWndDoc::ShowT1013Errors, "Errors Found in T1013",
         "<h1 color=\"000000\">1) Enter the representative&apos;s RepID, GroupID or business number.</h1><br>"},
        {&CTabWndDoc::ShowPadAgreementErrors, "Errors Found in T183 Pre-Authorized Debit Agreement",
         "<h1 color=\"000000\">1) Enter the amount of the pre-authorized debit.</h1><br>"},
        {&CTabWndDoc::ShowT1135Errors, "Errors Found in T1135", nullptr},  // the spouse has none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        dialogs.sheets.clear();
        const int found = (doc.*c.show)();
        if (!c.entry) {
            EXPECT_EQ(found, 0);
            EXPECT_TRUE(dialogs.sheets.empty());
            continue;
        }
        EXPECT_GT(found, 0);
        ASSERT_EQ(dialogs.sheets.size(), 1u);
        EXPECT_EQ(dialogs.sheets[0].caption.ToUtf8(), c.caption);
        ASSERT_EQ(dialogs.sheets[0].pages.size(), 1u);
        EXPECT_EQ(dialogs.sheets[0].pages[0].title, Result(Ret().GetSpouseName()));
        const std::string markup = dialogs.sheets[0].pages[0].markup.ToUtf8();
        EXPECT_NE(markup.find(c.entry), std::string::npos) << markup;
    }

    // The taxpayer's side has no T1013: nothing to show.
    Ret().SetSpouseCurrent(false);
    dialogs.sheets.clear();
    EXPECT_EQ(doc.ShowT1013Errors(), 0);
    EXPECT_TRUE(dialogs.sheets.empty());

    // Completed, the spouse's authorisation passes.
    Ret().SetSpouseCurrent(true);
    auto& t1013 = dynamic_cast<CFieldForm&>(*Ret().Spouse().GetForm(kFormT1013));
    t1013.SetText(T1013F::RepId, "AB12CD3");
    t1013.SetInt(T1013F::Level, 1);
    dialogs.sheets.clear();
    EXPECT_EQ(doc.ShowT1013Errors(), 0);
    EXPECT_TRUE(dialogs.sheets.empty());
    EXPECT_TRUE(prompt.GetShown().empty());
}

TEST_F(ValidateCommandTest, TheReturnsValidationReportsAnIncompleteT1013) {
    NewReturn();
    ASSERT_NE(Ret().Taxpayer().GetForm(kFormT1013, true), nullptr);
    Ret().Recalculate(-1, nullptr);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    const std::string report = dialogs.sheets[0].pages[0].markup.ToUtf8();
    EXPECT_NE(report.find("Enter the representative's RepID, GroupID or business number."), std::string::npos)
        << report;
}

TEST_F(ValidateCommandTest, OptimizationErrorsNameTheCouple) {
    Coupled();
    doc.ShowOptimizationErrors("<body>add T1032</body>");
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    EXPECT_EQ(dialogs.sheets[0].caption.ToUtf8(), "Correct These Items In Tax Return Before Optimization");
    ASSERT_EQ(dialogs.sheets[0].pages.size(), 1u);
    EXPECT_EQ(dialogs.sheets[0].pages[0].title, Ret().GetTaxpayerName() + " & " + Ret().GetSpouseName());
}

TEST_F(ValidateCommandTest, TheRealReportReachesTheSheetAsMarkup) {
    Coupled();
    // A return straight from the wizard lacks its address: both persons have errors.
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    ASSERT_EQ(dialogs.sheets[0].pages.size(), 2u);
    for (const ValidationErrorPage& p : dialogs.sheets[0].pages) {
        SCOPED_TRACE(p.title.ToUtf8());
        EXPECT_EQ(p.markup.Left(5), CString("<body"));
        EXPECT_GE(p.markup.Find("<h"), 0);
        EXPECT_GE(p.markup.Find("<br>"), 0);
    }
}

// The report's lines as the checks window shows them: the numbered
// message lines are the rows, in order; headings, titles and the "No error
// was found" lines are none.
TEST(CheckMessageRows, NumberedLinesAreTheRowsInOrder) {
    const std::vector<std::string> lines = {"Part 1: Tax Slip Validation Errors:",
                                            "No error was found.",
                                            "[T4 Statement of Remuneration Paid]",
                                            "1) Box 14: this field is required.",
                                            "2) Box 22: this field is required.",
                                            "Part 3: Comprehensive Validation Errors:",
                                            "12) The EFILER number is not valid.",
                                            "1)",
                                            "3 ) spaced",
                                            ") no number",
                                            ""};
    EXPECT_EQ(MessageRowsOfLines(lines), (std::vector<int>{-1, -1, -1, 0, 1, -1, 2, -1, -1, -1, -1}));
}

// The message chosen on the sheet goes to the frame with its own person:
// the second tab is the other person's, whoever is current.
TEST_F(ValidateCommandTest, TheChosenMessageIsShownInItsPersonsPage) {
    Coupled();
    StandIn s;
    s.taxpayerErrors = 1;
    s.spouseErrors = 1;
    UseStandIn(s);
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent);
        Ret().SetSpouseCurrent(spouseCurrent);
        frame.placesShown.clear();
        dialogs.sheetChoice = {1, 0};
        ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
        ASSERT_EQ(frame.placesShown.size(), 1u);
        const bool secondIsSpouse = !spouseCurrent;
        EXPECT_EQ(frame.placesShown[0].first, secondIsSpouse);
        EXPECT_EQ(frame.placesShown[0].second, StandIn::PlaceOf(secondIsSpouse));
    }
    // No choice, or a row that leads nowhere: nothing is shown.
    frame.placesShown.clear();
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    dialogs.sheetChoice = {0, 1};  // past the page's places
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    EXPECT_TRUE(frame.placesShown.empty());
}

// The real checks say where each message leads: a T1 field's own message
// to that field of the person's T1, the settings' messages nowhere.
TEST_F(ValidateCommandTest, TheRealReportsMessagesLeadToTheirFields) {
    Coupled();
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    for (const ValidationErrorPage& p : dialogs.sheets[0].pages) {
        SCOPED_TRACE(p.title.ToUtf8());
        const CIndividualTaxData2004& person = p.spouse ? Ret().Spouse() : Ret().Taxpayer();
        int t1Id = 0;
        for (const auto& item : person.Forms())
            if (item->formType == kFormT1) t1Id = item->id;
        bool city = false, nowhere = false;
        for (const CheckMessagePlace& place : p.places) {
            if (place == CheckMessagePlace{CheckMessagePlace::kForm, kFormT1, t1Id, "City"}) city = true;
            if (place.kind == CheckMessagePlace::kNone) nowhere = true;
        }
        EXPECT_TRUE(city);
        EXPECT_TRUE(nowhere);
        // One place per numbered message of the markup.
        const std::string markup = p.markup.ToUtf8();
        const std::regex message(R"(<h1 color="000000">[0-9]+\) )");
        const auto numbered = std::distance(std::sregex_iterator(markup.begin(), markup.end(), message),
                                            std::sregex_iterator());
        EXPECT_EQ(static_cast<long>(p.places.size()), static_cast<long>(numbered));
    }
}

// The couple's cross-checks reach the preparer through each spouse's
// report. A complete couple passes and the questions follow; the same
// couple as a file holds it with the spouse amount (line 30300) on both
// returns (the calculation lets only one spouse claim it, so the amounts
// are set as an older file or a hand edit leaves them) gets the error
// sheet, and each spouse's page names the double claim among the checks
// across the return, whoever is current.
TEST_F(ValidateCommandTest, ACoupleBothClaimingTheSpouseAmountIsToldSoOnBothPages) {
    CompleteCouple();
    prompt.AnswerButton(IDCANCEL);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    EXPECT_TRUE(dialogs.sheets.empty());
    ASSERT_FALSE(prompt.GetShown().empty());
    EXPECT_EQ(prompt.GetShown()[0].id, IDS_RETURN_PASSES_VALIDATION);

    for (CIndividualTaxData2004* p : {&Ret().Taxpayer(), &Ret().Spouse()})
        dynamic_cast<TaxData_T1New*>(p->GetForm(kFormT1))->SetAmount(30300, 1000);
    const CString doubleClaim = LoadString(54095);
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent);
        Ret().SetSpouseCurrent(spouseCurrent);
        dialogs.sheets.clear();
        const size_t shownBefore = prompt.GetShown().size();
        ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
        EXPECT_EQ(prompt.GetShown().size(), shownBefore) << "no claim that the return passes";
        ASSERT_EQ(dialogs.sheets.size(), 1u);
        ASSERT_EQ(dialogs.sheets[0].pages.size(), 2u);
        for (const ValidationErrorPage& page : dialogs.sheets[0].pages) {
            SCOPED_TRACE(page.title.ToUtf8());
            const int checksAcross = page.markup.Find("Part 3: Comprehensive Validation Errors:");
            ASSERT_GE(checksAcross, 0);
            EXPECT_GT(page.markup.Find("<h1 color=\"000000\">1) " + doubleClaim + "</h1>"), checksAcross);
            EXPECT_EQ(page.markup.Find("No error was found in cross-form validation."), -1);
        }
    }
}

}  // namespace

namespace {

// "Validate Tax Return" with the program's own checks on a return that
// is otherwise ready to file: each amount or text the CRA's form cannot
// hold is named on the sheet with its box or line and the reason, and
// leads to its field; once mended the return passes.
TEST_F(ValidateCommandTest, AmountsAndTextsTheFormCannotHoldAreNamed) {
    NewReturn();
    app.m_settings.BusinessZEdevID = "A1B2C";
    app.m_settings.BusinessZEdevPswd = "1234567";
    T1().SetText(T1F::Address, "12 Main Street");
    T1().SetText(T1F::City, "Ottawa");
    T1().SetText(T1F::MailProvince, "ON");
    T1().SetText(T1F::PostalCode, "K1A 0B1");
    STRUCT_SLIP_ITEM* slip = Ret().InsertSlip(kSlipT4, Ret().Current().NewId());
    ASSERT_NE(slip, nullptr);
    auto& t4 = dynamic_cast<CFieldForm&>(*slip->slip);
    t4.SetText(1, "Acme Ltd");
    t4.SetAmount(14, 52000.00);
    t4.SetAmount(22, 9000.00);
    Ret().Recalculate(-1, nullptr);
    prompt.AnswerButton(IDCANCEL);
    ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
    ASSERT_TRUE(dialogs.sheets.empty()) << dialogs.sheets[0].pages[0].markup.ToUtf8();
    ASSERT_EQ(prompt.GetShownIds().back(), IDS_RETURN_PASSES_VALIDATION) << "the sound return passes";

    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string named;            // on the sheet
        CheckMessagePlace place;      // where the message leads
    };
    const Case cases[] = {
        {"negative income tax deducted", [&] { t4.SetAmount(22, -9000.00); },
         "Income tax deducted: box 22 cannot be negative (-9,000.00).",
         {CheckMessagePlace::kSlip, kSlipT4, slip->id, "IncomeTaxDeducted"}},
        {"negative commissions", [&] { t4.SetAmount(42, -100.00); },
         "Employment commissions: box 42 cannot be negative (-100.00).",
         {CheckMessagePlace::kSlip, kSlipT4, slip->id, "Commissions"}},
        {"a first name of 304 characters", [&] { T1().SetText(T1F::FirstName, CString(std::string(304, 'M').c_str())); },
         "First name: is longer than the 30 characters the CRA's form holds.",
         {CheckMessagePlace::kForm, kFormT1, Ret().GetFormItem(kFormT1, false)->id, "FirstName"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        Ret().Recalculate(-1, nullptr);
        dialogs.sheets.clear();
        ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
        ASSERT_EQ(dialogs.sheets.size(), 1u);
        const ValidationErrorPage& page = dialogs.sheets[0].pages.at(0);
        EXPECT_NE(page.markup.Find(c.named.c_str()), -1) << page.markup.ToUtf8();
        EXPECT_NE(std::find(page.places.begin(), page.places.end(), c.place), page.places.end());
        // Mended, the return passes again.
        t4.SetAmount(22, 9000.00);
        t4.SetAmount(42, 0.0);
        T1().SetText(T1F::FirstName, "Pat");
        Ret().Recalculate(-1, nullptr);
        dialogs.sheets.clear();
        ASSERT_TRUE(Run(ID_VALIDATE_TAX_RETURN));
        EXPECT_TRUE(dialogs.sheets.empty());
    }
}

}  // namespace
