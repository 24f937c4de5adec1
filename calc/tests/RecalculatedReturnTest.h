#pragma once
// A fixture for whole returns recalculated through the installed
// recalculation, with a fixed calculation environment (filed 1 April 2020).

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "calc/ValidationPerson.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/FederalForms.h"

// Each (line, amount) of a form, to the cent.
inline void ExpectAmounts(const CFieldForm& form, std::span<const std::pair<int, double>> lines) {
    for (auto [line, amount] : lines)
        EXPECT_NEAR(form.GetAmount(line), amount, 0.001) << "line " << line;
}

// The climate action incentive is a choice of the family (Schedule 14);
// the whole-return tests do not claim it.
inline void NoClimateActionIncentive(CIndividualTaxData2004& p) {
    if (CTaxData_Form* sch14 = p.GetForm(166))
        p.RemoveForm(sch14, true);
}

// A T4 slip: employment income (box 14, also the insurable and pensionable
// earnings of boxes 24 and 26), CPP, EI and income tax deducted.
inline CFieldForm* AddT4(CIndividualTaxData2004& p, double box14, double box16, double box18, double box22) {
    auto* t4 = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
    for (auto [box, amount] : {std::pair{14, box14}, {16, box16}, {18, box18}, {22, box22}, {24, box14}, {26, box14}})
        t4->SetLineAmount(box, amount);
    return t4;
}

// A Quebec T4 slip (province of employment 11): employment income (box 14,
// also the insurable, pensionable and PPIP earnings of boxes 24, 26 and 56),
// QPP (box 17), EI (box 18), PPIP (box 55) and income tax deducted.
inline CFieldForm* AddQuebecT4(CIndividualTaxData2004& p, double box14, double box17, double box18, double box55,
                               double box22) {
    auto* t4 = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
    t4->SetInt(10, 11);
    for (auto [box, amount] : {std::pair{14, box14}, {17, box17}, {18, box18}, {22, box22}, {24, box14}, {26, box14},
                               {55, box55}, {56, box14}})
        t4->SetLineAmount(box, amount);
    return t4;
}

// The program's own recalculation installed as the return's hook for a
// scope (CTaxDataYear2004::Recalculate then runs the stages), and the
// previous hook put back after it.
class ScopedReturnRecalculation {
public:
    ScopedReturnRecalculation() : m_previous(SetReturnRecalculator(RecalculateReturn)) {}
    ~ScopedReturnRecalculation() { SetReturnRecalculator(m_previous); }
    ScopedReturnRecalculation(const ScopedReturnRecalculation&) = delete;
    ScopedReturnRecalculation& operator=(const ScopedReturnRecalculation&) = delete;

private:
    ReturnRecalculator m_previous;
};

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
    // Whether the person's checks name the message.
    static bool ChecksName(CIndividualTaxData2004& p, UINT message) {
        ValidationErrorList errors;
        ValidateIndividual(p, 0, {}, errors);
        for (const auto& e : errors)
            for (UINT id : e->MessageIds())
                if (id == message) return true;
        return false;
    }
    // The person's form of the type, made when missing, as the preparer
    // opens it.
    static CFieldForm& FormOf(CIndividualTaxData2004& p, int type) {
        auto* form = dynamic_cast<CFieldForm*>(p.GetForm(type, true));
        EXPECT_NE(form, nullptr) << "form type " << type;
        return *form;
    }

    // The employee most whole-return tests start from: born 1 June 1980, one
    // T4 of $60,000.05 with CPP and EI at their 2019 maxima and $11,000 of
    // income tax deducted, no climate action incentive claimed.
    CIndividualTaxData2004& StartEmployee(CTaxDataYear2004& ret, int province, CFieldForm** t4 = nullptr) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        CFieldForm* slip = AddT4(p, 60000.05, 2748.90, 860.22, 11000);
        if (t4) *t4 = slip;
        return p;
    }

    // The Quebec employee: born 1 June 1980, one Quebec T4 of $60,000.05 with
    // QPP (2,991.45), EI (663.75) and PPIP (315.60) at their 2019 maxima and
    // $11,000 of income tax deducted.
    CIndividualTaxData2004& StartQuebecEmployee(CTaxDataYear2004& ret) {
        StartTaxpayer(ret, 11);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        AddQuebecT4(p, 60000.05, 2991.45, 663.75, 315.60, 11000);
        return p;
    }

    // Whether the couple check, asked with the taxpayer or the spouse first,
    // names a message that starts with start.
    static bool CoupleCheckNames(CTaxDataYear2004& ret, bool spouseFirst, const char* start) {
        CStringList messages;
        ret.ValidateCouple(0, messages, spouseFirst);
        return std::any_of(messages.begin(), messages.end(), [&](const CString& m) { return m.Find(start) == 0; });
    }

    // The couple's cross-checks each spouse's report carries (that spouse
    // first), taxpayer's then spouse's: none on a couple the program worked
    // out from a consistent entry.
    static std::vector<std::string> CoupleCrossChecks(CTaxDataYear2004& ret) {
        std::vector<std::string> named;
        for (bool spouseFirst : {false, true}) {
            CStringList messages;
            ValidateIndividualWithSpouse(spouseFirst ? ret.Spouse() : ret.Taxpayer(),
                                         spouseFirst ? ret.Taxpayer() : ret.Spouse(), 0, messages);
            for (const CString& m : messages)
                named.push_back(m.c_str());
        }
        return named;
    }

    FixedCalcEnvironment env;
    CalcEnvironment* previousEnv = nullptr;
};
