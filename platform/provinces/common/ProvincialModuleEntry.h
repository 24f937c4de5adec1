#pragma once
// The one symbol a provincial module exports. Each module's source defines
// its figures and then PW_PROVINCIAL_MODULE(province, figures).

#include "platform/provinces/common/ProvincialTaxModule.h"

#define PW_PROVINCIAL_MODULE(province, figures)                                              \
    extern "C" __attribute__((visibility("default"))) CProvincialTaxManager* GetTaxManager()  \
    {                                                                                         \
        const ProvinceTableRow* row = FindProvinceRow(province);                              \
        return row ? new ProvincialTaxModule(*row, figures) : nullptr;                        \
    }
