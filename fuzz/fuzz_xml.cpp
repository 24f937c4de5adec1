// The XML readers over arbitrary text: ParseXmlText refuses or parses, and
// every reader answers over every element of what it parsed.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/control/XmlRead.h"

namespace {
void Walk(const TiXmlElement* e, int depth) {
    for (; e && depth < 64; e = e->NextSiblingElement()) {
        const char* name = e->Value();
        const TiXmlElement* parent = e->Parent() ? e->Parent()->ToElement() : nullptr;
        (void)getElementSubEleStringText(parent, name);
        (void)getElementSubEleStringAsInt(parent, name, 7);
        const double v = getElementSubEleAsFloat(parent, name, 7.0f);
        fuzz::Require(std::isfinite(v), "number readers answer finite numbers");
        (void)getElementSubEleStringAsBool(parent, name, true);
        (void)getElementSubEleStringAttribute(parent, name, "a");
        (void)MyTiXmlHandle(e).FirstChildElement(name, "ns").Text();
        Walk(e->FirstChildElement(), depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TiXmlDocument doc;
    std::string error;
    if (ParseXmlText(doc, std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        Walk(doc.RootElement(), 0);
    }
    return 0;
}
