#pragma once
// Shared by the fuzz targets: the provincial modules of the build, a
// prompt handler that answers every box with its default, and a check
// that stops the run on a broken property.

#include <cstdio>
#include <cstdlib>

#include "platform/control/Prompt.h"

namespace fuzz {

// Aborts with the property's text, so libFuzzer keeps the input.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
