#include <gtest/gtest.h>

#include "platform/control/PostCodeInfo.h"

namespace {

TEST(CPostCodeInfo, ProvinceFromTheFirstThreeCharacters) {
    const struct {
        const char* code;
        int province;
    } cases[] = {
        {"T2P 1J9", 1}, {"V6B 4Y8", 2}, {"R3C 4T3", 3}, {"E1C 4M3", 4}, {"A1C 5M2", 5},
        {"B3H 4R2", 6}, {"X1A 2L9", 7}, {"X0E 0N0", 7}, {"X0A 0H0", 8}, {"X0C 0A0", 8},
        {"K1A 0B1", 9}, {"m5v 3l9", 9}, {"C1A 7N8", 10}, {"H3B 2Y5", 11}, {"S4P 3V7", 12},
        {"Y1A 6E6", 13}, {"  K1A0B1", 9}, {"D1A 1A1", 0}, {"", 0}, {"X", 0},
    };
    const CPostCodeInfo& info = CPostCodeInfo::GetInstance();
    for (const auto& c : cases) EXPECT_EQ(info.ProvFromPostCode(c.code), c.province) << c.code;
    EXPECT_EQ(info.ProvFromPostCode(nullptr), 0);
}

}  // namespace
