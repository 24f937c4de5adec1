#pragma once
// A fixture for whole returns recalculated through the installed
// recalculation, with a fixed calculation environment (filed 1 April 2020).

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/FederalForms.h"

class RecalculatedReturnTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        previousEnv = SetCalcEnvironment(&env);
    }
    void TearDown() override {
        SetCalcEnvironment(previousEnv);
        CoupleTest::TearDown();
    }
    static TaxData_T1New& T1Of(CIndividualTaxData2004& p) { return *dynamic_cast<TaxData_T1New*>(p.GetForm(1)); }

    FixedCalcEnvironment env;
    CalcEnvironment* previousEnv = nullptr;
};
