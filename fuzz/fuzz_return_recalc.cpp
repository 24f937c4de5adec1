// A return file opened, recalculated and saved: whatever the file held,
// the calculation's results store, and the stored file opens again into
// an equal return.

#include "fuzz/RecalcSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseRecalculation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CTaxDataYear2004 ret;
    if (!fuzz::Load(ret, bytes)) return 0;
    ret.Recalculate(0, nullptr);
    fuzz::CheckRoundTrip(ret);
    return 0;
}
