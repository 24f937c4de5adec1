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

#include <cstddef>
#include <cstdint>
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

// Lower-case hexadecimal digits of a digest ("0123456789abcdef").
std::string DigestToHex(const unsigned char* digest, int size);

// A digest of a message given in pieces, over one of nettle's hash
// contexts. Final leaves the context as it was, so the message may go on
// and a later Final covers all of it.
template <typename Context, void (*InitFn)(Context*), void (*UpdateFn)(Context*, size_t, const uint8_t*),
          void (*DigestFn)(Context*, size_t, uint8_t*), int Size>
class NettleDigest {
public:
    static constexpr int kDigestSize = Size;

    NettleDigest() { Reset(); }
    void Reset() { InitFn(&m_context); }
    void Update(const char* data, unsigned int len) {
        UpdateFn(&m_context, len, reinterpret_cast<const uint8_t*>(data));
    }
    // kDigestSize bytes, each state word most significant byte first.
    void Final(unsigned char* digest) {
        Context copy = m_context;
        DigestFn(&copy, Size, digest);
    }
    // Final as 2 * kDigestSize lower-case hexadecimal digits.
    std::string HexDigest() {
        unsigned char digest[Size];
        Final(digest);
        return DigestToHex(digest, Size);
    }
    std::string Hash(const char* data, int len) {
        Reset();
        Update(data, static_cast<unsigned int>(len < 0 ? 0 : len));
        return HexDigest();
    }
    std::string Hash(const std::string& text) { return Hash(text.data(), static_cast<int>(text.size())); }

private:
    Context m_context;
};

// SHA-1: 20 bytes, 40 digits.
class SHA1 : public NettleDigest<sha1_ctx, sha1_init, sha1_update, sha1_digest, SHA1_DIGEST_SIZE> {};
// SHA-256: 32 bytes, 64 digits.
class SHA256 : public NettleDigest<sha256_ctx, sha256_init, sha256_update, sha256_digest, SHA256_DIGEST_SIZE> {};

// HMAC with SHA-256 (64-byte block; a key over 64 bytes is hashed first).
void HmacSha256(const std::string& data, const std::string& key, unsigned char out[32]);
void HmacSha256Bytes(const char* data, int dataLen, const char* key, int keyLen, unsigned char out[32]);

// Percent-encoding: ASCII letters, digits and "-._~" stay, every other
// byte becomes "%" and two upper-case hexadecimal digits.
std::string urlEncode(std::string text);
// "%XY" gives the byte XY, "+" a blank, anything else is copied. A "%" not
// followed by two hexadecimal digits is kept as it stands.
std::string urlDecode(std::string text);
