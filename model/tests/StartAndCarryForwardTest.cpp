// Starting a return from identity data, preparing an amended return, and
// carrying last year's return forward. Last year's files are written by our
// own writer with tax year 2018.

#include <gtest/gtest.h>

#include <cstring>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"

namespace {

// A row of a field that a library version keeps as a whole number or an amount.
double FormFieldValue(const CFieldForm& f, DWORD id, int row) {
    const FieldDef& d = f.GetFieldTable().At(static_cast<size_t>(f.GetFieldTable().IndexOfId(id)));
    return d.kind == FieldKind::Integer ? f.GetInt(id, row) : f.GetAmount(id, row);
}

class StartReturnTest : public ModelTest {
protected:
    std::unique_ptr<CIndividualTaxData2004> Fresh() { return std::make_unique<CIndividualTaxData2004>(TRUE, &deps); }
    static STRUCT_TAXPAYER_BASICINFO Info(int province, int marital) {
        STRUCT_TAXPAYER_BASICINFO info;
        info.province = province;
        info.firstName = "Anne";
        info.lastName = "Roy";
        info.sin = "046454286";
        info.birthDate = COleDateTime(1975, 3, 4, 0, 0, 0);
        info.maritalStatus = marital;
        info.spouseFirstName = "Paul";
        info.spouseLastName = "Roy";
        info.spouseSin = "193456787";
        info.spouseBirthDate = COleDateTime(1974, 8, 9, 0, 0, 0);
        return info;
    }
};

TEST_F(StartReturnTest, ResidentGetsDefaultFormsIdentityAndSpouseClaim) {
    auto p = Fresh();
    p->SetCoupledFlagOnly(true);
    p->SetBasicInfo(Info(9, MARITAL_MARRIED));
    EXPECT_FALSE(p->IsCoupledReturn());
    EXPECT_EQ(p->GetProvince(), 9);
    EXPECT_EQ(p->GetFileVersion(), PW_RETURN_FILE_VERSION);
    CFieldForm& t1 = Fields(p->GetForm(1));
    EXPECT_EQ(t1.GetText(T1F::FirstName) + " " + t1.GetText(T1F::LastName) + " " + t1.GetText(T1F::SIN),
              "Anne Roy 046454286");
    EXPECT_EQ(t1.GetDate(T1F::BirthDate), COleDateTime(1975, 3, 4, 0, 0, 0));
    EXPECT_EQ(t1.GetInt(T1F::Province), 9);
    EXPECT_EQ(t1.GetText(T1F::ProvinceName), GetProvinceInfo(9)->name);
    EXPECT_EQ(t1.GetText(T1F::SpouseFirstName) + " " + t1.GetText(T1F::SpouseSIN), "Paul 193456787");
    EXPECT_EQ(t1.GetDate(T1F::SpouseBirthDate), COleDateTime(1974, 8, 9, 0, 0, 0));
    ASSERT_TRUE(p->HasForm(6));
    EXPECT_TRUE(Fields(p->GetForm(6)).GetFlag(1));
    int wizardRows = 0;
    for (int type = 1; type <= 6; ++type) wizardRows += GetTaxWizardInfo(type)->createWithEveryReturn ? 1 : 0;
    EXPECT_EQ(p->GetWizardDataCount(), wizardRows);
    std::set<int> loaded;
    p->GetProvsTaxMgr().GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, std::set<int>({9}));
}

TEST_F(StartReturnTest, WithoutASpouseTheSpouseIdentityStaysEmpty) {
    auto p = Fresh();
    p->SetBasicInfo(Info(9, MARITAL_DIVORCED));
    CFieldForm& t1 = Fields(p->GetForm(1));
    EXPECT_TRUE(t1.GetText(T1F::SpouseFirstName).IsEmpty());
    EXPECT_TRUE(t1.GetText(T1F::SpouseSIN).IsEmpty());
    EXPECT_FALSE(p->HasForm(6) && Fields(p->GetForm(6)).GetFlag(1));
    EXPECT_EQ(t1.GetAmount(30300), 0);
}

TEST_F(StartReturnTest, Section216ReturnHasOnlyItsT1159) {
    auto p = Fresh();
    p->SetBasicInfo(Info(15, MARITAL_MARRIED));
    EXPECT_EQ(FormTypes(*p), std::vector<int>({161}));
    CFieldForm& t1159 = Fields(p->GetForm(161));
    EXPECT_EQ(t1159.GetText(1) + " " + t1159.GetText(2) + " " + t1159.GetText(3), "Anne Roy 046454286");
    EXPECT_EQ(p->GetWizardDataCount(), 0);
}

TEST_F(StartReturnTest, AmendedReturnCopiesTheSummaryAndMarksTheT1) {
    auto p = Fresh();
    p->SetBasicInfo(Info(9, MARITAL_SINGLE));
    p->RemoveForm(p->GetForm(93), true);
    EXPECT_EQ(p->PrepareReFile(), -1);
    EXPECT_FALSE(Fields(p->GetForm(1)).GetFlag(T1F::Amended));

    CTaxData_Form* summary = p->GetForm(93, true);
    SetAny(summary, 4321);
    ASSERT_EQ(p->PrepareReFile(), 0);
    EXPECT_EQ(GetAny(p->GetForm(159)), 4321);
    EXPECT_EQ(p->GetFormCount(159), 1);
    EXPECT_TRUE(Fields(p->GetForm(1)).GetFlag(T1F::Amended));
    EXPECT_EQ(Fields(p->GetForm(1)).GetInt(T1F::FilingStatus), 2);
    p->StoreFilingConfirmation(1, 1, "A1");
    EXPECT_EQ(Fields(p->GetForm(1)).GetInt(T1F::FilingStatus), 3);
}

// ---- carrying last year's return forward

class CarryForwardTest : public StartReturnTest {
protected:
    static constexpr double kTotalIncome = 51000;
    static constexpr double kRents = 9000;
    static constexpr double kSlipIncome = 42000;

    // Last year's return as our writer stores it, with tax year 2018.
    std::vector<BYTE> LastYearFile(const std::function<void(CIndividualTaxData2004&)>& more = {}) {
        auto p = MakePerson(9);
        p->EnsureDefaultForms(1, 9);
        CFieldForm& t1 = Fields(p->GetForm(1));
        t1.SetText(T1F::SIN, "046454286");
        t1.SetAmount(15000, kTotalIncome);
        t1.SetInt(T1F::FilingStatus, 1);
        CTaxData_Form* t776 = p->InsertForm(12, p->NewId(), true, 0, false)->form;
        Fields(t776).SetText(1, "5 Elm St");
        Fields(t776).SetAmount(8141, kRents);
        p->GetForm(5, true);    // Schedule 4: nothing of it is carried
        p->GetForm(159, true);  // last year's amended summary
        p->GetForm(148, true);  // RC381
        SetAny(p->GetForm(93, true), 777);
        Fields(p->InsertSlip(1, p->NewId(), 0)->slip).SetAmount(14, kSlipIncome);
        SetAny(p->InsertNote(p->NewId())->note, 1);
        if (more) more(*p);
        std::vector<BYTE> bytes;
        CArchive ar(bytes, CArchive::store);
        EXPECT_EQ(p->Serialize(1, ar), 66048);
        const LONG year2018 = 2018;
        std::memcpy(bytes.data() + 4, &year2018, sizeof(year2018));
        return bytes;
    }
    std::unique_ptr<CIndividualTaxData2004> Loaded(std::vector<BYTE> bytes) {
        auto q = Fresh();
        CArchive ar(bytes, CArchive::load);
        EXPECT_EQ(q->Serialize(1, ar), 66048);
        EXPECT_EQ(q->GetTaxYear(), 2018);
        return q;
    }
    static CFieldForm* FirstOfType(CIndividualTaxData2004& p, int type) {
        for (const auto& e : p.Forms())
            if (e->formType == type) return &Fields(e->form);
        return nullptr;
    }
};

struct OptionCase {
    const char* name;
    LastYearImportOptions options;
    int notes, slips;
    bool schedule4Kept;
    double totalIncome, rents, slipIncome;
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }
class CarryForwardOption : public CarryForwardTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(CarryForwardOption, KeepsConvertsOrDrops) {
    const auto& c = GetParam();
    auto q = Loaded(LastYearFile());
    q->ImportLastYearForms(&c.options);

    EXPECT_EQ(q->GetNoteCount(), c.notes);
    EXPECT_EQ(q->GetSlipCount(0), c.slips);
    EXPECT_EQ(q->HasForm(5), c.schedule4Kept);
    EXPECT_FALSE(q->HasForm(159));
    EXPECT_FALSE(q->HasForm(148));
    EXPECT_EQ(q->GetFormCount(150), 1);  // in the RC381's place

    CFieldForm& t1 = Fields(q->GetForm(1));
    EXPECT_EQ(t1.GetText(T1F::SIN), "046454286");  // carried in every case
    EXPECT_EQ(t1.GetAmount(15000), c.totalIncome);
    EXPECT_EQ(t1.GetInt(T1F::FilingStatus), 0);     // about last year's filing only
    CFieldForm* t776 = FirstOfType(*q, 12);
    ASSERT_NE(t776, nullptr);
    EXPECT_EQ(t776->GetText(1), "5 Elm St");
    EXPECT_EQ(t776->GetAmount(8141), c.rents);
    if (c.slips) { EXPECT_EQ(Fields(q->Slips()[0]->slip).GetAmount(14), c.slipIncome); }
}

LastYearImportOptions Opt(bool notes, bool selfEmployment, bool all, bool values) {
    LastYearImportOptions o;
    o.keepNotes = notes;
    o.keepSelfEmploymentValues = selfEmployment;
    o.keepAllFormsAndSlips = all;
    o.keepLastYearValues = values;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarryForwardOption,
    ::testing::Values(
        OptionCase{"NoOption", Opt(false, false, false, false), 0, 0, false, 0, 0, 0},
        OptionCase{"KeepNotes", Opt(true, false, false, false), 1, 0, false, 0, 0, 0},
        OptionCase{"KeepSelfEmploymentValues", Opt(false, true, false, false), 0, 0, false, 0, 9000, 0},
        OptionCase{"KeepAllFormsAndSlips", Opt(false, false, true, false), 0, 1, true, 0, 0, 0},
        OptionCase{"KeepLastYearValues", Opt(false, false, false, true), 0, 0, false, 51000, 9000, 0},
        OptionCase{"KeepAllWithValues", Opt(false, false, true, true), 0, 1, true, 51000, 9000, 42000},
        OptionCase{"Everything", Opt(true, true, true, true), 1, 1, true, 51000, 9000, 42000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryForwardTest, LastYearsSummaryIsKeptAs165Unconverted) {
    auto q = Loaded(LastYearFile());
    const LastYearImportOptions none;
    q->ImportLastYearForms(&none);
    ASSERT_EQ(q->GetFormCount(165), 1);
    EXPECT_EQ(GetAny(q->GetForm(165)), 777);
}

TEST_F(CarryForwardTest, TheNewScheduleEightTakesANewIdAtTheEnd) {
    auto q = Loaded(LastYearFile());
    int highest = 0;
    for (const auto& e : q->Forms()) highest = std::max(highest, e->id);
    const LastYearImportOptions none;
    q->ImportLastYearForms(&none);
    const auto& last = *q->Forms().back();
    EXPECT_EQ(last.formType, 150);
    EXPECT_GT(last.id, highest);
    EXPECT_EQ(last.shareId, 0);
}

TEST_F(CarryForwardTest, AnRC381NextToAScheduleEightLeavesOneScheduleEight) {
    for (bool keepAll : {false, true}) {
        auto r = Loaded(LastYearFile([](CIndividualTaxData2004& p) { p.GetForm(150, true); }));
        const LastYearImportOptions o = Opt(false, false, keepAll, false);
        r->ImportLastYearForms(&o);
        EXPECT_EQ(r->GetFormCount(150), 1) << keepAll;
        EXPECT_FALSE(r->HasForm(148));
    }
}

TEST_F(CarryForwardTest, CarriedValuesOfAnOlderReturnGoIntoTheT1) {
    for (double moving : {0.005, 12.5}) {
        auto q = Loaded(LastYearFile());
        q->m_carriedMovingAmount = moving;
        q->m_carriedOldSch1Flag = true;
        q->m_carriedOldSch1Values[0] = 5;
        q->m_carriedOldSch1Values[1] = 0;
        q->m_carriedOldSch1Values[2] = 7;
        const LastYearImportOptions none;
        q->ImportLastYearForms(&none);
        CFieldForm& t1 = Fields(q->GetForm(1));
        EXPECT_EQ(t1.GetAmount(T1F::CarriedMoving), moving >= 0.009 ? moving : 0.0) << moving;
        EXPECT_TRUE(t1.GetFlag(T1F::DisabilityClaim));
        EXPECT_EQ(FormFieldValue(t1, T1F::OldSch1Values, 0), 5);
        EXPECT_EQ(FormFieldValue(t1, T1F::OldSch1Values, 1), 0);
        EXPECT_EQ(FormFieldValue(t1, T1F::OldSch1Values, 2), 7);
    }
}

TEST_F(CarryForwardTest, APersonWithoutAMainFormIsLeftAlone) {
    auto p = MakePerson(9);
    p->InsertSlip(1, p->NewId(), 0);
    p->GetForm(5, true);
    const auto before = FormTypes(*p);
    const LastYearImportOptions none;
    p->ImportLastYearForms(&none);
    EXPECT_EQ(FormTypes(*p), before);
    EXPECT_EQ(p->GetSlipCount(0), 1);
}

}  // namespace
