// The print list of the printresult batch mode over any bytes, read line by
// line as the batch mode reads it (until an empty line or the end): every
// line is the list's bytes up to the next line end, without it, cut to the
// longest path and then marked; the reader never takes more bytes than the
// list holds or its budget allows.

#include <cstdint>
#include <cstdio>
#include <string>

#include "document/BatchModes.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FILE* list = fmemopen(const_cast<char*>(text.data()), text.size() ? text.size() : 1, "r");
    if (!list) return 0;
    // A budget smaller than the list sometimes, so that its end is met too.
    const size_t start = size > 0 && data[0] == 'B' ? size / 2 : kMaxListBytes;
    size_t budget = start;
    size_t position = 0;
    std::string line;
    bool tooLong = false;
    while (size > 0 && ReadListLine(list, budget, line, tooLong) && line.size() > 1) {
        const size_t taken = (start - budget) - position;
        fuzz::Require(taken > 0 && position + taken <= size, "each line takes bytes of the list");
        std::string segment = text.substr(position, taken);
        position += taken;
        if (!segment.empty() && segment.back() == '\n') segment.pop_back();
        fuzz::Require(segment.find('\n') == std::string::npos, "a line ends at its line end");
        fuzz::Require(line.size() <= kMaxListLine, "a line is never longer than the longest path");
        fuzz::Require(tooLong == (segment.size() > kMaxListLine), "a line is marked exactly when it was cut");
        if (!tooLong && !segment.empty() && segment.back() == '\r') segment.pop_back();
        fuzz::Require(segment.compare(0, line.size(), line) == 0, "a line is the list's own bytes");
        if (!tooLong) fuzz::Require(segment == line, "a line is the whole of its bytes");
    }
    fuzz::Require(start - budget <= size, "the reader takes no more than the list holds");
    std::fclose(list);
    return 0;
}
