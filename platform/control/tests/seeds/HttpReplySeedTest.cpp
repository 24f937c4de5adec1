#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Every seed reply, and every cut of it, through the fuzz target's checks
// (whole and piecewise reads agree, nothing beyond the limit is kept).
TEST(HttpReplySeeds, FuzzTargetAcceptsEverySeedAndItsCuts) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PW_HTTP_REPLY_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++seeds;
        for (size_t cut = 0; cut <= bytes.size(); ++cut)
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), cut);
        for (uint8_t mode : {0x00, 0x07, 0x80, 0xFF}) {
            std::string variant = bytes;
            if (!variant.empty()) variant[0] = static_cast<char>(mode);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(variant.data()), variant.size());
        }
    }
    EXPECT_GT(seeds, 0);
}
