// Federal forms filled as the preparer fills them, recalculated through the
// installed recalculation: each form's amounts reach the T1 line it feeds,
// worked out by hand from the 2019 CRA form.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"

namespace {

using FederalFormReturn = RecalculatedReturnTest;

// An Ontario employee (T4 box 14 $60,000.05, CPP and EI at their maxima,
// $11,000 deducted) with a business whose permanent establishment is in
// Alberta: T2125 gross income $20,000, no expenses, postal code T2P 1J9.
// CPP is already at its maximum through employment, so the business adds
// no contributions.
//   15000 80,000.05; 22215 80.85; 23600 = 26000 = 79,919.20
//   35000 (12,069 + 2,668.05 + 860.22 + 1,222) = 16,819.27 x 15% = 2,522.89
//   tax 7,144.50 + (79,919.20 - 47,630) x 20.5% = 6,619.29 -> 13,763.79; 42000 = 11,240.90
//   T2203 Part 1: Alberta earns the business income 20,000.00; Ontario the
//     rest of net income 59,919.20; percentages 25.0252% and 74.9748%
//   44000: no income earned in Quebec, no abatement
//   42800, each province its share (the provincial modules):
//     AB: tax 79,919.20 x 10% = 7,991.92; credits (19,369 + 2,668.05 + 860.22)
//       = 22,897.27 x 10% = 2,289.73; basic tax 5,702.19 x 25.0252% = 1,426.99
//     ON: tax 43,906 x 5.05% + (79,919.20 - 43,906) x 9.15% = 2,217.25 + 3,295.21
//       = 5,512.46; credits 14,110.27 x 5.05% = 712.57; basic tax 4,799.89
//       x 74.9748% = 3,598.70 (no surtax on that share, below 4,740); health
//       premium of a resident above 72,600 of income: 750
//     42800 = 1,426.99 + 3,598.70 + 750 = 5,775.69
//   43500 = 11,240.90 + 5,775.69 = 17,016.59; 48500 = 17,016.59 - 11,000 = 6,016.59
TEST_F(FederalFormReturn, BusinessInTwoProvincesIsAllocatedOnTheT2203) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 9);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    AddT4(p, 60000.05, 2748.90, 860.22, 11000);
    auto* business = dynamic_cast<CFieldForm*>(p.GetForm(125, true));
    business->SetText(1, "Calgary shop");
    business->SetText(60, "T2P 1J9");
    business->SetAmount(8299, 20000);
    auto* t2203 = dynamic_cast<CFieldForm*>(p.GetForm(156, true));
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    for (auto [line, amount] : {std::pair{15000, 80000.05}, {22215, 80.85}, {30800, 2668.05}, {31200, 860.22},
                                {23600, 79919.20}, {26000, 79919.20}, {33500, 16819.27}, {35000, 2522.89},
                                {42000, 11240.90}, {44000, 0.0}, {42800, 5775.69}, {43500, 17016.59},
                                {48400, 0.0}, {48500, 6016.59}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    EXPECT_NEAR(t2203->GetAmount(61, 1), 20000.00, 0.001);
    EXPECT_NEAR(t2203->GetAmount(61, 9), 59919.20, 0.001);
    EXPECT_NEAR(t2203->GetAmount(62, 1), 25.0252, 0.0001);
    EXPECT_NEAR(t2203->GetAmount(62, 9), 74.9748, 0.0001);
}

}  // namespace
