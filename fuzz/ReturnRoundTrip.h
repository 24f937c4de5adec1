#pragma once
// The return-file property the fuzz targets check: what the loader
// accepts, the writer stores; the stored bytes load again into an equal
// return, and storing that gives the same bytes.

#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"

namespace fuzz {

inline void UseBuildModules() {
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
}

// Loads bytes into ret; false when the loader refuses them.
inline bool Load(CTaxDataYear2004& ret, std::vector<BYTE>& bytes) {
    try {
        CArchive in(bytes, CArchive::load);
        return ret.Serialize(1, in) == 0;
    } catch (const CArchiveException&) {
        return false;
    }
}

inline std::vector<BYTE> Store(CTaxDataYear2004& ret) {
    std::vector<BYTE> bytes;
    try {
        CArchive out(bytes, CArchive::store);
        Require(ret.Serialize(1, out) == 0, "a loaded return stores");
    } catch (const CArchiveException&) {
        Require(false, "a loaded return stores without an archive error");
    }
    return bytes;
}

// ret was loaded (and perhaps recalculated): store, load, store again.
inline void CheckRoundTrip(CTaxDataYear2004& ret) {
    std::vector<BYTE> once = Store(ret);
    CTaxDataYear2004 back;
    Require(Load(back, once), "what the writer stored loads again");
    // A password (read from an older file's reserved area) is never stored
    // again: a protected return is sealed whole under it instead.
    Require(back.Taxpayer().GetPassword().IsEmpty() && back.Spouse().GetPassword().IsEmpty(),
            "no password is stored in a person block");
    back.Taxpayer().SetPassword(ret.Taxpayer().GetPassword());
    back.Spouse().SetPassword(ret.Spouse().GetPassword());
    Require(back == ret, "the return loaded back equals the one stored");
    std::vector<BYTE> twice = Store(back);
    Require(once == twice, "storing the loaded return gives the same bytes");
}

}  // namespace fuzz
