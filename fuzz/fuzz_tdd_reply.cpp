// Hostile input for the Auto-Fill client's two readers of outside text:
// the first byte chooses the reader, the rest is its input. Even: a Stage
// or Get reply of the tax-data services (ParseStepResponse); odd: the
// first line of a request to the local sign-in server (ParseTddRequestLine)
// and the ticket's decoding. Neither may crash, read past its input or
// answer outside its documented results.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "autofill/TddEncoding.h"
#include "autofill/TddHttpServer.h"
#include "autofill/TddWebService.h"
#include "platform/control/MemoryBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        CMemoryBlock reply;
        reply.Append(text.data(), text.size());
        TddStepReply out;
        const int result = ParseStepResponse(reply, (data[0] & 2) ? "GetTDDEFileResponse" : "StageNOAResponse",
                                             "TokenIdentifier", out);
        if (result != 0 && result != 1 && result != 10) std::abort();
        if (result != 0 && !out.returnCode.IsEmpty()) std::abort();
        return 0;
    }
    const TddRequestLine line = ParseTddRequestLine(text);
    if (line.kind == TddRequestLine::Ticket) {
        if (line.ticket.empty() || line.ticket.size() > kTddMaxTicketLength) std::abort();
        if (line.version.empty() || line.version.size() > kTddMaxVersionLength) std::abort();
        if (text.rfind("GET /", 0) != 0) std::abort();
        if (urlDecode(line.ticket).size() > line.ticket.size()) std::abort();
    } else if (!line.ticket.empty()) {
        std::abort();
    }
    if (urlDecode(text).size() > text.size()) std::abort();
    return 0;
}
