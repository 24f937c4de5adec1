#pragma once
// One row of a table of cases: one input amount and the amount expected,
// with the arithmetic in the name.

struct AmountCase {
    const char* name;
    double input;
    double expected;
};
