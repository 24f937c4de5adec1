// The new-return wizard's page checks and page order, without windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mainwnd/NewReturnChecks.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormsInfo.h"

namespace {

using namespace NewReturnIds;

// A married Ontario taxpayer whose every field passes.
IdentityPageValues GoodCouple() {
    IdentityPageValues v;
    v.firstName = "Pat";
    v.lastName = "Payer";
    v.sin = "046454286";
    v.birthDateText = "1980-03-04";
    v.provinceIndex = PROV_ON;
    v.province = PROV_ON;
    v.maritalStatus = 0;
    v.spouseFirstName = "Sam";
    v.spouseLastName = "Payer";
    v.spouseSin = "527000210";
    v.spouseBirthDateText = "1981/05/06";
    return v;
}

struct IdentityCase {
    const char* what;
    std::function<void(IdentityPageValues&)> change;
    UINT message;
    int control;
};

TEST(NewReturnIdentityCheck, EachCheckInItsOrderTheFirstFailureWins) {
    const IdentityCase cases[] = {
        {"every field good", [](auto&) {}, 0, 0},
        {"no first name", [](auto& v) { v.firstName = "   "; }, 54060, FirstName},
        {"no last name", [](auto& v) { v.lastName = ""; }, 54060, LastName},
        {"both names missing and a bad SIN: names first", [](auto& v) { v.firstName = ""; v.sin = "1"; }, 54060, FirstName},
        {"first name of digits", [](auto& v) { v.firstName = "P4t"; }, 54084, FirstName},
        {"last name of digits", [](auto& v) { v.lastName = "9ayer"; }, 54085, LastName},
        {"SIN left at 000000000", [](auto& v) { v.sin = "000000000"; }, 54059, Sin},
        {"SIN failing the check digit", [](auto& v) { v.sin = "046454287"; }, 54059, Sin},
        {"SIN short", [](auto& v) { v.sin = "04645"; }, 54059, Sin},
        {"birth date empty", [](auto& v) { v.birthDateText = ""; }, 54012, BirthDate},
        {"birth date not a day", [](auto& v) { v.birthDateText = "1980-02-30"; }, 54012, BirthDate},
        {"birth date before 1900", [](auto& v) { v.birthDateText = "1899-12-30"; }, 54012, BirthDate},
        {"no province", [](auto& v) { v.provinceIndex = 0; v.province = 0; }, 54061, Province},
        {"Quebec", [](auto& v) { v.provinceIndex = PROV_QC; v.province = PROV_QC; }, 54120, Province},
        {"Quebec and no marital status: Quebec first", [](auto& v) { v.province = PROV_QC; v.maritalStatus = -1; }, 54120, Province},
        {"marital status -1", [](auto& v) { v.maritalStatus = -1; }, 54068, MaritalFirst},
        {"a non-resident index passes", [](auto& v) { v.provinceIndex = 14; v.province = 14; }, 0, 0},
        {"spouse first name missing", [](auto& v) { v.spouseFirstName = " "; }, 54063, SpouseFirstName},
        {"spouse last name missing", [](auto& v) { v.spouseLastName = ""; }, 54063, SpouseLastName},
        {"spouse first name bad", [](auto& v) { v.spouseFirstName = "S@m"; }, 54086, SpouseFirstName},
        {"spouse last name bad", [](auto& v) { v.spouseLastName = "P4yer"; }, 54011, SpouseLastName},
        {"spouse SIN left at 000000000", [](auto& v) { v.spouseSin = "000000000"; }, 54062, SpouseSin},
        {"spouse SIN bad", [](auto& v) { v.spouseSin = "527000211"; }, 54062, SpouseSin},
        {"same SIN for both", [](auto& v) { v.spouseSin = v.sin; }, 54083, SpouseSin},
        {"spouse birth date bad", [](auto& v) { v.spouseBirthDateText = "06/05/1981"; }, 54013, SpouseBirthDate},
        {"common law is asked about the spouse too", [](auto& v) { v.maritalStatus = 1; v.spouseSin = ""; }, 54062, SpouseSin},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.what);
        IdentityPageValues v = GoodCouple();
        c.change(v);
        const WizardCheck check = CheckIdentityPage(v);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.control, c.control);
    }
}

TEST(NewReturnIdentityCheck, ANonCoupleIsNeverAskedAboutTheSpouseWhateverTheSpouseFieldsHold) {
    for (int status : {2, 3, 4, 5}) {
        SCOPED_TRACE(status);
        IdentityPageValues v = GoodCouple();
        v.maritalStatus = status;
        v.spouseFirstName = "S@m";  // left from an earlier "married"
        v.spouseSin = v.sin;
        v.spouseBirthDateText = "not a date";
        EXPECT_TRUE(CheckIdentityPage(v).Passed());
    }
}

TEST(NewReturnIdentityCheck, NamesAreTrimmedAndDatesReadForTheAnswers) {
    IdentityPageValues v = GoodCouple();
    v.firstName = "  Pat ";
    v.spouseLastName = " Payer  ";
    ASSERT_TRUE(CheckIdentityPage(v).Passed());
    EXPECT_EQ(v.firstName, CString("Pat"));
    EXPECT_EQ(v.spouseLastName, CString("Payer"));
    NewReturnIdentityAnswers answers;
    FillIdentityAnswers(v, answers);
    EXPECT_EQ(answers.firstName, CString("Pat"));
    EXPECT_EQ(answers.sin, CString("046454286"));
    EXPECT_EQ(answers.birthDate, COleDateTime(1980, 3, 4, 0, 0, 0));
    EXPECT_EQ(answers.spouseBirthDate, COleDateTime(1981, 5, 6, 0, 0, 0)) << "slashes are read as the label shows them";
    EXPECT_EQ(answers.maritalStatus, 0);
}

TEST(NewReturnNavigation, PagesFollowTheProvinceTheSpouseAndTheCoupleChoice) {
    // Identification: provinces and territories go on to the dependants,
    // the non-resident entries straight to the forms.
    EXPECT_EQ(IdentityPageNext(1), LRESULT(IDD_NEWRETURN_DEPENDANTS));
    EXPECT_EQ(IdentityPageNext(13), LRESULT(IDD_NEWRETURN_DEPENDANTS));
    EXPECT_EQ(IdentityPageNext(14), LRESULT(IDD_NEWRETURN_FORMS));
    EXPECT_EQ(IdentityPageNext(16), LRESULT(IDD_NEWRETURN_FORMS));
    // Back from the dependants: the coupling page only with a spouse.
    EXPECT_EQ(DependantsPageBack(0), LRESULT(IDD_NEWRETURN_IDENTITY));
    EXPECT_EQ(DependantsPageBack(1), LRESULT(IDD_NEWRETURN_COUPLE));

    struct Case {
        int choice, spouseIndex, spouseProvince;
        LRESULT go;
        UINT message;
    };
    const Case cases[] = {
        {-1, 9, 9, kWizardStay, 0},                 // no choice: stays without a word
        {0, 9, 9, kWizardSheetOrder, 0},            // together, a province
        {0, 0, 0, kWizardStay, 54061},              // together, no province
        {0, 11, PROV_QC, kWizardStay, 54120},       // together, Quebec
        {1, 0, 0, kWizardSheetOrder, 0},            // own return only: no province needed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice * 100 + c.spouseIndex);
        WizardCheck check;
        EXPECT_EQ(CouplePageNext({c.choice, c.spouseIndex, c.spouseProvince}, check), c.go);
        EXPECT_EQ(check.message, c.message);
    }
}

void Name(DependantRowValues& row, const char* first, const char* last, const char* born) {
    row.firstName = first;
    row.lastName = last;
    row.birthDateText = born;
}

TEST(NewReturnDependantsCheck, RowsInOrderThenEveryIncome) {
    struct Case {
        const char* what;
        std::function<void(DependantRowValues (&)[12])> fill;
        UINT message;
        int control;
        const char* argument;
    };
    const Case cases[] = {
        {"all rows empty", [](auto&) {}, 0, 0, ""},
        {"a named row with a date", [](auto& r) { Name(r[0], "Kim", "Payer", "2015-01-02"); }, 0, 0, ""},
        {"only a last name in row 7", [](auto& r) { Name(r[6], "", "Payer", ""); }, 54021, DependantFirstName(6), ""},
        {"only a first name in row 1", [](auto& r) { Name(r[0], "Kim", "", ""); }, 54014, DependantLastName(0), ""},
        {"only a first name in row 12", [](auto& r) { Name(r[11], "Kim", "", ""); }, 54026, DependantLastName(11), ""},
        {"row 1 without a date", [](auto& r) { Name(r[0], "Kim", "Payer", ""); }, 54015, DependantBirthDate(0), ""},
        {"row 2 with a bad date", [](auto& r) { Name(r[1], "Kim", "Payer", "2015-13-01"); }, 54000, DependantBirthDate(1), ""},
        {"row 12 with a bad date", [](auto& r) { Name(r[11], "Kim", "Payer", "x"); }, 54010, DependantBirthDate(11), ""},
        {"an empty row passes whatever its date", [](auto& r) { Name(r[3], "", "", "garbage"); r[3].relationship = 4; }, 0, 0, ""},
        {"row 3's date before row 5's name", [](auto& r) { Name(r[2], "A", "B", ""); Name(r[4], "C", "", "2000-01-01"); }, 54001, DependantBirthDate(2), ""},
        {"an empty row with a negative income", [](auto& r) { r[9].netIncomeText = "-5"; }, 54030, DependantNetIncome(9), ""},
        {"names before incomes", [](auto& r) { r[0].netIncomeText = "-5"; Name(r[8], "A", "", ""); }, 54023, DependantLastName(8), ""},
        {"an income that is no number", [](auto& r) { r[4].netIncomeText = "abc"; }, 62900, DependantNetIncome(4), "Net income of dependant 5"},
        {"a text before a negative", [](auto& r) { r[0].netIncomeText = "-1"; r[6].netIncomeText = "12O"; }, 62900, DependantNetIncome(6), "Net income of dependant 7"},
        {"amounts with separators pass", [](auto& r) { r[0].netIncomeText = "1,234.50"; }, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DependantRowValues rows[12];
        for (auto& r : rows) r.netIncomeText = "0.00";
        c.fill(rows);
        const WizardCheck check = CheckDependantsPage(rows);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.control, c.control);
        EXPECT_EQ(check.argument, CString(c.argument));
    }
}

TEST(NewReturnDependantsCheck, ThePassedRowsBecomeTheAnswers) {
    DependantRowValues rows[12];
    for (auto& r : rows) r.netIncomeText = "";
    Name(rows[0], "Kim", "Payer", "2015/01/02");
    rows[0].relationship = DEPREL_DAUGHTER;
    rows[0].infirm = DEPINFIRM_NO;
    rows[0].netIncomeText = "1,200.50";
    ASSERT_TRUE(CheckDependantsPage(rows).Passed());
    NewReturnDependantAnswers answers;
    FillDependantAnswers(rows, answers);
    EXPECT_EQ(answers.rows[0].firstName, CString("Kim"));
    EXPECT_EQ(answers.rows[0].birthDate, COleDateTime(2015, 1, 2, 0, 0, 0));
    EXPECT_DOUBLE_EQ(answers.rows[0].netIncome, 1200.5);
    EXPECT_EQ(answers.rows[0].relationship, DEPREL_DAUGHTER);
    EXPECT_EQ(answers.rows[0].infirm, DEPINFIRM_NO);
    EXPECT_DOUBLE_EQ(answers.rows[5].netIncome, 0.0) << "an empty income is nothing, not a refusal";
    EXPECT_EQ(answers.rows[5].relationship, DEPREL_NONE);
}

TEST(NewReturnFormsPage, BothWorkersBenefitBoxesAskAndNoStays) {
    ScriptedPromptHandler prompt;
    ScopedPromptHandler scope(prompt);
    EXPECT_TRUE(ConfirmFormOptionsFinish(1, 0));
    EXPECT_TRUE(ConfirmFormOptionsFinish(0, 1));
    EXPECT_TRUE(prompt.GetShown().empty()) << "one box alone is not asked about";
    prompt.AnswerButton(IDNO);
    EXPECT_FALSE(ConfirmFormOptionsFinish(1, 1));
    prompt.AnswerButton(IDYES);
    EXPECT_TRUE(ConfirmFormOptionsFinish(1, 1));
    ASSERT_EQ(prompt.GetShown().size(), 2u);
    EXPECT_EQ(prompt.GetShown()[0].id, 54157u);
    EXPECT_EQ(prompt.GetShown()[0].style, UINT(MB_YESNO | MB_ICONQUESTION));

    FormOptionValues values;
    values.rrsp = values.tuition = values.transfer = values.rental = values.cwb = 1;
    values.rrspSpouse = values.cwbSpouse = 1;
    NewReturnFormOptions options;
    FillFormOptions(values, options);
    EXPECT_EQ(options.rrspContribution + options.tuition + options.transferFromSpouse + options.rentalIncome +
                  options.workersBenefit,
              5);
}

TEST(NewReturnChecks, MessagesNameTheFieldWhenTheyHaveOne) {
    ScriptedPromptHandler prompt;
    ScopedPromptHandler scope(prompt);
    ShowWizardCheck(WizardCheck{});
    ShowWizardCheck(WizardCheck{54021, DependantFirstName(6), CString()});
    ShowWizardCheck(WizardCheck{62900, DependantNetIncome(2), DependantIncomeFieldName(2)});
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, CString("Please enter first name and last name for dependant 7."));
    EXPECT_NE(std::string(shown[1].text.c_str()).find("\"Net income of dependant 3\""), std::string::npos)
        << shown[1].text.c_str();
}

}  // namespace

// Finish with a spouse and no coupling choice asks; a choice made, or no
// spouse, is taken as it is without a question.
TEST(NewReturnFormsPage, FinishAsksACoupleWhoNeverChoseWhichReturnItIs) {
    ScriptedPromptHandler prompt;
    ScopedPromptHandler scope(prompt);
    const struct {
        int hasSpouse, choice;
        int answer;  // 0: no question expected
        int result;
    } cases[] = {{0, -1, 0, -1}, {1, 0, 0, 0}, {1, 1, 0, 1}, {1, -1, IDYES, 0}, {1, -1, IDNO, 1}, {1, -1, IDCANCEL, -1}};
    for (const auto& c : cases) {
        const size_t before = prompt.GetShown().size();
        if (c.answer) prompt.AnswerButton(c.answer);
        EXPECT_EQ(CouplingChoiceOnFinish(c.hasSpouse, c.choice), c.result) << c.hasSpouse << " " << c.choice;
        EXPECT_EQ(prompt.GetShown().size(), before + (c.answer ? 1u : 0u));
        if (c.answer) {
            EXPECT_EQ(prompt.GetShown().back().id, IDS_WIZ_COUPLE_OR_OWN);
        }
    }
    EXPECT_EQ(prompt.GetUnscriptedCount(), 0);
}
