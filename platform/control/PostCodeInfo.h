#pragma once
// The province of a Canadian postal code, from its forward sortation area.

#include "platform/mfc/Types.h"

class CPostCodeInfo {
public:
    static CPostCodeInfo& GetInstance();

    // The ENUMTYPE_PROVINCE of the first three characters of the postal
    // code (blanks before it and letter case do not matter), or 0 when the
    // code names no province.
    int ProvFromPostCode(const char* postcode) const;

private:
    CPostCodeInfo() = default;
};
