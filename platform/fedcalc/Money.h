#pragma once
// Small arithmetic words of the CRA forms, shared by every calculation here.

#include <algorithm>
#include <cmath>

#include "platform/fedcalc/Fed2019.h"

namespace fedcalc {

// An amount rounded to the cent, halves away from zero. The tiny nudge keeps
// products such as 0.15 x 1,222 (183.2999...) on the cent the form shows.
inline double cents(double amount) {
    double scaled = amount * 100.0;
    scaled += scaled >= 0 ? 1e-6 : -1e-6;
    return std::trunc(scaled + (scaled >= 0 ? 0.5 : -0.5)) / 100.0;
}

// An amount counts as present, positive or larger only by at least 0.009,
// so that a cent's rounding residue never turns a rule of a form on.
inline constexpr double kPresentMargin = 0.009;

// A magnitude of at least 0.009.
inline bool isPresent(double amount) { return amount >= kPresentMargin || amount <= -kPresentMargin; }
// At least 0.009.
inline bool isPositive(double amount) { return amount >= kPresentMargin; }
// At most -0.009.
inline bool isNegative(double amount) { return amount <= -kPresentMargin; }
// a is greater than b by at least 0.009.
inline bool exceeds(double a, double b) { return isPositive(a - b); }

// "If negative, enter 0."
inline double positiveOrZero(double amount) { return amount > 0 ? amount : 0.0; }

// "Enter whichever is less."
inline double lesserOf(double a, double b) { return std::min(a, b); }

// "Enter whichever is more."
inline double greaterOf(double a, double b) { return std::max(a, b); }

// "Line A multiplied by rate", to the cent.
inline double times(double amount, Fed rate) { return cents(amount * fed2019(rate)); }

// "Line A minus base amount (if negative, enter 0)."
inline double excessOver(double amount, Fed base) { return positiveOrZero(amount - fed2019(base)); }

// A maximum of the form: the amount, at most the figure.
inline double atMost(double amount, Fed maximum) { return lesserOf(amount, fed2019(maximum)); }

}  // namespace fedcalc
