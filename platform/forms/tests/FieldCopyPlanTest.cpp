// A copy of matched fields between two tables, as the summary takes the
// T1's lines at every recalculation.
#include <tuple>

#include <gtest/gtest.h>

#include <cmath>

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

// A transfer by pairs of ids: each value lands where its pair says,
// numbers convert between kinds as their setters store them, and a pair
// that cannot be made is skipped while the others move.
TEST(FieldTransferPlan, MovesEachPairAndConvertsNumbers) {
    const FieldTransferPlan plan(SourceTable(), TargetTable(),
                                 {{10, 11},      // amount to amount, another field
                                  {10, 13},      // amount to integer: the whole part
                                  {13, 10},      // integer to amount
                                  {15, 1},       // flag to amount
                                  {11, 15},      // a negative amount sets a flag
                                  {12, 12},      // text to text
                                  {14, 14},      // date to date
                                  {12, 17},      // text to another text field
                                  {16, 16, 3},   // two rows in the source: two move
                                  {17, 12},      // amount into text: skipped
                                  {12, 1},       // text into amount: skipped
                                  {99, 10},      // no such field in the source: skipped
                                  {10, 99}});    // nor in the target
    Source s = Filled();
    s.SetAmount(10, -52000.75);
    s.SetAmount(17, 4);
    Target t;
    t.SetAmount(16, 5, 2);
    plan.Copy(s, t);
    EXPECT_EQ(t.GetAmount(11), -52000.75);
    EXPECT_EQ(t.GetInt(13), -52000);
    EXPECT_EQ(t.GetAmount(10), 3);
    EXPECT_EQ(t.GetAmount(1), 1);
    EXPECT_TRUE(t.GetFlag(15));
    EXPECT_EQ(t.GetText(12), "Ada");
    EXPECT_EQ(t.GetText(17), "Ada");
    EXPECT_EQ(t.GetDate(14), COleDateTime(1980, 2, 29, 0, 0, 0));
    EXPECT_EQ(t.GetAmount(16, 1), 7);
    EXPECT_EQ(t.GetAmount(16, 2), 5);  // a row the source lacks keeps its value
}

// The plan gives what the same pairs give moved one at a time through the
// typed accessors, for sources of every kind of value, including values a
// setter bounds.
TEST(FieldTransferPlan, GivesWhatTheAccessorsGive) {
    const std::vector<FieldTransferPlan::Pair> pairs = {{10, 1}, {11, 13}, {13, 11}, {15, 10}, {10, 15}};
    const FieldTransferPlan plan(SourceTable(), TargetTable(), pairs);
    for (double amount : {0.0, 0.4, -0.4, 1.99, -1.99, 2e9, -7.5}) {
        Source s = Filled();
        s.SetAmount(10, amount);
        s.SetAmount(11, amount);
        s.SetInt(13, static_cast<LONG>(amount / 3));
        s.SetFlag(15, amount > 1);
        Target planned, oneByOne, byHand;
        plan.Copy(s, planned);
        for (const FieldTransferPlan::Pair& p : pairs) FieldTransferPlan::CopyOne(s, p.from, 0, oneByOne, p.to, 0);
        byHand.SetAmount(1, s.GetAmount(10));
        byHand.SetInt(13, static_cast<LONG>(std::trunc(s.GetAmount(11))));
        byHand.SetAmount(11, s.GetInt(13));
        byHand.SetAmount(10, s.GetFlag(15) ? 1 : 0);
        byHand.SetFlag(15, s.GetAmount(10) != 0);
        EXPECT_FALSE(planned != byHand) << amount;
        EXPECT_FALSE(oneByOne != byHand) << amount;
    }
}

// One value moves between rows of its own choosing, and a pair that does
// not fit (no such field, a row past its field, text against a number)
// moves nothing.
TEST(FieldTransferPlan, OneValueMovesAsAPairWouldAndWhatDoesNotFitIsSkipped) {
    const Source s = Filled();
    Target t;
    FieldTransferPlan::CopyOne(s, 16, 1, t, 16, 0);
    EXPECT_EQ(t.GetAmount(16, 0), s.GetAmount(16, 1));
    Target untouched;
    for (const auto& [from, fromRow, to, toRow] :
         std::vector<std::tuple<DWORD, int, DWORD, int>>{{999, 0, 1, 0}, {10, 0, 999, 0}, {16, 5, 16, 0}, {10, 0, 16, 7}, {12, 0, 1, 0}}) {
        FieldTransferPlan::CopyOne(s, from, fromRow, untouched, to, toRow);
        EXPECT_FALSE(untouched != Target()) << from << " " << fromRow << " -> " << to << " " << toRow;
    }
}

// While a trace records writes, each amount a transfer writes is in the
// trail under the field it was written to.
TEST(FieldTransferPlan, ATraceSeesEveryAmountWritten) {
    const FieldTransferPlan plan(SourceTable(), TargetTable(), {{10, 11}, {13, 10}, {12, 12}, {16, 16, 2}});
    const Source s = Filled();
    Target t;
    CalcTraceSink sink;
    CalcTraceSink* previous = SetCalcTraceSink(&sink);
    {
        CalcTraceScope scope(1, 1);
        plan.Copy(s, t);
    }
    SetCalcTraceSink(previous);
    ASSERT_EQ(sink.size(), 4u);
    EXPECT_EQ(sink[0].field, 11u);
    EXPECT_EQ(sink[0].value, 52000.25);
    EXPECT_EQ(sink[1].field, 10u);
    EXPECT_EQ(sink[1].value, 3);
    EXPECT_EQ(sink[3].field, 16u);
    EXPECT_EQ(sink[3].row, 1);
}

TEST(FieldTransferPlan, FormsOfOtherTablesAreRefused) {
    const FieldTransferPlan plan(SourceTable(), TargetTable(), {{10, 10}});
    Source s;
    Target t;
    EXPECT_TRUE(plan.Fits(s, t));
    EXPECT_FALSE(plan.Fits(t, s));
    EXPECT_THROW(plan.Copy(t, t), FieldAccessError);
}

}  // namespace
