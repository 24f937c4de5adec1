#pragma once
// T778, Child Care Expenses Deduction, Part A and Part B (the claim of the
// person with the lower net income, or of a single parent): the lesser of
// the expenses paid, the limits per child ($8,000 under 7, $5,000 from 7 to
// 16 or infirm, $11,000 with the disability amount) and two-thirds of
// earned income.
//
// Part C (the higher-income spouse's claim for the weeks the lower-income
// spouse was a student, infirm or confined) and Part D (the claimant's own
// full-time or part-time studies) limit the claim by weekly amounts that are
// not worked out here; their claims fall back to Part B's.

#include <vector>

namespace fedcalc {

enum class ChildCareGroup {
    Under7,             // born in 2013 or later
    From7To16OrInfirm,  // born 2003 to 2012, or infirm and born in 2002 or earlier
    EligibleForDisabilityAmount,
};

struct ChildCareChild {
    ChildCareGroup group = ChildCareGroup::Under7;
    double expensesPaid = 0;
};

struct T778Input {
    std::vector<ChildCareChild> children;
    double earnedIncome = 0;  // salary, wages, net self-employment income and the like
};

struct T778 {
    double expensesPaid = 0;
    double limitForChildren = 0;   // sum of the limits of the eligible children
    double earnedIncomeLimit = 0;  // two-thirds of earned income
    double l21400 = 0;             // child care expenses deduction
};

double ChildCareLimit(ChildCareGroup group);
T778 CalculateT778(const T778Input& in);

}  // namespace fedcalc
