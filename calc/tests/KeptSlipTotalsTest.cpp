#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "calc/KeptSlipTotals.h"
#include "calc/StagedCalculation.h"
#include "calc/tests/TestPerson.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1CalcFields.h"

namespace {

COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

// Stage 2 posts the slips' exempt employment income (T4 box 71) into the
// T1: what it posts shows which totals it used.
class KeptSlipTotalsTest : public ::testing::Test {
public:
    KeptSlipTotalsTest() {
        t1 = person.Add<TaxData_T1New>(kFormT1);
        t1->SetText(T1F::FirstName, "Ann");
        t1->SetDate(T1F::BirthDate, Date(1970, 5, 1));
        person.AddSlip(kSlipT4);
        person.totals.t4Box71 = 500;
    }

    int TotalsBuilt() const {
        const auto& e = log.Entries();
        return static_cast<int>(std::count(e.begin(), e.end(), std::string("slip totals")));
    }
    double ExemptIncomePosted() const { return t1->GetAmount(T1C::ExemptIncomeTotal); }

    CallLog log;
    TestPerson person{log};
    RecordingFormCalls calls{log};
    FixedCalcEnvironment env;
    KeptSlipTotals kept;
    CStagedCalculation calc{person, calls, env, &kept};
    TaxData_T1New* t1 = nullptr;
};

TEST_F(KeptSlipTotalsTest, StageTwoTakesWhatStageOneBuiltFromTheSameSlips) {
    calc.CalculateStage(false, 0, 1, false);
    ASSERT_EQ(TotalsBuilt(), 1);
    person.totals.t4Box71 = 900;  // what building them again would give
    calc.CalculateStage(false, 0, 2, false);
    EXPECT_EQ(TotalsBuilt(), 1);
    EXPECT_DOUBLE_EQ(ExemptIncomePosted(), 500);
}

// Whatever the totals read that differs from what stage 1 saw makes stage 2
// build them again; so does a stage 2 that has nothing of its own pass left.
TEST_F(KeptSlipTotalsTest, StageTwoBuildsThemAgainWhenTheyMayDiffer) {
    const struct {
        const char* what;
        std::function<void(KeptSlipTotalsTest&)> between;
    } cases[] = {
        {"a slip added", [](KeptSlipTotalsTest& t) { t.person.AddSlip(kSlipT5); }},
        {"a slip removed", [](KeptSlipTotalsTest& t) { t.person.m_slips.clear(); }},
        {"a slip in another place",
         [](KeptSlipTotalsTest& t) {
             t.person.AddSlip(kSlipT5);
             std::swap(t.person.m_slips.front(), t.person.m_slips.back());
         }},
        {"the person 65 or over now", [](KeptSlipTotalsTest& t) { t.t1->SetDate(T1F::BirthDate, Date(1950, 5, 1)); }},
        {"stage 2 already took them", [](KeptSlipTotalsTest& t) { t.calc.CalculateStage(false, 0, 2, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptSlipTotalsTest& t = *this;
        t1->SetDate(T1F::BirthDate, Date(1970, 5, 1));
        person.m_slips.clear();
        person.AddSlip(kSlipT4);
        person.totals.t4Box71 = 500;
        calc.CalculateStage(false, 0, 1, false);
        c.between(t);
        person.totals.t4Box71 = 900;
        const int built = TotalsBuilt();
        calc.CalculateStage(false, 0, 2, false);
        EXPECT_EQ(TotalsBuilt(), built + 1);
        EXPECT_DOUBLE_EQ(ExemptIncomePosted(), 900);
    }
}

// Without a holder every stage builds its own, as before.
TEST_F(KeptSlipTotalsTest, WithoutAHolderEachStageBuildsItsOwn) {
    CStagedCalculation plain{person, calls, env};
    plain.CalculateStage(false, 0, 1, false);
    person.totals.t4Box71 = 900;
    plain.CalculateStage(false, 0, 2, false);
    EXPECT_EQ(TotalsBuilt(), 2);
    EXPECT_DOUBLE_EQ(ExemptIncomePosted(), 900);
}

}  // namespace
