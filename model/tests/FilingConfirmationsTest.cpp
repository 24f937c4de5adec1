// The outcome of a submission kept in the submitted form, and the base
// names of a person's files.

#include <gtest/gtest.h>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/T1Fields.h"

namespace {

class FilingConfirmationsTest : public ModelTest {
protected:
    std::unique_ptr<CIndividualTaxData2004> Resident() {
        auto p = MakePerson(9);
        p->GetForm(1, true);
        return p;
    }
    static bool LooksLikeNow(const CString& text) {
        COleDateTime t;
        return text.GetLength() == 19 && t.ParseDateTime(text) && t.GetYear() >= 2019;
    }
};

struct T1Step {
    int status;
    const char* text;
};
struct T1Case {
    const char* name;
    bool amended;
    std::vector<T1Step> steps;
    int status;
    const char* text;
};
void PrintTo(const T1Case& c, std::ostream* os) { *os << c.name; }
class T1Outcome : public FilingConfirmationsTest, public ::testing::WithParamInterface<T1Case> {};

TEST_P(T1Outcome, EndsWithItsStatusAndText) {
    const auto& c = GetParam();
    auto p = Resident();
    CFieldForm& t1 = Fields(p->GetForm(1));
    t1.SetFlag(T1F::Amended, c.amended);
    for (const auto& s : c.steps) p->StoreFilingConfirmation(1, s.status, s.text);
    EXPECT_EQ(t1.GetInt(T1F::FilingStatus), c.status);
    EXPECT_EQ(t1.GetText(T1F::FilingText), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1Outcome,
    ::testing::Values(T1Case{"Accepted", false, {{1, "C123"}}, 1, "C123"},
                      T1Case{"AcceptedAmendedIs3", true, {{1, "C124"}}, 3, "C124"},
                      T1Case{"Failed", false, {{-1, "E001 refused"}}, -1, "E001 refused"},
                      T1Case{"FailedThenAccepted", false, {{-1, "E001"}, {1, "C125"}}, 1, "C125"},
                      T1Case{"AcceptedThenFailedKeepsAcceptance", false, {{1, "C126"}, {-1, "timeout"}}, 1, "C126"},
                      T1Case{"AmendedAcceptedThenCancelledKeeps", true, {{1, "C127"}, {0, ""}}, 3, "C127"},
                      T1Case{"OtherStatusStoresOnlyTheStatus", false, {{-1, "E9"}, {0, "ignored"}}, 0, "E9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilingConfirmationsTest, T1TimeIsSetForAcceptanceAndFailure) {
    auto p = Resident();
    p->StoreFilingConfirmation(1, -1, "E1");
    EXPECT_TRUE(LooksLikeNow(Fields(p->GetForm(1)).GetText(T1F::FilingTime)));
}

TEST_F(FilingConfirmationsTest, RepresentativeAuthorisationKeepsAnAcceptedNumber) {
    auto p = Resident();
    CFieldForm& t1013 = Fields(p->GetForm(117, true));
    p->StoreFilingConfirmation(117, -1, "first try failed");
    EXPECT_EQ(t1013.GetInt(11), -1);
    EXPECT_EQ(t1013.GetText(13), "first try failed");
    p->StoreFilingConfirmation(117, 1, "R-777");
    EXPECT_EQ(t1013.GetInt(11), 1);
    EXPECT_EQ(t1013.GetText(12), "R-777");
    EXPECT_TRUE(t1013.GetText(13).IsEmpty());
    EXPECT_TRUE(LooksLikeNow(t1013.GetText(14)));
    p->StoreFilingConfirmation(117, -1, "later failure");
    EXPECT_EQ(t1013.GetInt(11), 1);
    EXPECT_EQ(t1013.GetText(12), "R-777");
    EXPECT_TRUE(t1013.GetText(13).IsEmpty());
}

TEST_F(FilingConfirmationsTest, ForeignIncomeStatementKeepsAnAcceptedNumber) {
    auto p = Resident();
    CFieldForm& t1135 = Fields(p->GetForm(101, true));
    p->StoreFilingConfirmation(101, 1, "F-1");
    p->StoreFilingConfirmation(101, -1, "down");
    EXPECT_EQ(t1135.GetInt(11), 1);
    EXPECT_EQ(t1135.GetText(12), "F-1");
    EXPECT_TRUE(LooksLikeNow(t1135.GetText(14)));
}

TEST_F(FilingConfirmationsTest, DebitAgreementIsStoredOnlyWhenAccepted) {
    auto p = Resident();
    CFieldForm& t183 = Fields(p->GetForm(96, true));
    p->StoreFilingConfirmation(96, -1, "X");
    EXPECT_TRUE(t183.GetText(14).IsEmpty());
    p->StoreFilingConfirmation(96, 1, "PAD42");
    const CString time = t183.GetDate(13).Format("%Y-%m-%d %H:%M:%S");
    EXPECT_EQ(t183.GetText(14), "You sent a PAD at " + time + ", confirmation number [PAD42].");
}

TEST_F(FilingConfirmationsTest, APersonWithoutTheFormOrAnUnknownKindIsLeftAlone) {
    auto p = Resident();
    for (int kind : {96, 101, 117}) p->StoreFilingConfirmation(kind, 1, "N");
    p->StoreFilingConfirmation(55, 1, "N");
    EXPECT_EQ(FormTypes(*p), FormTypes(*Resident()));
    auto noT1 = MakePerson(9);
    const auto before = FormTypes(*noT1);
    noT1->StoreFilingConfirmation(1, 1, "N");
    EXPECT_EQ(FormTypes(*noT1), before);
}

struct NameCase {
    const char* name;
    const char* first;
    const char* last;
    const char* base;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
class BaseName : public FilingConfirmationsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(BaseName, IsSafeAsAFileName) {
    const auto& c = GetParam();
    auto p = Resident();
    Fields(p->GetForm(1)).SetText(T1F::FirstName, c.first);
    Fields(p->GetForm(1)).SetText(T1F::LastName, c.last);
    CString base, def;
    EXPECT_TRUE(p->GetReturnFileBaseName(base));
    EXPECT_TRUE(p->GetDefaultFileName(def));
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(def, base);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseName,
    ::testing::Values(NameCase{"Plain", "Anne", "Roy", "Anne_Roy"},
                      NameCase{"BlankInFirstName", "Anne Marie", "Roy", "Anne_Marie_Roy"},
                      NameCase{"EmptyNames", "", "", "_unknown"},
                      NameCase{"EmptyLastName", "Anne", "", "Anne_unknown"},
                      NameCase{"Separators", "a/b\\c", "d:e", "a_b_c_d_e"},
                      NameCase{"ParentFolder", "..", "../../etc", "___.__.__etc"},
                      NameCase{"LeadingDot", ".hidden", "x", "_hidden_x"},
                      NameCase{"ControlAndReserved", "a\tb\nc", "d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                      NameCase{"Accented", "Ren\xe9", "C\xf4t\xe9", "Ren\xe9_C\xf4t\xe9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilingConfirmationsTest, Section216ReturnIsNamedFromTheT1159) {
    auto p = MakePerson(0);
    p->SetProvinceValue(15);
    CTaxData_Form* t1159 = p->GetForm(161, true);
    Fields(t1159).SetText(1, "Jean Luc");
    Fields(t1159).SetText(2, "Picard");
    CString base;
    p->GetReturnFileBaseName(base);
    EXPECT_EQ(base, "Jean_Luc_Picard");
}

}  // namespace
