// Folding a person's slips into STRUCT_SLIPS_TOTAL (by the slip table), and
// the forms that the totals call for.

#include "platform/forms/FormCast.h"
#include "platform/forms/SlipsTotal.h"

#include <algorithm>

#include "model/IndividualTaxData2004.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/SlipTable.h"

namespace {
// The forms' one present rule (platform/fedcalc/Money.h).
bool Present(double v) { return fedcalc::isPresent(v); }
bool Positive(double v) { return fedcalc::isPositive(v); }
double PositivePart(double v) { return v > 0 ? v : 0; }

template <class... D>
bool AnyPresent(D... values) {
    return (Present(values) || ...);
}

}  // namespace

void CIndividualTaxData2004::CalculateSlipsTotal(STRUCT_SLIPS_TOTAL& t, std::vector<int>& requiredForms) {
    if (m_slips.empty()) return;
    // A section 216 return has no T1: its person counts as under 65.
    const CTaxData_Form* t1 = GetForm(1, false);
    auto* t1New = dynamic_cast<const TaxData_T1New*>(t1);
    const bool senior = t1New && t1New->IsAgeNotUnder65();

    for (auto& e : m_slips)
        if (e->slip) e->slip->Calculate02();
    // Each slip by its rows of the slip table (platform/forms/SlipTable.h).
    const SlipContext context{senior};
    for (auto& e : m_slips)
        if (auto* slip = FormCast<CFieldForm>(e->slip)) AddSlipToTotals(t, e->slipType, *slip, context);

    // The first 500 of the T4A box 105 amounts is taken once from the sum.
    t.t4aBox105Over500 = PositivePart(t.t4aBox105Others - 500);
    if (t.t4aFrom106[0] > 10000) t.t4aBox28 += t.t4aFrom106[0] - 10000;

    auto require = [&](int type) {
        GetForm(type, true);
        requiredForms.push_back(type);
    };
    const bool hasT4 = GetSlipCount(kSlipT4) > 0;

    if (AnyPresent(t.t3A, t.t3Rep[SlipSlot::T3Box30], t.t3Rep[SlipSlot::T3Box37])) {
        require(kFormSch3);
        GetForm(kFormT936, true);  // comes with Schedule 3, not listed
    }
    if (AnyPresent(t.t3E, t.t3Rep[SlipSlot::T3Box23])) require(kFormSch4);
    if (AnyPresent(t.t3Rep[SlipSlot::T3Box25], t.t3Rep[SlipSlot::T3Box34], t.t3Rep[SlipSlot::T3Box24],
                   t.t3Rep[SlipSlot::T3Box33]))
        require(kFormT2209);
    if (hasT4 && (Positive(t.t4Box17) || Positive(t.t4Box26QuebecNoCpp)))
        require(kFormRC381);
    else if (hasT4 && (Positive(t.t4Box16) || Positive(t.t4Box26Others)))
        require(kFormSch8);
    if (hasT4 && (Positive(t.t4Box18) || Positive(t.t4Box24) || Positive(t.t4Box55))) require(kFormT2204);
    if (Present(t.t4Box46)) require(kFormSch9);
    if (AnyPresent(t.t5After11, t.t5After25, t.t5Rep[SlipSlot::T5Box13], t.t5Rep[SlipSlot::T5Box14], t.t5Rep[SlipSlot::T5Box15], t.t5HFlagClear, t.t5JOther))
        require(kFormSch4);
    if (Present(t.t5I)) require(kFormSch3);
    bool t2202Any = Present(t.t2202FeesPartTime) || Present(t.t2202FeesOther);
    for (int i = 0; i < 4; ++i) t2202Any = t2202Any || Present(t.t2202PartTimeMonths[i]) || Present(t.t2202FullTimeMonths[i]);
    if (t2202Any) require(kFormSch11);
    if (Present(t.t5Rep[SlipSlot::T5Box16])) require(kFormT2209);
    if (AnyPresent(t.t4rspBox25, t.t4rspBox27)) require(kFormSch7);
    if (Present(t.t4aBox40)) require(kFormT1172);
    if (Present(t.t4aBox46)) require(kFormSch9);
    if (Present(t.t5013M)) require(kFormSch3);
    if (AnyPresent(t.t5013A, t.t5013B, t.t5013D, t.t5013Rep[0], t.t5013Rep[2], t.t5013Rep[5], t.t5013H, t.t5013J,
                   t.t5013KFlagClear, t.t5013KFlagSet, t.t5013L))
        require(kFormSch4);
    if (AnyPresent(t.t5013Line[SlipSlot::T5013EligibleDividends], t.t5013Line[SlipSlot::T5013OtherDividends],
                   t.t5013Line[SlipSlot::T5013ForeignIncome]))
        require(kFormSch4);
    if (Present(t.t5013Line[SlipSlot::T5013ForeignTax])) require(kFormT2209);
    if (std::any_of(t.t4psAmount, t.t4psAmount + 6, Present)) require(kFormSch4);
    if (Present(t.t4psAmount[SlipSlot::T4PSBox30])) require(kFormSch3);
    if (Present(t.t4psAmount[SlipSlot::T4PSBox40])) require(kFormT2209);
    if (t.exemptIncome) require(kFormT90);
}
