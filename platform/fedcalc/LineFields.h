#pragma once
// The return lines of a calculation struct. Each struct whose members are
// named by CRA line code (l15000, l23600, ...) lists them once with
// FEDCALC_LINE, which pairs the code with the member of the same name; the
// form classes copy a struct from and to their fields by these codes, and a
// test checks that every member is listed and every line is on the form.

#include <span>

namespace fedcalc {

template <class S>
struct LineMember {
    int line;
    double S::*member;
};

#define FEDCALC_LINE(S, code) ::fedcalc::LineMember<S>{code, &S::l##code}

}  // namespace fedcalc
