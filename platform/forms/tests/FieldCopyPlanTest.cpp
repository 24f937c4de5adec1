// A copy of matched fields between two tables, as the summary takes the
// T1's lines at every recalculation.
#include <gtest/gtest.h>

#include "platform/forms/CalcTrace.h"
#include "platform/forms/FieldCopyPlan.h"

namespace {

using namespace FieldCols;

const FieldTable& SourceTable() {
    static const FieldTable table{
        {10, "Income", Amt, 10100, In, "Income", 1, 1},
        {11, "Other", Amt, 10400, In, "Other", 1, 1},
        {12, "Name", Txt, 0, In, "Name", 1, 1},
        {13, "Count", Int, 0, In, "Count", 1, 1},
        {14, "Born", Dat, 0, In, "Born", 1, 1},
        {15, "Married", Flg, 0, In, "Married", 1, 1},
        {16, "Rows", Amt, 0, In, "Rows", 1, 1, 2},
        {17, "Kept", Amt, 0, In, "Kept", 1, 1},
    };
    return table;
}

// The same ids in another order, with fields of its own between them.
const FieldTable& TargetTable() {
    static const FieldTable table{
        {1, "Own", Amt, 0, In, "Own", 1, 1},
        {16, "Rows", Amt, 0, In, "Rows", 1, 1, 3},
        {10, "Income", Amt, 0, In, "Income", 1, 1},
        {11, "Other", Amt, 0, In, "Other", 1, 1},
        {15, "Married", Flg, 0, In, "Married", 1, 1},
        {12, "Name", Txt, 0, In, "Name", 1, 1},
        {13, "Count", Int, 0, In, "Count", 1, 1},
        {14, "Born", Dat, 0, In, "Born", 1, 1},
        {17, "Kept", Txt, 0, In, "Kept", 1, 1},
    };
    return table;
}

class Source : public CFieldForm {
public:
    Source() : CFieldForm(TAXOBJ_FORM, 500, SourceTable()) {}
};
class Target : public CFieldForm {
public:
    Target() : CFieldForm(TAXOBJ_FORM, 501, TargetTable()) {}
};

Source Filled() {
    Source s;
    s.SetAmount(10, 52000.25);
    s.SetAmount(11, -3.5);
    s.SetText(12, "Ada");
    s.SetInt(13, 3);
    s.SetDate(14, COleDateTime(1980, 2, 29, 0, 0, 0));
    s.SetFlag(15, true);
    s.SetAmount(16, 7, 1);
    return s;
}

TEST(FieldCopyPlan, CopiesEveryRowOfEveryKindAndNothingElse) {
    const FieldCopyPlan plan(SourceTable(), TargetTable(), {10, 11, 12, 13, 14, 15, 16});
    const Source s = Filled();
    Target t;
    t.SetAmount(1, 99);
    t.SetAmount(16, 5, 2);  // a row the source lacks keeps its value
    ASSERT_TRUE(plan.Fits(s, t));
    plan.Copy(s, t);
    EXPECT_EQ(t.GetAmount(10), 52000.25);
    EXPECT_EQ(t.GetAmount(11), -3.5);
    EXPECT_EQ(t.GetText(12), "Ada");
    EXPECT_EQ(t.GetInt(13), 3);
    EXPECT_EQ(t.GetDate(14), COleDateTime(1980, 2, 29, 0, 0, 0));
    EXPECT_TRUE(t.GetFlag(15));
    EXPECT_EQ(t.GetAmount(16, 0), 0);
    EXPECT_EQ(t.GetAmount(16, 1), 7);
    EXPECT_EQ(t.GetAmount(16, 2), 5);
    EXPECT_EQ(t.GetAmount(1), 99);

    // Copied again from a cleared source, every field follows.
    plan.Copy(Source(), t);
    EXPECT_EQ(t.GetAmount(10), 0);
    EXPECT_EQ(t.GetText(12), "");
    EXPECT_EQ(t.GetDate(14).GetStatus(), COleDateTime::null);
    EXPECT_FALSE(t.GetFlag(15));
    EXPECT_EQ(t.GetAmount(16, 1), 0);
}

// While a trace records writes, the copy goes through the setters: the
// trail sees each amount, and the result is the same.
TEST(FieldCopyPlan, ATraceSeesEveryAmountCopied) {
    const FieldCopyPlan plan(SourceTable(), TargetTable(), {10, 11, 12, 16});
    const Source s = Filled();
    Target quiet, traced;
    plan.Copy(s, quiet);
    CalcTraceSink sink;
    CalcTraceSink* previous = SetCalcTraceSink(&sink);
    {
        CalcTraceScope scope(0, 5);
        plan.Copy(s, traced);
    }
    SetCalcTraceSink(previous);
    EXPECT_FALSE(quiet != traced);
    ASSERT_EQ(sink.size(), 4u);  // two amounts and the two rows of the third
    EXPECT_EQ(sink[0].field, 10u);
    EXPECT_EQ(sink[0].value, 52000.25);
    EXPECT_EQ(sink[3].field, 16u);
    EXPECT_EQ(sink[3].row, 1);
    EXPECT_EQ(sink[3].value, 7);
}

TEST(FieldCopyPlan, FieldsThatDoNotMatchAreRefused) {
    EXPECT_THROW(FieldCopyPlan(SourceTable(), TargetTable(), {10, 2}), FieldAccessError);   // target lacks 2
    EXPECT_THROW(FieldCopyPlan(SourceTable(), TargetTable(), {1}), FieldAccessError);       // source lacks 1
    EXPECT_THROW(FieldCopyPlan(SourceTable(), TargetTable(), {17}), FieldAccessError);      // amount into text
    EXPECT_THROW(FieldCopyPlan(TargetTable(), SourceTable(), {16}), FieldAccessError);      // three rows into two
    const FieldCopyPlan plan(SourceTable(), TargetTable(), {10});
    Target t;
    Source s;
    EXPECT_FALSE(plan.Fits(s, s));
    EXPECT_THROW(plan.Copy(s, s), FieldAccessError);
    EXPECT_NO_THROW(plan.Copy(s, t));
}

}  // namespace
