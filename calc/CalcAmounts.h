#pragma once
// How the return calculation compares amounts: an amount counts as
// positive, present or larger only by at least 0.009, so that a value that
// is a cent's rounding residue never turns a rule on.

#include <cmath>

namespace calc {

constexpr double kAmountMargin = 0.009;

// At least 0.009.
inline bool IsPositive(double amount) { return amount >= kAmountMargin; }
// A magnitude of at least 0.009.
inline bool IsPresent(double amount) { return std::fabs(amount) >= kAmountMargin; }
// At most -0.009.
inline bool IsNegative(double amount) { return amount <= -kAmountMargin; }
// a is greater than b by at least 0.009.
inline bool Exceeds(double a, double b) { return IsPositive(a - b); }

// A whole number, halves away from zero (the return lines' rounding).
inline double RoundHalfAwayFromZero(double amount) {
    return amount >= 0 ? std::floor(amount + 0.5) : -std::floor(-amount + 0.5);
}

}  // namespace calc
