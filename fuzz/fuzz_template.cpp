// The template filler: the first line of the input names the keys of the
// map ("key=value" separated by ";"), the rest is the template. The
// result never holds more than the template and the values could give.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/control/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const size_t nl = in.find('\n');
    const std::string_view head = nl == std::string_view::npos ? in : in.substr(0, nl);
    const std::string_view text = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
    TemplateKeyMap keys;
    size_t valueBytes = 0;
    for (size_t pos = 0; pos <= head.size();) {
        size_t end = head.find(';', pos);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view item = head.substr(pos, end - pos);
        const size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            keys[std::string(item.substr(0, eq))] = std::string(item.substr(eq + 1));
            valueBytes += item.size() - eq - 1;
        }
        pos = end + 1;
    }
    const std::string out = FillTemplateText(text, keys);
    // Each placeholder takes at least five bytes and gives one value.
    fuzz::Require(out.size() <= text.size() + (text.size() / 5 + 1) * valueBytes, "output bounded by its inputs");
    return 0;
}
