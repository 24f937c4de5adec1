// One form, slip, note or wizard-data record by type id: the first byte
// picks the kind, the next two the type, the rest is the record. A record
// either throws CArchiveException or reads into an object whose record,
// written and read again, gives the same bytes and an equal object.

#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/forms/FormFactory.h"
#include "platform/mfc/CArchive.h"

namespace {
CTaxData_Form* Make(uint8_t kind, int type) {
    switch (kind % 4) {
    case 0: return NewFormObject(type);
    case 1: return NewSlipObject(type);
    case 2: return NewNoteObject();
    default: return NewWizardDataObject(type);
    }
}
constexpr DWORD kVersion = 66048;
const CString kKey = "3027tax40815396";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int type = (data[1] | (data[2] << 8)) % 200;
    std::unique_ptr<CTaxData_Form> obj(Make(data[0], type));
    if (!obj) return 0;
    std::vector<BYTE> bytes(data + 3, data + size);
    try {
        CArchive in(bytes, CArchive::load);
        obj->Serialize(kVersion, kKey, in);
    } catch (const CArchiveException&) {
        return 0;
    }
    std::vector<BYTE> once, twice;
    {
        CArchive out(once, CArchive::store);
        obj->Serialize(kVersion, kKey, out);
    }
    std::unique_ptr<CTaxData_Form> back(Make(data[0], type));
    {
        CArchive in(once, CArchive::load);
        back->Serialize(kVersion, kKey, in);
    }
    fuzz::Require(!(*back != *obj), "a record read back equals the object written");
    {
        CArchive out(twice, CArchive::store);
        back->Serialize(kVersion, kKey, out);
    }
    fuzz::Require(once == twice, "a record written twice gives the same bytes");
    return 0;
}
