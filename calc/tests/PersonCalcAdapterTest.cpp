#include <gtest/gtest.h>

#include <vector>

#include "calc/PersonCalcAdapter.h"
#include "calc/StagedCalculation.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"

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

}  // namespace
