#pragma once
// Shared by the fuzz targets: the provincial modules of the build, a
// prompt handler that answers every box with its default, a check that
// stops the run on a broken property, and the temporary folder a target
// writes in.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/control/Prompt.h"

namespace fuzz {

// Aborts with the property's text, so libFuzzer keeps the input.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

// A new folder /tmp/<stem>_XXXXXX for the run's files, removed with
// everything in it when the run ends.
inline std::string MakeTempFolder(const char* stem) {
    static std::vector<std::string> folders;
    std::string folder = std::string("/tmp/") + stem + "_XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    if (folders.empty())
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& f : folders) std::filesystem::remove_all(f, ignored);
        });
    folders.push_back(folder);
    return folder;
}

}  // namespace fuzz
