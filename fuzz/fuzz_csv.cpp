// The CSV reader over arbitrary text: rows and fields never hold more bytes
// than the text.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/control/TextUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::vector<std::string>> rows;
    const int added = ParseCSV(text.c_str(), rows);
    fuzz::Require(added == static_cast<int>(rows.size()), "rows added are the rows");
    size_t bytes = 0;
    for (const auto& r : rows)
        for (const auto& f : r) bytes += f.size();
    fuzz::Require(bytes <= text.size(), "fields come from the text");
    return 0;
}
