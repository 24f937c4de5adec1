// CArchive, CString and the buffers over arbitrary bytes: every read either
// answers a value or throws CArchiveException; a CString read and written
// again gives the same bytes; UTF-8 conversions settle after one round.

#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/control/MemoryBlock.h"
#include "platform/mfc/CArchive.h"

namespace {
// The value written into a new archive and read back.
template <class T>
T WrittenAndRead(const T& value) {
    std::vector<BYTE> out;
    CArchive w(out, CArchive::store);
    w << value;
    CArchive r(out, CArchive::load);
    T back;
    r >> back;
    return back;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CArchive ar(bytes, CArchive::load);
    try {
        while (ar.GetRemaining() > 0) {
            BYTE op = 0;
            ar >> op;
            switch (op % 6) {
            case 0: {
                CString s;
                ar >> s;
                fuzz::Require(WrittenAndRead(s) == s, "CString written and read back");
                const CString utf = CString::FromUtf8(s.str());
                fuzz::Require(CString::FromUtf8(utf.ToUtf8()) == utf, "UTF-8 round trip settles");
                break;
            }
            case 1: {
                COleDateTime d;
                ar >> d;
                fuzz::Require(WrittenAndRead(d) == d, "date written and read back");
                (void)d.Format();
                (void)d.GetDayOfYear();
                break;
            }
            case 2: (void)ar.ReadCount(1000, 4); break;
            case 3: {
                CMemoryBlock block;
                block.ReadFromReturnArchive(ar, 4096);
                break;
            }
            case 4: {
                double v = 0;
                LONG n = 0;
                ar >> v >> n;
                break;
            }
            default: {
                WORD w = 0;
                ar >> w;
                ar.Skip(w % 64);
                break;
            }
            }
        }
    } catch (const CArchiveException&) {
    }
    return 0;
}
