#include "model/SlipsTotal.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "model/tests/ModelTestSupport.h"

namespace {

using Fields = std::initializer_list<std::pair<const char*, double>>;

class SlipsTotalTest : public ModelTest {
protected:
    CTaxData_Form* AddSlip(CIndividualTaxData2004& p, int type, Fields fields) {
        STRUCT_SLIP_ITEM* e = p.InsertSlip(type, p.NewId(), 0);
        EXPECT_NE(e, nullptr);
        for (const auto& [k, v] : fields) SetFieldAmount(*e->slip, k, v);
        return e->slip;
    }
    STRUCT_SLIPS_TOTAL Totals(CIndividualTaxData2004& p, std::vector<int>* required = nullptr) {
        STRUCT_SLIPS_TOTAL t;
        std::vector<int> types;
        p.CalculateSlipsTotal(t, types);
        if (required) *required = types;
        return t;
    }
};

// Several T4 (one Quebec without CPP, one Quebec with a cent of CPP), two
// T4A, a T5, a T3 and a T2202 for an Ontario resident under 65.
class MixedSlipsTest : public SlipsTotalTest {
protected:
    void SetUp() override {
        SlipsTotalTest::SetUp();
        p = MakePerson(9);
        p->GetForm(1, true);
        AddSlip(*p, 1, {{"province", 9}, {"14", 50000}, {"16", 2748.90}, {"18", 860.22}, {"20", 1200}, {"22", 9000},
                        {"24", 53100}, {"26", 57400}, {"44", 650}, {"46", 100}, {"52", 3000}});
        AddSlip(*p, 1, {{"province", 11}, {"14", 30000}, {"17", 1500}, {"18", 400}, {"22", 4500}, {"26", 30000},
                        {"55", 150}, {"indian", 1}});
        AddSlip(*p, 1, {{"province", 11}, {"14", 1000}, {"16", 0.01}, {"r", 10}, {"66", 200}, {"67", 50},
                        {"eiExempt", 1}, {"cppExempt", 1}});
        AddSlip(*p, 2, {{"16", 5000}, {"18", 1000}, {"20", 300}, {"22", 1200}, {"24", 400}, {"28", 100}, {"105", 300},
                        {"106", 12000}, {"40", 250}, {"46", 75}, {"107", 20}, {"127", 30}});
        AddSlip(*p, 2, {{"105", 300}});
        AddSlip(*p, 8, {{"c10", 100}, {"c11", 80}, {"c18", 40}, {"c24", 1000}, {"c25", 1380}, {"rep8", 12}, {"j", 200}});
        AddSlip(*p, 9, {{"a", 500}, {"e", 60}, {"rep4", 5}});
        AddSlip(*p, 25, {{"partTimeMonths1", 4}, {"fees1", 1500}, {"fullTimeMonths2", 8}, {"fees2", 6000}});
        t = Totals(*p, &required);
    }
    std::unique_ptr<CIndividualTaxData2004> p;
    STRUCT_SLIPS_TOTAL t;
    std::vector<int> required;
};

TEST_F(MixedSlipsTest, T4Boxes) {
    EXPECT_EQ(t.t4CountQuebecNoCpp, 1);
    EXPECT_EQ(t.t4CountOthers, 2);
    EXPECT_EQ(t.GetT4SlipCount(), 3);
    EXPECT_EQ(t.GetT4SlipCountWithCPP(), 2);
    EXPECT_DOUBLE_EQ(t.t4Box14, 81000);
    EXPECT_DOUBLE_EQ(t.t4Box14Quebec, 31000);  // 30000 + 1000 (with a cent of CPP, still Quebec)
    EXPECT_DOUBLE_EQ(t.t4Box14Others, 50000);
    EXPECT_DOUBLE_EQ(t.t4Box16, 2748.91);
    EXPECT_DOUBLE_EQ(t.t4Box17, 1500);
    EXPECT_DOUBLE_EQ(t.t4Box18, 1260.22);
    EXPECT_DOUBLE_EQ(t.t4Box20, 1200);
    EXPECT_DOUBLE_EQ(t.t4Box22, 13500);
    EXPECT_DOUBLE_EQ(t.t4Box24, 53100);
    EXPECT_DOUBLE_EQ(t.t4Box26, 87400);
    EXPECT_DOUBLE_EQ(t.t4Box26QuebecNoCpp, 30000);
    EXPECT_DOUBLE_EQ(t.t4Box26Others, 57400);
    EXPECT_DOUBLE_EQ(t.t4Box44, 650);
    EXPECT_DOUBLE_EQ(t.t4Box46, 100);
    EXPECT_DOUBLE_EQ(t.t4Box52, 3000);
    EXPECT_DOUBLE_EQ(t.t4Box55, 150);
    EXPECT_DOUBLE_EQ(t.t4Box14EiExempt, 1000);
    EXPECT_DOUBLE_EQ(t.t4Box55EiExempt, 0);
    EXPECT_EQ(t.t4AllEiExempt, 0);
    EXPECT_EQ(t.t4CppExemptAmongOthers, 1);
    EXPECT_EQ(t.t4CppExemptAmongQuebecNoCpp, 0);
    EXPECT_DOUBLE_EQ(t.t4R, 10);
    EXPECT_DOUBLE_EQ(t.t4QuebecRBox14, 1000);
    EXPECT_DOUBLE_EQ(t.t4QuebecRBox66, 200);
    EXPECT_DOUBLE_EQ(t.t4QuebecRBox67, 50);
    EXPECT_DOUBLE_EQ(t.t4Box66, 200);
    EXPECT_DOUBLE_EQ(t.t4Box67, 50);
    EXPECT_DOUBLE_EQ(t.t4Box6667NoIncomeTaxed, 0);
    EXPECT_EQ(t.t4FishingSeen, 0);
    EXPECT_EQ(t.exemptIncome, 1);  // the Quebec slip's Indian-exempt item
}

TEST_F(MixedSlipsTest, T4ABoxes) {
    EXPECT_DOUBLE_EQ(t.t4aBox16, 5000);
    EXPECT_DOUBLE_EQ(t.t4aBox18, 1000);
    EXPECT_DOUBLE_EQ(t.t4aBox20, 300);
    EXPECT_DOUBLE_EQ(t.t4aBox22, 1200);
    EXPECT_DOUBLE_EQ(t.t4aBox24Other, 400);  // under 65, flag 1 clear
    EXPECT_DOUBLE_EQ(t.t4aBox24Senior, 0);
    EXPECT_DOUBLE_EQ(t.t4aBox28, 2100);      // 100 + the 2000 of box 106 above 10000
    EXPECT_DOUBLE_EQ(t.t4aBox40, 250);
    EXPECT_DOUBLE_EQ(t.t4aBox46, 75);
    EXPECT_DOUBLE_EQ(t.t4aBox105Others, 600);
    EXPECT_DOUBLE_EQ(t.t4aBox105Over500, 100);  // 300 + 300 - 500 once
    EXPECT_DOUBLE_EQ(t.t4aFrom106[0], 12000);
    EXPECT_DOUBLE_EQ(t.t4aFrom106[1], 20);
    EXPECT_DOUBLE_EQ(t.t4aFrom106[8], 30);
    // 18 + (105 - 500 clamped) + 28 + 30 + 40 + 107 + 127 of the slip with tax withheld
    EXPECT_DOUBLE_EQ(t.t4aIncomeTaxWithheld, 1000 + 0 + 100 + 0 + 250 + 20 + 30);
    EXPECT_DOUBLE_EQ(t.pensionTaxWithheld, 1200);
}

TEST_F(MixedSlipsTest, T5T3AndT2202Boxes) {
    EXPECT_DOUBLE_EQ(t.t5After10, 100);
    EXPECT_DOUBLE_EQ(t.t5After11, 80);
    EXPECT_DOUBLE_EQ(t.t5I, 40);
    EXPECT_DOUBLE_EQ(t.t5After24, 1000);
    EXPECT_DOUBLE_EQ(t.t5After25, 1380);
    EXPECT_DOUBLE_EQ(t.t5Rep[7], 12);
    EXPECT_DOUBLE_EQ(t.t5JOther, 200);
    EXPECT_DOUBLE_EQ(t.t5JSeniorOrFlag2, 0);
    EXPECT_DOUBLE_EQ(t.t3A, 500);
    EXPECT_EQ(t.t3APresent, 1);
    EXPECT_DOUBLE_EQ(t.t3ALessRep1, 500);
    EXPECT_DOUBLE_EQ(t.t3E, 60);
    EXPECT_DOUBLE_EQ(t.t3Rep[3], 5);
    EXPECT_DOUBLE_EQ(t.t2202PartTimeMonths[0], 4);
    EXPECT_DOUBLE_EQ(t.t2202FullTimeMonths[1], 8);
    EXPECT_DOUBLE_EQ(t.t2202FeesPartTime, 1500);
    EXPECT_DOUBLE_EQ(t.t2202FeesOther, 6000);
}

TEST_F(MixedSlipsTest, RequiredFormsInRuleOrder) {
    EXPECT_EQ(required, std::vector<int>({4, 5, 35, 148, 23, 9, 5, 4, 11, 35, 17, 9, 171}));
    EXPECT_EQ(FormTypes(*p), std::vector<int>({25, 1, 4, 32, 5, 35, 148, 23, 9, 11, 17, 171}));
    EXPECT_FALSE(p->HasForm(150));  // RC381 wins over Schedule 8

    std::vector<int> again;
    Totals(*p, &again);
    EXPECT_EQ(again, required);
    EXPECT_EQ(p->GetFormCount(0), 12);
}

TEST_F(SlipsTotalTest, NoSlipsNoTotalsNoForms) {
    auto p = MakePerson(9);
    p->GetForm(1, true);
    const int forms = p->GetFormCount(0);
    std::vector<int> required;
    STRUCT_SLIPS_TOTAL t = Totals(*p, &required);
    EXPECT_TRUE(required.empty());
    EXPECT_EQ(p->GetFormCount(0), forms);
    EXPECT_EQ(t.t4AllEiExempt, 1);
    EXPECT_EQ(t.t5007MinRatio, 1.0);
    EXPECT_EQ(t.GetT4SlipCount(), 0);
    EXPECT_EQ(t.t4Box14, 0);
}

struct QuebecCppCase {
    const char* name;
    double box16;
    int quebecNoCpp;
    int others;
};

class QuebecT4 : public SlipsTotalTest, public ::testing::WithParamInterface<QuebecCppCase> {};

TEST_P(QuebecT4, CountsWithoutCppUnlessBox16IsPositive) {
    const auto& c = GetParam();
    auto p = MakePerson(11);
    AddSlip(*p, 1, {{"province", 11}, {"14", 20000}, {"16", c.box16}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_EQ(t.t4CountQuebecNoCpp, c.quebecNoCpp);
    EXPECT_EQ(t.t4CountOthers, c.others);
    EXPECT_DOUBLE_EQ(t.t4Box14Quebec, 20000);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuebecT4,
                         ::testing::Values(QuebecCppCase{"Box16_0", 0, 1, 0}, QuebecCppCase{"Box16_0_0089", 0.0089, 1, 0},
                                           QuebecCppCase{"Box16_0_009", 0.009, 0, 1},
                                           QuebecCppCase{"Box16_0_01", 0.01, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct T4AThresholdCase {
    const char* name;
    std::vector<double> box105;
    double box106;
    double over500;
    double box28;
};

class T4AThresholds : public SlipsTotalTest, public ::testing::WithParamInterface<T4AThresholdCase> {};

TEST_P(T4AThresholds, Box105Over500AndBox106Over10000) {
    const auto& c = GetParam();
    auto p = MakePerson(9);
    for (double v : c.box105) AddSlip(*p, 2, {{"105", v}});
    AddSlip(*p, 2, {{"106", c.box106}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_NEAR(t.t4aBox105Over500, c.over500, 1e-9);
    EXPECT_NEAR(t.t4aBox28, c.box28, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T4AThresholds,
    ::testing::Values(T4AThresholdCase{"Two300_Gives100", {300, 300}, 0, 100, 0},
                      T4AThresholdCase{"One500_GivesNothing", {500}, 0, 0, 0},
                      T4AThresholdCase{"One500_01_GivesACent", {500.01}, 0, 0.01, 0},
                      T4AThresholdCase{"Box106_12000_Adds2000", {}, 12000, 0, 2000},
                      T4AThresholdCase{"Box106_10000_AddsNothing", {}, 10000, 0, 0},
                      T4AThresholdCase{"Box106_10000_01_AddsACent", {}, 10000.01, 0, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipsTotalTest, LatestT4EBox7ReplacesTheEarlierOne) {
    auto p = MakePerson(9);
    AddSlip(*p, 5, {{"7", 14.5}, {"14", 3000}, {"18", 3500}});
    AddSlip(*p, 5, {{"7", 12}, {"14", 2000}, {"18", 100}});
    AddSlip(*p, 5, {{"14", 10}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_DOUBLE_EQ(t.t4eBox7, 12);
    EXPECT_DOUBLE_EQ(t.t4eBox14LessBox18, 0 + 1900 + 10);  // clamped slip by slip
}

TEST_F(SlipsTotalTest, Schedule8WhenCppWithoutQuebecPension) {
    auto p = MakePerson(9);
    AddSlip(*p, 1, {{"province", 9}, {"14", 40000}, {"16", 2000}});
    std::vector<int> required;
    Totals(*p, &required);
    EXPECT_EQ(required, std::vector<int>({150}));
    EXPECT_FALSE(p->HasForm(148));
}

struct AgeCase {
    const char* name;
    bool hasT1;
    bool senior;
    double expectSenior;
};

class AgeRule : public SlipsTotalTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeRule, SeniorTotalsNeedAT1SayingSo) {
    const auto& c = GetParam();
    CIndividualTaxData2004 p(TRUE, &deps);
    p.SetProvince(0, c.hasT1 ? 9 : 15);
    if (c.hasT1) Set(p.GetForm(1, true), "age65", c.senior ? 1 : 0);
    else p.GetForm(161, true);
    AddSlip(p, 2, {{"24", 100}, {"s", 10}});
    AddSlip(p, 7, {{"16", 1000}, {"20", 40}});
    AddSlip(p, 8, {{"j", 30}});
    STRUCT_SLIPS_TOTAL t = Totals(p);
    EXPECT_DOUBLE_EQ(t.t4aBox24Senior, 100 * c.expectSenior);
    EXPECT_DOUBLE_EQ(t.t4aBox24Other, 100 * (1 - c.expectSenior));
    EXPECT_DOUBLE_EQ(t.t4aSSenior, 10 * c.expectSenior);
    EXPECT_DOUBLE_EQ(t.t4rifBox16Senior, 1000 * c.expectSenior);
    EXPECT_DOUBLE_EQ(t.t4rifBox20Other, 40 * (1 - c.expectSenior));
    EXPECT_DOUBLE_EQ(t.t5JSeniorOrFlag2, 30 * c.expectSenior);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgeRule,
                         ::testing::Values(AgeCase{"Under65", true, false, 0}, AgeCase{"Senior", true, true, 1},
                                           AgeCase{"Section216WithoutT1", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RifCase {
    const char* name;
    bool flag1, flag2, senior;
    double box22NotEligible, box22Eligible, withBox28;
};

class T4RIFBox22 : public SlipsTotalTest, public ::testing::WithParamInterface<RifCase> {};

TEST_P(T4RIFBox22, EligibilityFollowsFlagsAndAge) {
    const auto& c = GetParam();
    auto p = MakePerson(9);
    Set(p->GetForm(1, true), "age65", c.senior);
    AddSlip(*p, 7, {{"16", 1000}, {"22", 500}, {"28", 50}, {"flag1", c.flag1 ? 1.0 : 0.0}, {"flag2", c.flag2 ? 1.0 : 0.0}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_DOUBLE_EQ(t.t4rifBox22NotEligible, c.box22NotEligible);
    EXPECT_DOUBLE_EQ(t.t4rifBox22Eligible, c.box22Eligible);
    EXPECT_DOUBLE_EQ(t.t4rifWithBox28, c.withBox28);
    EXPECT_DOUBLE_EQ(t.pensionTaxWithheld, 50);
}

INSTANTIATE_TEST_SUITE_P(Cases, T4RIFBox22,
                         ::testing::Values(RifCase{"Under65", false, false, false, 0, 500, 1500},
                                           RifCase{"Flag1", true, false, false, 500, 0, 0},
                                           RifCase{"Flag2Under65", false, true, false, 0, 500, 1500},
                                           RifCase{"Flag2Senior", false, true, true, 500, 0, 0},
                                           RifCase{"Senior", false, false, true, 0, 500, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipsTotalTest, T4APGreatestValuesNeedACentMoreAndBox14Or16) {
    auto p = MakePerson(9);
    AddSlip(*p, 3, {{"14", 100}, {"21", 5}, {"23", 2}});
    AddSlip(*p, 3, {{"14", 100}, {"21", 5.005}, {"23", 3}, {"flag2", 1}});
    AddSlip(*p, 3, {{"21", 9}, {"23", 9}});  // neither box 14 nor 16
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_DOUBLE_EQ(t.t4apMaxBox21, 5);
    EXPECT_DOUBLE_EQ(t.t4apMaxBox23, 3);
    EXPECT_DOUBLE_EQ(t.t4apMaxBox23NotFlag2, 2);
}

TEST_F(SlipsTotalTest, T5013AmountsAreTakenAtTheSharePercentage) {
    auto p = MakePerson(9);
    AddSlip(*p, 13, {{"share", 25}, {"a", 400}, {"m", 80}});
    std::vector<int> required;
    STRUCT_SLIPS_TOTAL t = Totals(*p, &required);
    EXPECT_DOUBLE_EQ(t.t5013A, 100);
    EXPECT_DOUBLE_EQ(t.t5013M, 20);
    EXPECT_EQ(required, std::vector<int>({4, 5}));
}

TEST_F(SlipsTotalTest, ASlipOfAnotherClassUnderTheT2202TypeAddsNothing) {
    auto p = MakePerson(9);
    AddSlip(*p, 25, {{"fees1", 900}, {"notT2202", 1}});
    std::vector<int> required;
    STRUCT_SLIPS_TOTAL t = Totals(*p, &required);
    EXPECT_EQ(t.t2202FeesOther, 0);
    EXPECT_TRUE(required.empty());
}

}  // namespace
