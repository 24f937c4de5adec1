#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void Feed(const std::string& bytes) { LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }
}  // namespace

// The recorded replies and request lines through the fuzz target's checks:
// whole, cut at every length, with either reader, and with characters
// turned into the ones the readers split on.
TEST(TddReplySeeds, FuzzTargetHoldsOnEverySeedAndItsVariants) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PW_TDD_REPLY_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++seeds;
        for (char reader : {'\x00', '\x01', '\x02'}) {
            bytes[0] = reader;
            for (size_t cut = 0; cut <= bytes.size(); ++cut) Feed(bytes.substr(0, cut));
            for (char swap : {'<', ' ', '%', '?', '\0', '/'}) {
                for (size_t at = 1; at < bytes.size(); at += 5) {
                    std::string variant = bytes;
                    variant[at] = swap;
                    Feed(variant);
                }
            }
        }
    }
    EXPECT_GT(seeds, 0);
}
