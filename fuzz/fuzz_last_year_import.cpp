// Last year's return file carried into a new return, as the import command
// does it: the file is loaded, its forms are carried forward under the
// options the first byte chooses, and the new return is recalculated. The
// carried return stores and its file opens again; opening completes a
// return (default forms, wizard data), so from there on every save and
// open gives an equal return. (The id counter may move on at an open.)

#include "fuzz/RecalcSupport.h"
#include "model/LastYearImportOptions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseRecalculation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    LastYearImportOptions options;
    options.keepNotes = choice & 1;
    options.keepSelfEmploymentValues = choice & 2;
    options.keepAllFormsAndSlips = choice & 4;
    options.keepLastYearValues = choice & 8;
    options.makeCoupledReturn = choice & 16;
    options.married = choice & 32;

    std::vector<BYTE> bytes(data + 1, data + size);
    CTaxDataYear2004 ret;
    if (!fuzz::Load(ret, bytes)) return 0;
    ret.ImportLastYearReturn(options);
    ret.Recalculate(-1, nullptr);
    std::vector<BYTE> stored = fuzz::Store(ret);
    CTaxDataYear2004 reopened;
    fuzz::Require(fuzz::Load(reopened, stored), "the carried return's file opens again");
    std::vector<BYTE> again = fuzz::Store(reopened);
    CTaxDataYear2004 back;
    fuzz::Require(fuzz::Load(back, again), "a reopened carried return opens again");
    fuzz::Require(back == reopened, "a reopened carried return saves and opens unchanged");
    return 0;
}
