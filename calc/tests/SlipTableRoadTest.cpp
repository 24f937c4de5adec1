// The slip table's own road test: every row that names a destination, its
// box typed alone on a slip of a return, reaches that destination (a T1
// line, a slip part of a line, a statement line or a receiving form's
// field) through CTaxDataYear2004::Recalculate. The cases come from the
// table itself, so a row added with a destination is tested by being added.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"
#include "platform/forms/Slips.h"

namespace {

// A row and one place it goes (a row naming several totals for one place
// is one case: the place receives them all).
struct RoadCase {
    const SlipBox* box;
    SlipTo to;
};

std::vector<RoadCase> RoadCases() {
    std::vector<RoadCase> cases;
    for (const SlipBox& box : SlipTable())
        for (const SlipTo& to : box.to) {
            const bool named = std::any_of(cases.begin(), cases.end(), [&](const RoadCase& c) {
                return c.box == &box && c.to.form == to.form && c.to.field == to.field && c.to.post == to.post;
            });
            if (!named) cases.push_back({&box, to});
        }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<RoadCase>& info) {
    const RoadCase& c = info.param;
    std::string name = GetSlipName(c.box->slipType);
    name += "_";
    name += c.box->field.name;
    name += "_to_form" + std::to_string(c.to.form) + "_" + std::to_string(c.to.field);
    std::string clean;
    for (char ch : name) clean += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return clean + "_" + std::to_string(info.index);
}

// What a box needs beside itself for its amount to go where its row says:
// the slip's other boxes its rule reads, the province, the receiving form's
// own answer.
struct Companion {
    int slipType;
    DWORD box;
    int form;  // 0: whatever the destination
    DWORD otherBox;
    double amount;
    int province = 9;
};
constexpr double A = 12345.67;
const Companion kCompanions[] = {
    {kSlipT4E, 15, 0, 7, 30},                 // box 15 is repayable when box 7 shows a rate
    {kSlipT4RSP, 24, 0, 22, A},               // the withdrawal from the spousal plan
    {kSlipT4A, 22, kFormT1032, 16, A},         // the tax deducted on a pension
    {kSlipT4RIF, 28, kFormT1032, 16, A},       // the same on a RRIF
    {kSlipT4A, 196, 0, 105, A + 1000},         // the scholarships that put it into income
    {kSlipT4, 16, kFormRC381, 17, 100, 11},    // the QPP form, for a Quebec employee
};

// A T5013 box that comes only as "other information": the code typed for
// each destination of the coded rows.
struct CodedBox {
    int form;
    DWORD field;
    const char* code;
};
const CodedBox kCodedBoxes[] = {
    {kFormT1, 12200, "104"}, {kFormT1, 12599, "117"}, {kFormT1, 13499, "118"}, {kFormT1, 13699, "121"},
    {kFormT1, 13899, "123"}, {kFormT1, 14099, "125"}, {kFormT1, 14299, "127"}, {kFormSch4, 1, "133"},
    {kFormSch4, 2, "130"},   {kFormSch4, 4, "135"},   {kFormT2209, 61, "135"}, {kFormT2209, 62, "171"},
};

class SlipTableRoad : public RecalculatedReturnTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    // The destination's value on the person's return.
    static double DestinationValue(CIndividualTaxData2004& p, const SlipTo& to) {
        CTaxData_Form* obj = to.form == kFormT2209 ? nullptr : p.GetForm(to.form);
        if (to.form == kFormT2209)
            for (const auto& item : p.Forms())
                if (item->formType == kFormT2209) {
                    obj = item->form;
                    break;
                }
        auto* form = dynamic_cast<CFieldForm*>(obj);
        if (!form) {
            ADD_FAILURE() << "form " << to.form << " is on the return";
            return 0;
        }
        const int index = form->GetFieldTable().IndexOfId(to.field);
        if (index < 0) {
            ADD_FAILURE() << "form " << to.form << " carries field " << to.field;
            return 0;
        }
        return form->GetFieldTable().At(static_cast<size_t>(index)).kind == FieldKind::Integer
                   ? form->GetInt(to.field)
                   : form->GetAmount(to.field);
    }

    // A single person of the province born in the year with the box alone on
    // its slip (and its companions), recalculated; the destination's value
    // and the amount the slips bring it.
    std::pair<double, double> Run(const RoadCase& c, int birthYear, double amount) {
        const SlipBox& box = *c.box;
        int province = 9;
        std::vector<const Companion*> companions;
        for (const Companion& k : kCompanions)
            if (k.slipType == box.slipType && k.box == box.field.id && (k.form == 0 || k.form == c.to.form)) {
                companions.push_back(&k);
                province = k.province;
            }
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(birthYear, 6, 1, 0, 0, 0));
        if (c.to.form != kFormT1) p.GetForm(c.to.form, true);  // a form the slips do not bring is the preparer's
        auto* slip = dynamic_cast<CFieldForm*>(p.InsertSlip(box.slipType, p.NewId(), 0)->slip);
        if (box.slipType == kSlipT5013 && (box.field.id == 900 || box.field.id == 901)) {
            for (const CodedBox& coded : kCodedBoxes)
                if (coded.form == c.to.form && coded.field == c.to.field) slip->SetText(900, coded.code);
            slip->SetAmount(901, A);
        } else if (box.field.kind == FieldKind::Integer) {
            slip->SetInt(box.field.id, 1);
        } else {
            slip->SetAmount(box.field.id, amount);
        }
        // An NR4's gross income goes to the line of its income code.
        if (box.slipType == kSlipNR4)
            for (int code = 1; code < 100; ++code)
                if (NR4IncomeCodeLine(code) == c.to.field) {
                    slip->SetText(14, std::to_string(code).c_str());
                    break;
                }
        for (const Companion* k : companions) slip->SetAmount(k->otherBox, k->amount);
        ret.Recalculate(-1, nullptr);

        STRUCT_SLIPS_TOTAL totals;
        std::vector<int> created;
        p.CalculateSlipsTotal(totals, created);
        const double expected = SlipDestinationAmount(SlipDestinationOf(c.to.form, c.to.field, c.to.post), totals);
        return {DestinationValue(p, c.to), expected};
    }

    ScopedReturnRecalculation recalculation;
};

TEST_P(SlipTableRoad, BoxReachesItsDestination) {
    const RoadCase& c = GetParam();
    // A person under 65, unless the box brings its destination nothing
    // before 65 (or the destination is the pension split's); a box that may
    // go below zero tries a negative amount when a positive one brings
    // nothing (a deduction in brackets).
    const int birthYear = c.to.form == kFormT1032 ? 1950 : 1980;
    auto [value, expected] = Run(c, birthYear, A);
    if (expected == 0) std::tie(value, expected) = Run(c, 1950, A);
    if (expected == 0 && c.box->field.Is(FieldSigned)) std::tie(value, expected) = Run(c, birthYear, -A);
    EXPECT_NE(expected, 0.0) << "the box brings an amount to its destination";
    EXPECT_NEAR(value, expected, 0.005) << "form " << c.to.form << " field " << c.to.field;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SlipTableRoad, ::testing::ValuesIn(RoadCases()), CaseName);

}  // namespace
