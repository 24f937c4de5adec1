// The return file (".r19") as the document opens it: the couple layer with
// both person blocks and the dependants record.

#include "fuzz/ReturnRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseBuildModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CTaxDataYear2004 ret;
    if (!fuzz::Load(ret, bytes)) return 0;
    fuzz::CheckRoundTrip(ret);
    return 0;
}
