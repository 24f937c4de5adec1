#pragma once
// The 2019 federal figures, one named value each; the rows (with their CRA
// sources) are in Fed2019Table.inc.

#include <span>

namespace fedcalc {

enum class Fed : int {
#define FED(name, value, source) name,
#include "platform/fedcalc/Fed2019Table.inc"
#undef FED
    Count
};

struct Fed2019Row {
    Fed key;
    const char* name;
    double value;
    const char* source;  // the CRA 2019 form or guide line
};

// Every row in declaration order.
std::span<const Fed2019Row> Fed2019Table();

// The value of one figure.
double fed2019(Fed key);

}  // namespace fedcalc
