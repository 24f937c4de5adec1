#include "platform/control/PasswordSeal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPrefix("\x01\x02\x01\x00\xe3\x07\x00\x00", 8);
const std::string kPlain = std::string("Pat Payer 046454286 ") + std::string(300, 'x') + std::string("\0end", 4);

std::string Sealed(const std::string& password = "Secret7") {
    std::string out;
    EXPECT_TRUE(SealWithPassword(kPrefix, kPlain, password, out));
    return out;
}

TEST(PasswordSeal, OpensWithItsPasswordOnlyAndHidesThePlainText) {
    const std::string sealed = Sealed();
    EXPECT_EQ(sealed.size(), kPrefix.size() + kPlain.size() + kSealOverhead);
    EXPECT_EQ(sealed.substr(0, kPrefix.size()), kPrefix);
    EXPECT_TRUE(IsSealed(sealed, kPrefix.size()));
    EXPECT_FALSE(IsSealed(kPrefix + kPlain, kPrefix.size()));
    for (const char* secret : {"046454286", "Pat Payer", "Secret7", "xxxxxxxx"})
        EXPECT_EQ(sealed.find(secret), std::string::npos) << secret;

    std::string plain;
    EXPECT_EQ(UnsealWithPassword(sealed, kPrefix.size(), "Secret7", plain), UnsealResult::Opened);
    EXPECT_EQ(plain, kPlain);
    for (const char* wrong : {"secret7", "SECRET7", "Secret", "Secret77", ""}) {
        EXPECT_EQ(UnsealWithPassword(sealed, kPrefix.size(), wrong, plain), UnsealResult::WrongPassword) << wrong;
        EXPECT_TRUE(plain.empty());
    }
    // Salt and nonce are new at every seal.
    EXPECT_NE(Sealed().substr(kPrefix.size(), 60), sealed.substr(kPrefix.size(), 60));
    // An empty plain text and an empty password seal too.
    std::string empty;
    ASSERT_TRUE(SealWithPassword(kPrefix, "", "", empty));
    EXPECT_EQ(UnsealWithPassword(empty, kPrefix.size(), "", plain), UnsealResult::Opened);
    EXPECT_TRUE(plain.empty());
}

// Any changed byte, the readable prefix included, is damage; so is a cut.
TEST(PasswordSeal, ChangedOrCutBytesAreDamage) {
    const std::string sealed = Sealed();
    const size_t positions[] = {0, 7, 8, 15, 16, 19, 20, 35, 36, 47, 48, 79, 80, 87, 88, 89, sealed.size() / 2,
                                sealed.size() - 17, sealed.size() - 16, sealed.size() - 1};
    std::string plain;
    for (size_t at : positions) {
        std::string damaged = sealed;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x40);
        EXPECT_EQ(UnsealWithPassword(damaged, kPrefix.size(), "Secret7", plain), UnsealResult::Damaged) << at;
        EXPECT_TRUE(plain.empty());
    }
    for (size_t cut : {size_t(1), size_t(16), sealed.size() - kPrefix.size() - 1})
        EXPECT_EQ(UnsealWithPassword(sealed.substr(0, sealed.size() - cut), kPrefix.size(), "Secret7", plain),
                  UnsealResult::Damaged)
            << cut;
    EXPECT_EQ(UnsealWithPassword(sealed + "x", kPrefix.size(), "Secret7", plain), UnsealResult::Damaged);
    EXPECT_EQ(UnsealWithPassword("", 0, "Secret7", plain), UnsealResult::Damaged);
}

}  // namespace
