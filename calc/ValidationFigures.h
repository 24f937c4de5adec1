#pragma once
// Figures of the 2019 return checks that the federal figure table does not
// already hold (that table, platform/fedcalc, serves the adoption and home
// buyers' limits). One figure a row, with where it comes from.

struct ValidationFigure {
    double value;
    const char* source;
};

// Largest total of Schedule 2 field 361 (amounts transferred from the
// spouse) the return accepts.
inline constexpr ValidationFigure kSch2Field361Max{
    49060.00, "T1-2019 Schedule 2, line 36100: the check's upper limit of the amounts transferred from the spouse"};

// Share of the income tax deducted on slips from payers outside Quebec that
// a resident of Quebec may transfer to Quebec.
inline constexpr ValidationFigure kQuebecTransferRate{
    0.45, "T1-2019 General Guide, line 43800: transfer up to 45% of the income tax deducted by payers outside Quebec"};
