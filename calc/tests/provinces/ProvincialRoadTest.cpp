// The road a preparer takes: amounts typed on the return's own forms reach
// the provincial tax form through the staged calculation.

#include <gtest/gtest.h>

#include "calc/PersonCalcAdapter.h"
#include "calc/StagedCalculation.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"

namespace {

constexpr int kOntario = 9;

class ProvincialRoad : public ::testing::Test {
protected:
    ProvincialRoad()
    {
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        deps.AllocData(12);
        person.SetProvinceValue(kOntario);
        t1 = dynamic_cast<TaxData_T1New*>(person.GetForm(1, true));
        t1->SetText(T1F::FirstName, "Ann");
        t1->SetText(T1F::LastName, "Lee");
        t1->SetDate(T1F::BirthDate, COleDateTime(1980, 4, 1, 0, 0, 0));
        t1->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
        t1->SetInt(T1F::Province, kOntario);
        person.GetProvsTaxMgr().SetMainProvince(kOntario);
    }

    void Calculate()
    {
        for (int pass = 0; pass < 2; ++pass)
            for (int stage = 0; stage <= 6; ++stage)
                CalculatePersonStage(person, false, 0, stage, false);
    }

    // An Ontario employee with a T4 of 60,000, Schedule 9 and the ON428.
    bool MakeOntarioEmployee()
    {
        if (!person.GetProvsTaxMgr().LoadProvince(kOntario, true))
            return false;
        t4 = dynamic_cast<CFieldForm*>(person.InsertSlip(1, person.NewId(), 0)->slip);
        t4->SetInt(10, kOntario);
        t4->SetLineAmount(14, 60000.00);
        sch9 = dynamic_cast<CFieldForm*>(person.GetForm(9, true));
        on428 = dynamic_cast<CFieldForm*>(person.GetForm(24, true));
        return sch9 && on428;
    }

    _DependantInfoStruct deps;
    CIndividualTaxData2004 person{FALSE, &deps};
    TaxData_T1New* t1 = nullptr;
    CFieldForm* t4 = nullptr;
    CFieldForm* sch9 = nullptr;
    CFieldForm* on428 = nullptr;
};

}  // namespace

// Gifts of 1,200 typed on Schedule 9 by an Ontario employee earning 60,000:
// ON428 2019 line 58969 = 200 x 5.05% + 1,000 x 11.16% = 121.70, worked on
// the gifts claimed (Schedule 9 line 34000), whatever the federal credit.
TEST_F(ProvincialRoad, DonationTypedOnScheduleNineReachesTheProvincialCredit)
{
    ASSERT_TRUE(MakeOntarioEmployee());
    sch9->SetAmount(1, 1200.00);
    Calculate();
    EXPECT_NEAR(sch9->GetAmount(34000), 1200.00, 0.005);
    EXPECT_NEAR(on428->GetLineAmount(58969), 121.70, 0.005);
    // No CPP or EI on the slip: ON428 tax 43,906 x 5.05% = 2,217.25 + 16,094 x
    // 9.15% = 1,472.60 -> 3,689.85; basic credit 10,582 x 5.05% = 534.39;
    // 3,689.85 - 534.39 - 121.70 = 3,033.76, below the surtax threshold 4,740;
    // health premium 450 + 25% x (60,000 - 48,000), at most 600 = 600;
    // 42800 = 3,633.76 on the form and on the T1.
    EXPECT_NEAR(on428->GetLineAmount(42800), 3633.76, 0.005);
    EXPECT_NEAR(t1->GetAmount(42800), 3633.76, 0.005);
}

// The provincial tax follows every edit, recalculation after recalculation:
// the same employee's gifts taken off Schedule 9 give back the 121.70
// credit (42800 = 3,633.76 + 121.70 = 3,755.46), put back take it off
// again, and a recalculation with nothing changed keeps the figures.
TEST_F(ProvincialRoad, EachRecalculationTaxesTheReturnAsItNowStands)
{
    ASSERT_TRUE(MakeOntarioEmployee());
    const struct {
        double gifts, credit, tax;
    } edits[] = {{1200.00, 121.70, 3633.76}, {1200.00, 121.70, 3633.76}, {0.00, 0.00, 3755.46},
                 {1200.00, 121.70, 3633.76}, {0.00, 0.00, 3755.46}};
    for (const auto& edit : edits) {
        sch9->SetAmount(1, edit.gifts);
        Calculate();
        EXPECT_NEAR(on428->GetLineAmount(58969), edit.credit, 0.005) << edit.gifts;
        EXPECT_NEAR(on428->GetLineAmount(42800), edit.tax, 0.005) << edit.gifts;
        EXPECT_NEAR(t1->GetAmount(42800), edit.tax, 0.005) << edit.gifts;
    }
    // Income raised to 70,000 on the slip: the tax moves with it.
    t4->SetLineAmount(14, 70000.00);
    Calculate();
    EXPECT_GT(t1->GetAmount(42800), 3755.46 + 500);
}
