// The statements' totals: what a preparer enters on a statement must reach
// its net income line, which the return reads.
#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/FederalForms.h"
#include "platform/forms/FormFactory.h"

namespace {

struct StatementCase {
    const char* name;
    int formType;
    std::function<void(CFieldForm&)> fill;
    DWORD resultField;
    double expected;
};

class StatementTotals : public ::testing::TestWithParam<StatementCase> {};

// Each statement's own totalling step.
void Calculate(CFieldForm& f) {
    if (auto* t776 = dynamic_cast<CTaxData_T776*>(&f)) t776->Calculate01();
    else if (auto* t2125 = dynamic_cast<TaxData_T2125_New*>(&f)) t2125->Calculate01();
    else if (auto* t2042 = dynamic_cast<CTaxData_T2042*>(&f)) t2042->Calculate01();
    else if (auto* t2121 = dynamic_cast<CTaxData_T2121*>(&f)) t2121->Calculate01();
    else if (auto* t777 = dynamic_cast<TaxData_T777New*>(&f)) t777->Calculate01();
    else if (auto* tl2 = dynamic_cast<TaxData_TL2_New*>(&f)) tl2->Calculate01();
    else FAIL() << "no totalling step for form " << f.GetTypeId();
}

TEST_P(StatementTotals, ReachTheirResultLine) {
    const StatementCase& c = GetParam();
    std::unique_ptr<CTaxData_Form> form(NewFormObject(c.formType));
    auto* f = dynamic_cast<CFieldForm*>(form.get());
    ASSERT_NE(f, nullptr);
    c.fill(*f);
    Calculate(*f);
    EXPECT_NEAR(f->GetAmount(c.resultField), c.expected, 0.001);
    // Working it out again changes nothing: totals are set, never added to.
    Calculate(*f);
    EXPECT_NEAR(f->GetAmount(c.resultField), c.expected, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StatementTotals,
    ::testing::Values(
        StatementCase{"T776_rents12000_plus_other500_less_7300_is_5200", 12,
                      [](CFieldForm& f) {
                          f.SetAmount(8141, 12000); f.SetAmount(8230, 500);
                          f.SetAmount(8710, 4000); f.SetAmount(9180, 2300); f.SetAmount(9936, 1000);
                      },
                      9946, 5200},
        StatementCase{"T776_half_owned_5200_gives_2600", 12,
                      [](CFieldForm& f) { f.SetAmount(8141, 5200); f.SetAmount(3, 50); }, 9946, 2600},
        StatementCase{"T776_expenses_over_rents_give_a_loss", 12,
                      [](CFieldForm& f) { f.SetAmount(8141, 1000); f.SetAmount(8960, 1500.50); }, 9946, -500.50},
        StatementCase{"T2125_30000_less_12000_is_18000", 125,
                      [](CFieldForm& f) { f.SetAmount(8299, 30000); f.SetAmount(9368, 12000); }, 9946, 18000},
        StatementCase{"T2125_professional_kind_too", 131,
                      [](CFieldForm& f) { f.SetAmount(8299, 900.01); f.SetAmount(9368, 0.01); }, 9946, 900},
        StatementCase{"T2042_farm_loss_12500", 21,
                      [](CFieldForm& f) { f.SetAmount(9659, 2500); f.SetAmount(9898, 15000); }, 9946, -12500},
        StatementCase{"T2121_fishing_8000_less_3000", 51,
                      [](CFieldForm& f) { f.SetAmount(8000, 8000); f.SetAmount(9368, 3000); }, 9946, 5000},
        StatementCase{"T777_100_plus_200_plus_300", 59,
                      [](CFieldForm& f) { f.SetAmount(9060, 100); f.SetAmount(9200, 200); f.SetAmount(9281, 300); },
                      9368, 600},
        StatementCase{"TL2_meals_40_plus_lodging_60", 92,
                      [](CFieldForm& f) { f.SetAmount(5, 40); f.SetAmount(6, 60); }, 7, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
