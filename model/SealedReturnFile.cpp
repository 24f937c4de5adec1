#include "model/SealedReturnFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "model/IndividualTaxData2004.h"
#include "model/TaxDataYear2004.h"

static_assert(kSealedReturnFileVersion > PW_RETURN_FILE_VERSION);

namespace {

// File version and tax year, as a person block begins.
constexpr size_t kPrefixBytes = 8;

std::string_view View(const std::vector<BYTE>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool IsSealedReturnFile(const std::vector<BYTE>& bytes) {
    if (bytes.size() < kPrefixBytes) return false;
    DWORD version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    return version == kSealedReturnFileVersion && IsSealed(View(bytes), kPrefixBytes);
}

bool SealReturnFileIfProtected(const CTaxDataYear2004& ret, std::vector<BYTE>& bytes, CString* error) {
    const CString& password = ret.Taxpayer().GetPassword();
    if (password.IsEmpty()) return true;
    std::string prefix(kPrefixBytes, '\0');
    const DWORD version = kSealedReturnFileVersion;
    const LONG year = PW_TAX_YEAR;
    std::memcpy(prefix.data(), &version, 4);
    std::memcpy(prefix.data() + 4, &year, 4);
    std::string sealed;
    if (!SealWithPassword(prefix, View(bytes), password.str(), sealed)) {
        if (error) *error = "the return could not be encrypted with its password";
        return false;
    }
    std::fill(bytes.begin(), bytes.end(), 0);
    bytes.assign(sealed.begin(), sealed.end());
    return true;
}

UnsealResult UnsealReturnFile(const std::vector<BYTE>& bytes, const CString& password, std::vector<BYTE>& plain) {
    plain.clear();
    if (!IsSealedReturnFile(bytes)) return UnsealResult::Damaged;
    std::string opened;
    const UnsealResult result = UnsealWithPassword(View(bytes), kPrefixBytes, password.str(), opened);
    if (result == UnsealResult::Opened) plain.assign(opened.begin(), opened.end());
    return result;
}
