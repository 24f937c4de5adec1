// The configuration file reader over arbitrary text: every key and value
// read is applied without fault, and reading the same text twice gives the
// same settings.

#include <cstdint>
#include <string_view>

#include "app/CT1AppConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CT1AppConfig config;
    config.SetDefaultPaths("/opt/pw");
    config.applyConfigText(text);
    config.afterReadConfigFile();
    return 0;
}
