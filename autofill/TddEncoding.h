#pragma once
// Encodings and digests of the Auto-Fill and Express NOA client: Base64
// (standard alphabet, "=" padding, no line breaks), SHA-1 and SHA-256,
// HMAC-SHA256 and percent-encoding of URL parts. The password digest of a
// request is Base64 of a SHA-1 digest, the browser sign-in key the
// URL-encoded Base64 of an HMAC-SHA256, and delivered items name their
// taxpayer by the lower-case hexadecimal SHA-256 of the SIN.
//
// No function keeps shared state; a digest context belongs to one caller.

#include <nettle/sha1.h>
#include <nettle/sha2.h>

#include <string>

// Size of the buffer base64Encode needs for len bytes, the terminating
// zero byte included: (len + 2) / 3 * 4 + 1.
int base64EncodeLength(int len);
// Writes the encoding of len bytes and a zero byte into out; answers the
// characters written, the zero byte included.
int base64Encode(char* out, const unsigned char* data, int len);
// Size of the buffer base64Decode needs for text: the leading characters
// of the alphabet are counted (the first other character, "=" included,
// ends the count) and (n + 3) / 4 * 3 + 1 answered.
int base64DecodeLength(const char* text);
// Decodes those leading characters into out, writes a zero byte after them
// and answers the number of decoded bytes (a rest of one character gives
// nothing).
int base64Decode(char* out, const char* text);

// SHA-1 of a message given in pieces. Final leaves the context as it was,
// so the message may go on and a later Final covers all of it.
class SHA1 {
public:
    SHA1() { Reset(); }
    void Reset();
    void Update(const char* data, unsigned int len);
    // 20 bytes, each state word most significant byte first.
    void Final(unsigned char* digest);
    // Final as 40 lower-case hexadecimal digits.
    std::string HexDigest();
    std::string Hash(const char* data, int len);
    std::string Hash(const std::string& text);

    static constexpr int kDigestSize = 20;

private:
    sha1_ctx m_context;
};

// SHA-256, the same operations as SHA1 (32 bytes, 64 digits).
class SHA256 {
public:
    SHA256() { Reset(); }
    void Reset();
    void Update(const char* data, unsigned int len);
    void Final(unsigned char* digest);
    std::string HexDigest();
    std::string Hash(const char* data, int len);
    std::string Hash(const std::string& text);

    static constexpr int kDigestSize = 32;

private:
    sha256_ctx m_context;
};

// HMAC with SHA-256 (64-byte block; a key over 64 bytes is hashed first).
void HmacSha256(const std::string& data, const std::string& key, unsigned char out[32]);
void HmacSha256Bytes(const char* data, int dataLen, const char* key, int keyLen, unsigned char out[32]);

// Percent-encoding: ASCII letters, digits and "-._~" stay, every other
// byte becomes "%" and two upper-case hexadecimal digits.
std::string urlEncode(std::string text);
// "%XY" gives the byte XY, "+" a blank, anything else is copied. A "%" not
// followed by two hexadecimal digits is kept as it stands.
std::string urlDecode(std::string text);
