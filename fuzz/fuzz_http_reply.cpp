// Hostile replies for the one HTTP reply reader: the first byte chooses the
// body limit and how the rest is cut into pieces, the rest is the reply.
// The reader must never crash, never read past what it was given, never
// keep more than its limit, and give the same outcome however the bytes
// arrive.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/control/HttpReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t limit = (data[0] & 0x80) ? 64 : kMaxHttpReplyBody;
    const size_t step = (data[0] & 0x7F) + 1;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    HttpReplyParser whole(limit);
    whole.Feed(text, length);
    whole.Finish();

    HttpReplyParser pieces(limit);
    for (size_t at = 0; at < length; at += step) pieces.Feed(text + at, std::min(step, length - at));
    pieces.Finish();

    if (whole.IsComplete() != pieces.IsComplete()) std::abort();
    if (whole.IsComplete() && (whole.Body() != pieces.Body() || whole.StatusCode() != pieces.StatusCode())) std::abort();
    if (whole.Body().size() > limit) std::abort();
    return 0;
}
