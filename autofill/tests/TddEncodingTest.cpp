// Encodings and digests of the Auto-Fill client against the published test
// vectors (RFC 4648 Base64, FIPS 180 SHA-1 and SHA-256, RFC 4231
// HMAC-SHA256) and the program's own choices (buffer sizes, decoding stops,
// the unreserved set of URL parts, a digest taken mid-message).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autofill/TddEncoding.h"

namespace {

std::string Encode(const std::string& bytes, int* written = nullptr) {
    std::vector<char> out(static_cast<size_t>(base64EncodeLength(static_cast<int>(bytes.size()))), '#');
    const int n = base64Encode(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    if (written) *written = n;
    EXPECT_EQ(static_cast<size_t>(n), out.size()) << "the buffer size is exactly what the encoding takes";
    return std::string(out.data());
}

std::string Decode(const std::string& text, int* count = nullptr) {
    std::vector<char> out(static_cast<size_t>(base64DecodeLength(text.c_str())), '#');
    const int n = base64Decode(out.data(), text.c_str());
    if (count) *count = n;
    EXPECT_LT(static_cast<size_t>(n), out.size());
    EXPECT_EQ(out[static_cast<size_t>(n)], '\0');
    return std::string(out.data(), static_cast<size_t>(n));
}

std::string Hex(const unsigned char* bytes, int size) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < size; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

TEST(TddBase64, EncodesTheStandardVectorsWithPadding) {
    const struct {
        std::string bytes, text;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"},
                 {"ab", "YWI="},   {"a", "YQ=="},         {std::string("\xff\xfe\x00\x3e\x3f", 5), "//4APj8="}};
    for (const auto& c : cases) {
        int written = 0;
        EXPECT_EQ(Encode(c.bytes, &written), c.text);
        EXPECT_EQ(written, static_cast<int>(c.text.size()) + 1) << c.text;
        int count = 0;
        EXPECT_EQ(Decode(c.text, &count), c.bytes) << c.text;
        EXPECT_EQ(count, static_cast<int>(c.bytes.size()));
    }
}

TEST(TddBase64, BufferSizesIncludeTheTerminatingZero) {
    const int expected[] = {1, 5, 5, 5, 9, 9, 9, 13};
    for (int len = 0; len < 8; ++len) EXPECT_EQ(base64EncodeLength(len), expected[len]) << len;
    EXPECT_EQ(base64DecodeLength(""), 1);
    EXPECT_EQ(base64DecodeLength("YWJj"), 4);
    EXPECT_EQ(base64DecodeLength("YWI="), 4);   // three characters count
    EXPECT_EQ(base64DecodeLength("YWJjZA"), 7);
}

TEST(TddBase64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"YWJj", "abc"}, {"YWI=", "ab"}, {"YQ==", "a"},
        {"YWJjZ", "abc"},            // a rest of one character gives nothing
        {"YWJj\nZGVm", "abc"},       // a line break ends the text
        {"YW Jj", "a"},              // a rest of two characters gives one byte
        {"=YWJj", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
}

struct DigestCase {
    std::string message;
    const char* sha1;
    const char* sha256;
};

std::vector<DigestCase> DigestCases() {
    std::vector<DigestCase> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // One or two padding blocks around the 56- and 64-byte marks.
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a",
         "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699",
         "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5",
         "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d",
         "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b",
         "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(120, 'a'), "f34c1488385346a55709ba056ddd08280dd4c6d6",
         "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    return cases;
}

TEST(TddDigest, StandardVectorsInOnePieceAndInPieces) {
    for (const DigestCase& c : DigestCases()) {
        SHA1 sha1;
        SHA256 sha256;
        EXPECT_EQ(sha1.Hash(c.message), c.sha1) << c.message.size();
        EXPECT_EQ(sha256.Hash(c.message.data(), static_cast<int>(c.message.size())), c.sha256) << c.message.size();

        // Pieces of 1, 7 and 70 bytes cross the block boundaries at every offset.
        for (size_t piece : {size_t{1}, size_t{7}, size_t{70}}) {
            if (c.message.size() > 5000 && piece < 70) continue;
            sha1.Reset();
            sha256.Reset();
            for (size_t at = 0; at < c.message.size(); at += piece) {
                const auto n = static_cast<unsigned int>(std::min(piece, c.message.size() - at));
                sha1.Update(c.message.data() + at, n);
                sha256.Update(c.message.data() + at, n);
            }
            EXPECT_EQ(sha1.HexDigest(), c.sha1) << c.message.size() << " in pieces of " << piece;
            EXPECT_EQ(sha256.HexDigest(), c.sha256) << c.message.size() << " in pieces of " << piece;
        }
    }
}

TEST(TddDigest, FinalLeavesTheMessageOpen) {
    SHA1 sha1;
    SHA256 sha256;
    sha1.Update("abc", 3);
    sha256.Update("abc", 3);
    unsigned char d1[20], d256[32];
    sha1.Final(d1);
    sha256.Final(d256);
    EXPECT_EQ(Hex(d1, 20), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex(d256, 32), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    sha1.Update("d", 1);
    sha256.Update("d", 1);
    EXPECT_EQ(sha1.HexDigest(), SHA1().Hash("abcd"));
    EXPECT_EQ(sha256.HexDigest(), SHA256().Hash("abcd"));
    EXPECT_EQ(sha256.HexDigest(), "88d4266fd4e6338d13b845fcf289579d209c897823b9217da3e161936f031589");
    // A second Final over 56+ buffered bytes (two padding blocks) too.
    SHA256 long256;
    long256.Update(std::string(60, 'a').data(), 60);
    long256.HexDigest();
    long256.Update(std::string(60, 'a').data(), 60);
    EXPECT_EQ(long256.HexDigest(), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c");
}

TEST(TddHmac, Rfc4231VectorsAndTheBlockSizedKey) {
    const struct {
        std::string key, data;
        const char* mac;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
         std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
         "be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        // A key of exactly 64 bytes is used as it is; one of 65 is hashed first.
        {std::string(64, 'k'), "msg", "d62ad25bb128e96ab6ef43464aaf2bb91b5b85f013381e9ba6be747e8d0911b2"},
        {std::string(65, 'k'), "msg", "c65585780e821bd312cfaa440c33cb28d6af6b323d4977ae83934834ce589e38"},
    };
    for (const auto& c : cases) {
        unsigned char mac[32];
        HmacSha256(c.data, c.key, mac);
        EXPECT_EQ(Hex(mac, 32), c.mac) << c.key.size();
        unsigned char bytes[32];
        HmacSha256Bytes(c.data.data(), static_cast<int>(c.data.size()), c.key.data(), static_cast<int>(c.key.size()),
                        bytes);
        EXPECT_EQ(Hex(bytes, 32), c.mac);
    }
}

TEST(TddUrl, EncodesEverythingButTheUnreservedSet) {
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"a/b c~d", "a%2Fb%20c~d"},
        {"\n", "%0A"},
        {"\xe9", "%E9"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"/gol-ged/awsc/tdd/ws", "%2Fgol-ged%2Fawsc%2Ftdd%2Fws"},
        {"a+b=c&d?%", "a%2Bb%3Dc%26d%3F%25"},
        {std::string("\0x", 2), "%00x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(urlEncode(c.text), c.encoded);
        EXPECT_EQ(urlDecode(c.encoded), c.text) << c.encoded;
    }
}

TEST(TddUrl, DecodesEscapesAndPlusAndKeepsABrokenEscape) {
    const struct {
        const char* text;
        std::string decoded;
    } cases[] = {
        {"a%2Fb+c", "a/b c"}, {"%41%4a%4A", "AJJ"}, {"100%", "100%"}, {"%4", "%4"},
        {"%zz9", "%zz9"},     {"%%41", "%A"},       {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(urlDecode(c.text), c.decoded) << c.text;
}

}  // namespace
