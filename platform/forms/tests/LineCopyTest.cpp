// The calculation structs of the T1's steps are copied from and to the T1 by
// their CRA line codes: every member must be listed and every line must be a
// row of the T1's table, or a line silently stays 0.
#include <gtest/gtest.h>

#include <set>

#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/T1Return.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

namespace {

template <class S>
void ExpectEveryLineOnTheT1(const char* name) {
    const auto lines = fedcalc::LinesOf(S{});
    // Every member is a double named by its line: the list covers the struct
    // only when it has one entry per member.
    EXPECT_EQ(lines.size() * sizeof(double), sizeof(S)) << name << ": a member is missing from its line list";
    std::set<int> seen;
    TaxData_T1New t1;
    for (const auto& m : lines) {
        EXPECT_TRUE(seen.insert(m.line).second) << name << ": line " << m.line << " listed twice";
        EXPECT_TRUE(t1.HasLine(m.line)) << name << ": line " << m.line << " is not a row of the T1";
    }
    // Each line comes back from the T1 into its own member.
    S in{};
    double value = 1.0;
    for (const auto& m : lines) in.*m.member = value++;
    WriteLines(t1, in);
    const S out = ReadLines<S>(t1);
    for (const auto& m : lines) EXPECT_EQ(out.*m.member, in.*m.member) << name << ": line " << m.line;
}

TEST(LineCopy, EveryStructOfTheT1StepsMatchesTheT1Lines) {
    ExpectEveryLineOnTheT1<fedcalc::T1TotalIncomeInput>("T1TotalIncomeInput");
    ExpectEveryLineOnTheT1<fedcalc::T1TotalIncome>("T1TotalIncome");
    ExpectEveryLineOnTheT1<fedcalc::T1NetIncomeInput>("T1NetIncomeInput");
    ExpectEveryLineOnTheT1<fedcalc::T1NetIncome>("T1NetIncome");
    ExpectEveryLineOnTheT1<fedcalc::T1TaxableIncomeInput>("T1TaxableIncomeInput");
    ExpectEveryLineOnTheT1<fedcalc::T1TaxableIncome>("T1TaxableIncome");
    ExpectEveryLineOnTheT1<fedcalc::NonRefundableCreditsInput>("NonRefundableCreditsInput");
    ExpectEveryLineOnTheT1<fedcalc::NonRefundableCredits>("NonRefundableCredits");
    ExpectEveryLineOnTheT1<fedcalc::T1BalanceInput>("T1BalanceInput");
    ExpectEveryLineOnTheT1<fedcalc::T1Balance>("T1Balance");
}

}  // namespace
