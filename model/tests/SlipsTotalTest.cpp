#include "platform/forms/SlipsTotal.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/Slips.h"
#include "platform/forms/T1Fields.h"

namespace {

using Boxes = std::initializer_list<std::pair<DWORD, double>>;

class SlipsTotalTest : public ModelTest {
protected:
    // Sets a box whatever kind the slip class gives it.
    static void SetBox(CTaxData_Form* slip, DWORD id, double v, int row = 0) {
        CFieldForm& f = Fields(slip);
        const int index = f.GetFieldTable().IndexOfId(id);
        ASSERT_GE(index, 0) << "box " << id;
        switch (f.GetFieldTable().At(static_cast<size_t>(index)).kind) {
        case FieldKind::Amount: f.SetAmount(id, v, row); break;
        case FieldKind::Integer: f.SetInt(id, static_cast<LONG>(v), row); break;
        case FieldKind::Flag: f.SetFlag(id, v != 0, row); break;
        case FieldKind::Text: {
            CString text;
            text.Format("%g", v);
            f.SetText(id, text, row);
            break;
        }
        case FieldKind::Date: FAIL() << "date box " << id;
        }
    }
    // Whether the slip class of the type holds the box.
    static bool HasBox(int slipType, DWORD id) {
        std::unique_ptr<CTaxData_Form> slip(NewSlipObject(slipType));
        return Fields(slip.get()).HasField(id);
    }
    static void SetProvinceOfEmployment(CTaxData_Form* slip, int province) {
        CFieldForm& f = Fields(slip);
        if (f.GetFieldTable().At(static_cast<size_t>(f.GetFieldTable().IndexOfId(10))).kind == FieldKind::Text)
            f.SetText(10, FindProvinceRow(province)->code);
        else
            f.SetInt(10, province);
    }
    // Status Indian exempt employment income (box 71), wherever the slip keeps it.
    static void SetIndianExempt(CTaxData_Form* slip, double amount) {
        CFieldForm& f = Fields(slip);
        if (f.HasField(71)) {
            f.SetAmount(71, amount);
        } else {
            f.SetText(900, "71");
            f.SetAmount(901, amount);
        }
    }
    CTaxData_Form* AddSlip(CIndividualTaxData2004& p, int type, Boxes boxes) {
        STRUCT_SLIP_ITEM* e = p.InsertSlip(type, p.NewId(), 0);
        if (!e) {
            ADD_FAILURE() << "slip type " << type;
            return nullptr;
        }
        for (const auto& [id, v] : boxes) SetBox(e->slip, id, v);
        return e->slip;
    }
    STRUCT_SLIPS_TOTAL Totals(CIndividualTaxData2004& p, std::vector<int>* required = nullptr) {
        STRUCT_SLIPS_TOTAL t;
        std::vector<int> types;
        p.CalculateSlipsTotal(t, types);
        if (required) *required = types;
        return t;
    }
    static void SetBirthYear(CTaxData_Form* t1, int year) {
        Fields(t1).SetDate(T1F::BirthDate, COleDateTime(year, 6, 15, 0, 0, 0));
    }
};

// Three T4 (Ontario; Quebec without CPP; Quebec with a cent of CPP, exempt
// from EI and CPP), two T4A, a T5, a T3 and a T2202, for an Ontario
// resident under 65.
class MixedSlipsTest : public SlipsTotalTest {
protected:
    void SetUp() override {
        SlipsTotalTest::SetUp();
        p = MakePerson(9);
        SetBirthYear(p->GetForm(1, true), 1980);
        CTaxData_Form* t4 = AddSlip(*p, 1, {{14, 50000}, {16, 2748.90}, {18, 860.22}, {20, 1200}, {22, 9000},
                                            {24, 53100}, {26, 57400}, {39, 1000}, {43, 500}, {44, 650}, {46, 100},
                                            {52, 3000}});
        SetProvinceOfEmployment(t4, 9);
        CTaxData_Form* quebec = AddSlip(*p, 1, {{14, 30000}, {17, 1500}, {18, 400}, {22, 4500}, {26, 30000}, {39, 250}, {41, 300},
                                                {55, 150}});
        SetProvinceOfEmployment(quebec, 11);
        SetIndianExempt(quebec, 2000);
        CTaxData_Form* quebecCpp = AddSlip(*p, 1, {{14, 1000}, {16, 0.01}, {4, 1}, {5, 1}, {66, 200}, {67, 50}});
        SetProvinceOfEmployment(quebecCpp, 11);
        AddSlip(*p, 2, {{16, 5000}, {18, 1000}, {20, 300}, {22, 1200}, {24, 400}, {28, 100}, {40, 250}, {46, 75},
                        {105, 300}, {106, 12000}, {107, 20}, {127, 30}});
        AddSlip(*p, 2, {{105, 300}});
        AddSlip(*p, 8, {{10, 100}, {11, 115}, {13, 75}, {16, 12}, {18, 40}, {19, 200}, {24, 1000}, {25, 1380}});
        AddSlip(*p, 9, {{21, 500}, {32, 60}, {34, 5}});
        CTaxData_Form* t2202 = AddSlip(*p, 25, {});
        SetBox(t2202, 21, 4, 0);
        SetBox(t2202, 23, 1500, 0);
        SetBox(t2202, 22, 8, 1);
        SetBox(t2202, 23, 6000, 1);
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
    EXPECT_DOUBLE_EQ(t.t4Box14Quebec, 31000);  // 30000 + 1000: a cent of CPP keeps it a Quebec T4
    EXPECT_DOUBLE_EQ(t.t4Box14Others, 50000);
    EXPECT_DOUBLE_EQ(t.t4Box16, 2748.91);
    EXPECT_DOUBLE_EQ(t.t4Box17, 1500);
    EXPECT_DOUBLE_EQ(t.t4Box18, 1260.22);
    EXPECT_DOUBLE_EQ(t.t4Box20, 1200);
    EXPECT_DOUBLE_EQ(t.t4Box22, 13500);
    EXPECT_DOUBLE_EQ(t.t4Box24, 53100);
    // Box 24 left blank: the Quebec slip's box 14 counts; the EI-exempt one adds nothing.
    EXPECT_DOUBLE_EQ(t.t4InsurableEarnings, 53100 + 30000);
    EXPECT_DOUBLE_EQ(t.t4Box26, 87400);
    EXPECT_DOUBLE_EQ(t.t4Box26QuebecNoCpp, 30000);
    EXPECT_DOUBLE_EQ(t.t4Box26Others, 57400);
    EXPECT_DOUBLE_EQ(t.t4Box44, 650);
    EXPECT_DOUBLE_EQ(t.t4Box46, 100);
    EXPECT_DOUBLE_EQ(t.t4Box52, 3000);
    EXPECT_DOUBLE_EQ(t.t4Box55, 150);
    EXPECT_DOUBLE_EQ(t.t4Box39, 1250);
    EXPECT_DOUBLE_EQ(t.t4Box41, 300);
    EXPECT_DOUBLE_EQ(t.t4Box43, 500);
    EXPECT_EQ(t.t4AllEiExempt, 0);
    EXPECT_DOUBLE_EQ(t.t4Box14EiExempt, 1000);
    EXPECT_EQ(t.t4CppExemptAmongOthers, 1);  // the Quebec slip with CPP counts among the others
    EXPECT_EQ(t.t4CppExemptAmongQuebecNoCpp, 0);
    EXPECT_DOUBLE_EQ(t.t4Box66, 200);
    EXPECT_DOUBLE_EQ(t.t4Box67, 50);
    EXPECT_DOUBLE_EQ(t.t4Box6667NoIncomeTaxed, 0);
    EXPECT_EQ(t.t4FishingSeen, 0);
    EXPECT_EQ(t.exemptIncome, 1);  // the Quebec slip's Indian-exempt income
}

TEST_F(MixedSlipsTest, T4ABoxes) {
    EXPECT_DOUBLE_EQ(t.t4aBox16, 5000);
    EXPECT_DOUBLE_EQ(t.t4aBox18, 1000);
    EXPECT_DOUBLE_EQ(t.t4aBox20, 300);
    EXPECT_DOUBLE_EQ(t.t4aBox22, 1200);
    EXPECT_DOUBLE_EQ(t.t4aBox24Other, 400);  // under 65
    EXPECT_DOUBLE_EQ(t.t4aBox24Senior, 0);
    EXPECT_DOUBLE_EQ(t.t4aBox28, 100 + 2000);  // box 106 above 10000 adds its excess
    EXPECT_DOUBLE_EQ(t.t4aBox40, 250);
    EXPECT_DOUBLE_EQ(t.t4aBox46, 75);
    EXPECT_DOUBLE_EQ(t.t4aBox105Others, 600);
    EXPECT_DOUBLE_EQ(t.t4aBox105Over500, 100);  // 300 + 300 less 500 once
    EXPECT_DOUBLE_EQ(t.t4aFrom106[0], 12000);
    EXPECT_DOUBLE_EQ(t.t4aFrom106[1], 20);
    EXPECT_DOUBLE_EQ(t.t4aFrom106[8], 30);
    // Tax was withheld on the first slip: 18, 105 above 500 (none), 28, 30,
    // 40, 107 and 127 of that slip.
    EXPECT_DOUBLE_EQ(t.t4aIncomeTaxWithheld, 1000 + 0 + 100 + 0 + 250 + 20 + 30);
    EXPECT_DOUBLE_EQ(t.pensionTaxWithheld, 1200);  // box 22 of a T4A with a pension in box 16
}

TEST_F(MixedSlipsTest, T5T3AndT2202Boxes) {
    EXPECT_DOUBLE_EQ(t.t5After10, 100);
    EXPECT_DOUBLE_EQ(t.t5After11, 115);  // box 10 grossed up by 15%
    EXPECT_DOUBLE_EQ(t.t5Rep[0], 75);   // interest
    EXPECT_DOUBLE_EQ(t.t5Rep[7], 12);   // foreign tax paid
    EXPECT_DOUBLE_EQ(t.t5I, 40);        // capital gains dividends
    EXPECT_DOUBLE_EQ(t.t5JOther, 200);  // under 65
    EXPECT_DOUBLE_EQ(t.t5JSeniorOrFlag2, 0);
    EXPECT_DOUBLE_EQ(t.t5After24, 1000);
    EXPECT_DOUBLE_EQ(t.t5After25, 1380);
    EXPECT_DOUBLE_EQ(t.t3A, 500);
    EXPECT_EQ(t.t3APresent, 1);
    EXPECT_DOUBLE_EQ(t.t3ALessRep1, 500);
    EXPECT_DOUBLE_EQ(t.t3E, 60);
    EXPECT_DOUBLE_EQ(t.t3Rep[4], 5);
    EXPECT_DOUBLE_EQ(t.t2202PartTimeMonths[0], 4);
    EXPECT_DOUBLE_EQ(t.t2202FullTimeMonths[1], 8);
    EXPECT_DOUBLE_EQ(t.t2202FeesPartTime, 1500);
    EXPECT_DOUBLE_EQ(t.t2202FeesOther, 6000);
}

TEST_F(MixedSlipsTest, RequiredFormsInRuleOrder) {
    // Schedule 3 (T3 gains), Schedule 4 (T3 dividends), T2209 (T3 foreign
    // tax), RC381 (QPP), T2204 (EI), Schedule 9 (T4 donations), Schedule 4
    // (T5), Schedule 3 (T5 gains dividends), Schedule 11 (T2202), T2209
    // (T5 foreign tax), T1172 (T4A RESP), Schedule 9 (T4A donations), T90
    // (exempt income).
    EXPECT_EQ(required, std::vector<int>({4, 5, 35, 148, 23, 9, 5, 4, 11, 35, 17, 9, 171}));
    EXPECT_EQ(FormTypes(*p), std::vector<int>({24, 1, 4, 32, 5, 35, 148, 23, 9, 11, 17, 171}));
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
    double box26QuebecNoCpp;
};
// Test names carry the case name; so does a failure message.
void PrintTo(const QuebecCppCase& c, std::ostream* os) { *os << c.name; }


class QuebecT4 : public SlipsTotalTest, public ::testing::WithParamInterface<QuebecCppCase> {};

TEST_P(QuebecT4, CountsWithoutCppUnlessBox16IsPositive) {
    const auto& c = GetParam();
    auto p = MakePerson(11);
    CTaxData_Form* t4 = AddSlip(*p, 1, {{14, 20000}, {16, c.box16}, {26, 20000}});
    SetProvinceOfEmployment(t4, 11);
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_EQ(t.t4CountQuebecNoCpp, c.quebecNoCpp);
    EXPECT_EQ(t.t4CountOthers, c.others);
    EXPECT_DOUBLE_EQ(t.t4Box14Quebec, 20000);
    EXPECT_DOUBLE_EQ(t.t4Box26QuebecNoCpp, c.box26QuebecNoCpp);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuebecT4,
                         ::testing::Values(QuebecCppCase{"Box16_0", 0, 1, 0, 20000},
                                           QuebecCppCase{"Box16_0_0089", 0.0089, 1, 0, 20000},
                                           QuebecCppCase{"Box16_0_009", 0.009, 0, 1, 0},
                                           QuebecCppCase{"Box16_0_01", 0.01, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct T4AThresholdCase {
    const char* name;
    std::vector<double> box105;
    double box106;
    double over500;
    double box28;
};
// Test names carry the case name; so does a failure message.
void PrintTo(const T4AThresholdCase& c, std::ostream* os) { *os << c.name; }


class T4AThresholds : public SlipsTotalTest, public ::testing::WithParamInterface<T4AThresholdCase> {};

TEST_P(T4AThresholds, Box105Over500AndBox106Over10000) {
    // The slip keeps both boxes: without them the totals would have nothing to read.
    ASSERT_TRUE(HasBox(2, 105) && HasBox(2, 106));
    const auto& c = GetParam();
    auto p = MakePerson(9);
    for (double v : c.box105) AddSlip(*p, 2, {{105, v}});
    AddSlip(*p, 2, {{106, c.box106}});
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

TEST_F(SlipsTotalTest, T4EBox14LessBox18IsClampedSlipBySlip) {
    auto p = MakePerson(9);
    AddSlip(*p, 5, {{14, 3000}, {18, 3500}});
    AddSlip(*p, 5, {{14, 2000}, {18, 100}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_DOUBLE_EQ(t.t4eBox14LessBox18, 0 + 1900);
    EXPECT_DOUBLE_EQ(t.t4eBox18, 3600);
}

TEST_F(SlipsTotalTest, LatestT4EBox7ReplacesTheEarlierOne) {
    ASSERT_TRUE(HasBox(5, 7));
    auto p = MakePerson(9);
    AddSlip(*p, 5, {{7, 14.5}});
    AddSlip(*p, 5, {{7, 12}});
    AddSlip(*p, 5, {{14, 10}});
    EXPECT_DOUBLE_EQ(Totals(*p).t4eBox7, 12);
}

TEST_F(SlipsTotalTest, Schedule8WhenCppWithoutQuebecPension) {
    auto p = MakePerson(9);
    CTaxData_Form* t4 = AddSlip(*p, 1, {{14, 40000}, {16, 2000}});
    SetProvinceOfEmployment(t4, 9);
    std::vector<int> required;
    Totals(*p, &required);
    EXPECT_EQ(required, std::vector<int>({150}));
    EXPECT_FALSE(p->HasForm(148));
}

struct AgeCase {
    const char* name;
    int province;
    int birthYear;  // 0: no T1 (section 216 return)
    double senior;  // 1 when the senior totals take the amounts
};
// Test names carry the case name; so does a failure message.
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }


class AgeRule : public SlipsTotalTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeRule, SeniorTotalsNeedAT1SayingSo) {
    const auto& c = GetParam();
    CIndividualTaxData2004 p(TRUE, &deps);
    p.SetProvince(0, c.province);
    if (c.birthYear)
        SetBirthYear(p.GetForm(1, true), c.birthYear);
    else
        p.GetForm(161, true);
    AddSlip(p, 2, {{24, 100}});
    AddSlip(p, 7, {{16, 1000}, {20, 40}});
    AddSlip(p, 8, {{19, 30}});
    STRUCT_SLIPS_TOTAL t = Totals(p);
    EXPECT_DOUBLE_EQ(t.t4aBox24Senior, 100 * c.senior);
    EXPECT_DOUBLE_EQ(t.t4aBox24Other, 100 * (1 - c.senior));
    EXPECT_DOUBLE_EQ(t.t4rifBox16Senior, 1000 * c.senior);
    EXPECT_DOUBLE_EQ(t.t4rifBox20Other, 40 * (1 - c.senior));
    EXPECT_DOUBLE_EQ(t.t5JSeniorOrFlag2, 30 * c.senior);
    EXPECT_EQ(p.HasForm(1), c.birthYear != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgeRule,
                         ::testing::Values(AgeCase{"Born1955_Turns64", 9, 1955, 0}, AgeCase{"Born1954_Turns65", 9, 1954, 1},
                                           AgeCase{"Section216WithoutT1", 15, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlipsTotalTest, T4RIFBox22AndTaxWithheld) {
    auto p = MakePerson(9);
    SetBirthYear(p->GetForm(1, true), 1980);
    AddSlip(*p, 7, {{16, 1000}, {22, 500}, {28, 50}});
    AddSlip(*p, 7, {{22, -20}});
    STRUCT_SLIPS_TOTAL t = Totals(*p);
    EXPECT_DOUBLE_EQ(t.t4rifBox22Eligible, 500);
    EXPECT_DOUBLE_EQ(t.t4rifBox22Negative, 20);
    EXPECT_DOUBLE_EQ(t.t4rifWithBox28, 1500);  // box 16 under 65 and eligible box 22, tax withheld
    EXPECT_DOUBLE_EQ(t.pensionTaxWithheld, 50);
}

TEST_F(SlipsTotalTest, T4APGreatestMonthsNeedACentMoreAndABenefit) {
    auto p = MakePerson(9);
    AddSlip(*p, 3, {{14, 100}, {21, 5}});
    AddSlip(*p, 3, {{14, 100}, {21, 4}});
    AddSlip(*p, 3, {{21, 9}});  // neither box 14 nor box 16
    EXPECT_DOUBLE_EQ(Totals(*p).t4apMaxBox21, 5);
}

TEST_F(SlipsTotalTest, T5013AmountsCallForSchedules3And4) {
    auto p = MakePerson(9);
    AddSlip(*p, 13, {{128, 400}, {151, 80}});
    std::vector<int> required;
    STRUCT_SLIPS_TOTAL t = Totals(*p, &required);
    EXPECT_DOUBLE_EQ(t.t5013A, 400);
    EXPECT_DOUBLE_EQ(t.t5013M, 80);
    EXPECT_EQ(required, std::vector<int>({4, 5}));
}

TEST_F(SlipsTotalTest, T4PSDividendsGainsAndForeignTax) {
    auto p = MakePerson(9);
    AddSlip(*p, 14, {{25, 10}, {30, 20}, {40, 3}});
    std::vector<int> required;
    STRUCT_SLIPS_TOTAL t = Totals(*p, &required);
    EXPECT_DOUBLE_EQ(t.t4psAmount[0], 10);
    EXPECT_DOUBLE_EQ(t.t4psAmount[6], 20);
    EXPECT_DOUBLE_EQ(t.t4psAmount[11], 3);
    EXPECT_EQ(required, std::vector<int>({5, 4, 35}));
}

}  // namespace
