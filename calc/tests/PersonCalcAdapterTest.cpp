#include <gtest/gtest.h>

#include <vector>

#include "calc/PersonCalcAdapter.h"
#include "calc/StagedCalculation.h"
#include "calc/tests/TestPerson.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/T1CalcFields.h"

namespace {

std::vector<std::vector<BYTE>> Snapshot(CIndividualTaxData2004& person) {
    std::vector<std::vector<BYTE>> out;
    for (const auto& e : person.Forms()) {
        std::vector<BYTE> bytes;
        CArchive ar(bytes, CArchive::store);
        e->form->Serialize(0, CString(), ar);
        out.push_back(bytes);
    }
    return out;
}

class PersonCalcAdapterTest : public ::testing::Test {
protected:
    PersonCalcAdapterTest() {
        deps.AllocData(12);
        person.SetProvinceValue(9);
        t1 = dynamic_cast<TaxData_T1New*>(person.GetForm(1, true));
        t1->SetDate(T1F::BirthDate, COleDateTime(1980, 1, 1, 0, 0, 0));
        t1->SetInt(T1F::Province, 9);
    }
    CFieldForm* AddT4(double box14, double box16, double box22, double box26) {
        auto* slip = dynamic_cast<CFieldForm*>(person.InsertSlip(1, person.NewId(), 0)->slip);
        slip->SetLineAmount(14, box14);
        slip->SetLineAmount(16, box16);
        slip->SetLineAmount(22, box22);
        slip->SetLineAmount(26, box26);
        return slip;
    }

    _DependantInfoStruct deps;
    CIndividualTaxData2004 person{FALSE, &deps};
    TaxData_T1New* t1 = nullptr;
    FixedCalcEnvironment env;
};

TEST_F(PersonCalcAdapterTest, StagesZeroAndOneOnThePerPersonReturn) {
    AddT4(50000, 2500, 8000, 50000);
    AddT4(10000, 400, 1000, 10000);
    PersonCalcAdapter adapter(person);
    CStagedCalculation calc(adapter, PlainFormMethodCalls(), env);
    calc.CalculateStage(false, 0, 0, false);
    calc.CalculateStage(false, 0, 1, false);
    EXPECT_DOUBLE_EQ(t1->GetAmount(10100), 60000);
    EXPECT_DOUBLE_EQ(t1->GetAmount(43700), 9000);
    EXPECT_EQ(t1->GetInt(T1F::CPPFormChoice), 1);
    EXPECT_TRUE(person.HasForm(150));

    const auto first = Snapshot(person);
    calc.CalculateStage(false, 0, 1, false);
    EXPECT_EQ(Snapshot(person), first);
}

TEST_F(PersonCalcAdapterTest, StageOfAPersonWithTheInstalledEnvironment) {
    auto* t183 = dynamic_cast<CFieldForm*>(person.GetForm(96, true));
    env.businessName = "Tax Shop";
    CalcEnvironment* previous = SetCalcEnvironment(&env);
    EXPECT_EQ(CalculatePersonStage(person, false, 0, 0, false), 0);
    SetCalcEnvironment(previous);
    EXPECT_EQ(t183->GetText(3), CString("Tax Shop"));
}

TEST_F(PersonCalcAdapterTest, QuebecSlipsChooseRC381AndEveryT4IsAccountedForOnTheCPT20) {
    auto* cpt20 = dynamic_cast<CFieldForm*>(person.GetForm(57, true));
    for (int i = 0; i < 7; ++i)
        AddT4(10000, 0, 500, 10000)->SetInt(10, 11);  // Quebec, no CPP
    PersonCalcAdapter adapter(person);
    CStagedCalculation calc(adapter, PlainFormMethodCalls(), env);
    calc.CalculateStage(false, 0, 1, false);
    EXPECT_EQ(t1->GetInt(T1F::CPPFormChoice), 2);
    EXPECT_TRUE(person.HasForm(148));
    EXPECT_EQ(cpt20->GetInt(60), 1) << "the seventh slip is counted, not dropped";
    EXPECT_DOUBLE_EQ(t1->GetAmount(43700), 3500);
}

// Slips of the per-person return, box by box, into the fields stage 1
// posts them to.
TEST_F(PersonCalcAdapterTest, SlipBoxesReachTheirFieldsThroughTheTotals) {
    t1->SetDate(T1F::BirthDate, COleDateTime(1952, 1, 1, 0, 0, 0));
    for (int type : {9, 23, 49, 118, 148})
        person.GetForm(type, true);
    auto* quebec = AddT4(20000.20, 0, 1000, 20000.20);
    quebec->SetInt(10, 11);   // Quebec, no CPP
    quebec->SetInt(4, 1);     // exempt from QPP
    auto* other = AddT4(30000.30, 1400.14, 2000, 30000.30);
    other->SetLineAmount(46, 120.50);
    other->SetLineAmount(31, 640.64);
    other->SetLineAmount(32, 1250.12);
    other->SetInt(5, 1);      // EI-exempt
    auto slip = [&](int type) { return dynamic_cast<CFieldForm*>(person.InsertSlip(type, person.NewId(), 0)->slip); };
    auto* t4a = slip(2);
    t4a->SetLineAmount(46, 79.55);
    t4a->SetLineAmount(16, 15000.25);
    slip(15)->SetLineAmount(14, 3000.10);   // T4A-RCA
    slip(9)->SetLineAmount(35, 12345.67);   // T3 eligible death benefits

    PersonCalcAdapter adapter(person);
    CStagedCalculation calc(adapter, PlainFormMethodCalls(), env);
    calc.CalculateStage(false, 0, 1, false);

    auto form = [&](int type) { return dynamic_cast<CFieldForm*>(person.GetForm(type, false)); };
    const PostedField posted[] = {
        {"T3 box 35 above 10000", t1, T1C::T3DeathBenefitsOver10000, 2345.67},
        {"T4 and T4A box 46", form(9), 60, 200.05},
        {"T4 box 32", form(49), 3, 1250.12},
        {"T4 box 31", form(49), 4, 640.64},
        {"T4A box 16", form(118), 74, 15000.25},
        {"T4A-RCA box 14", form(118), 75, 3000.10},
        {"T4 box 16", form(148), 20, 1400.14},
        {"T4 slips with CPP", form(148), 63, 1},
        {"the Quebec slip without CPP", form(148), 64, 1},
        {"QPP-exempt Quebec slip", form(148), 62, 1},
        {"no CPP-exempt slip among the others", form(148), 61, 0},
        {"one T4 is not EI-exempt", form(23), 60, 0},
        {"Quebec employment", form(23), 62, 1},
    };
    for (const auto& p : posted)
        EXPECT_NEAR(ReadPosted(*p.form, p.field), p.expected, 0.001) << p.what;
}

TEST_F(PersonCalcAdapterTest, ListsInOrder) {
    person.GetForm(4, true);
    person.GetForm(5, true);
    AddT4(1, 0, 0, 0);
    PersonCalcAdapter adapter(person);
    const std::vector<CTaxData_Form*> forms = adapter.Forms();
    ASSERT_GE(forms.size(), 3u);
    EXPECT_EQ(adapter.FormsOfType(4).size(), 1u);
    EXPECT_EQ(adapter.SlipsOfType(1).size(), 1u);
    EXPECT_EQ(adapter.GetForm(5, false), person.GetForm(5, false));
}

// The forms of a type as the list holds them, in list order; entries whose
// form was taken out are passed over.
std::vector<CTaxData_Form*> WalkFormsOfType(const CIndividualTaxData2004& person, int type) {
    std::vector<CTaxData_Form*> out;
    for (const auto& e : person.Forms())
        if (e->form && (type == 0 || e->formType == type)) out.push_back(e->form);
    return out;
}

// The forms of a type answer what a walk of the list answers, for types
// held not at all, once or several times, after every kind of change.
TEST_F(PersonCalcAdapterTest, FormsOfTypeFollowTheFormList) {
    PersonCalcAdapter adapter(person);
    auto expectTheList = [&](const char* when) {
        for (int type = 0; type <= 180; ++type)
            EXPECT_EQ(adapter.FormsOfType(type), WalkFormsOfType(person, type)) << when << ", type " << type;
        EXPECT_EQ(adapter.Forms(), WalkFormsOfType(person, 0)) << when;
    };
    expectTheList("start");
    person.GetForm(4, true);
    person.InsertForm(12, person.NewId(), true, 0, true);
    person.InsertForm(12, person.NewId(), true, 0, true);
    person.InsertForm(12, person.NewId(), true, 0, true);
    person.InsertForm(125, person.NewId(), true, 0, true);
    expectTheList("forms added");
    person.RemoveForm(person.GetForm(125, false), false);  // the entry stays, without its form
    expectTheList("a form taken out of its entry");
    std::vector<CTaxData_Form*> rentals = adapter.FormsOfType(12);
    ASSERT_EQ(rentals.size(), 3u);
    person.RemoveForm(rentals[1], true);
    expectTheList("one of three T776 removed");
    person.RemoveForm(adapter.FormsOfType(12)[0], true);
    expectTheList("one T776 left");
    person.RemoveForm(person.GetForm(4, false), true);
    expectTheList("Schedule 3 removed");
}

}  // namespace
