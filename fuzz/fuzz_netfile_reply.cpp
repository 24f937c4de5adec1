// The NETFILE service's replies over any bytes: the first byte chooses the
// terms reply or the submission reply, the rest is the reply's body. Each
// reader answers only its documented results; a reply it cannot read is
// never taken as an accepted return, and a terms link is kept only when it
// is an https address.

#include <cstdint>
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "platform/control/MemoryBlock.h"
#include "zedev/NetfileClient.h"

namespace {
FILE* g_log = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_log = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CMemoryBlock reply;
    reply.Append(data + 1, size - 1);
    NetfileResultInfoStruct record;
    if (data[0] & 1) {
        const int result = ParseNetfileTermsResponse(reply, record);
        fuzz::Require(result == 0 || result == -1, "the terms reader answers 0 or -1");
        if (result == 0)
            fuzz::Require(record.detail.IsEmpty() || record.detail.Left(8).MakeLower() == "https://",
                          "a terms link is an https address or none");
        else
            fuzz::Require(record.flag == 0 && record.detail == CString("unknown response error"),
                          "terms not read are a failure");
        return 0;
    }
    const int result = ParseNetfileResponse(g_log, reply, record);
    fuzz::Require(result == 0 || result == 1, "the submission reader answers 0 or 1");
    if (result == 1)
        fuzz::Require(record.flag == 0 && record.detail == CString("response error") && record.code.IsEmpty(),
                      "a reply that is not XML is an error, not an accepted return");
    if (record.flag == 1) fuzz::Require(result == 0, "only a read reply accepts the return");
    return 0;
}
