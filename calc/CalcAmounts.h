#pragma once
// How the return calculation compares amounts: an amount counts as
// positive, present or larger only by at least 0.009, so that a value that
// is a cent's rounding residue never turns a rule on.

#include <cmath>

#include "platform/fedcalc/Money.h"

namespace calc {

// The rule itself lives with the forms' arithmetic (platform/fedcalc/Money.h).
constexpr double kAmountMargin = fedcalc::kPresentMargin;

inline bool IsPositive(double amount) { return fedcalc::isPositive(amount); }
inline bool IsPresent(double amount) { return fedcalc::isPresent(amount); }
inline bool IsNegative(double amount) { return fedcalc::isNegative(amount); }
inline bool Exceeds(double a, double b) { return fedcalc::exceeds(a, b); }

// A whole number, halves away from zero (the return lines' rounding).
inline double RoundHalfAwayFromZero(double amount) {
    return amount >= 0 ? std::floor(amount + 0.5) : -std::floor(-amount + 0.5);
}

}  // namespace calc
