#pragma once
// The holder the application makes for one run of the new-return wizard
// and hands to each of its pages.

#include "platform/mfc/Types.h"

class CNewTaxDataBasicInfo {
public:
    virtual ~CNewTaxDataBasicInfo() = default;

    DWORD m_word1 = 0;
    DWORD m_word2 = 0;
    DWORD m_word3 = 0;
};
