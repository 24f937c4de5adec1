#include "platform/fedcalc/Fed2019.h"

#include <iterator>

namespace fedcalc {

namespace {

constexpr Fed2019Row kRows[] = {
#define FED(name, value, source) {Fed::name, #name, (value), source},
#include "platform/fedcalc/Fed2019Table.inc"
#undef FED
};

static_assert(std::size(kRows) == static_cast<size_t>(Fed::Count));

}  // namespace

std::span<const Fed2019Row> Fed2019Table() { return kRows; }

double fed2019(Fed key) { return kRows[static_cast<int>(key)].value; }

}  // namespace fedcalc
