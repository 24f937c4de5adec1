#include "autofill/TddEncoding.h"

#include <nettle/hmac.h>

#include <cstring>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char kHexDigits[] = "0123456789abcdef";

// The value of a Base64 character, -1 for any other (the pad "=" included).
int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int Base64Run(const char* text) {
    int n = 0;
    while (text[n] != '\0' && Base64Value(static_cast<unsigned char>(text[n])) >= 0) ++n;
    return n;
}

}  // namespace

std::string DigestToHex(const unsigned char* digest, int size) {
    std::string hex;
    hex.reserve(static_cast<size_t>(size) * 2);
    for (int i = 0; i < size; ++i) {
        hex.push_back(kHexDigits[digest[i] >> 4]);
        hex.push_back(kHexDigits[digest[i] & 0x0F]);
    }
    return hex;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int base64EncodeLength(int len) { return (len + 2) / 3 * 4 + 1; }

int base64Encode(char* out, const unsigned char* data, int len) {
    char* p = out;
    int i = 0;
    for (; i + 2 < len; i += 3) {
        *p++ = kAlphabet[data[i] >> 2];
        *p++ = kAlphabet[((data[i] & 0x03) << 4) | (data[i + 1] >> 4)];
        *p++ = kAlphabet[((data[i + 1] & 0x0F) << 2) | (data[i + 2] >> 6)];
        *p++ = kAlphabet[data[i + 2] & 0x3F];
    }
    if (len - i == 1) {
        *p++ = kAlphabet[data[i] >> 2];
        *p++ = kAlphabet[(data[i] & 0x03) << 4];
        *p++ = '=';
        *p++ = '=';
    } else if (len - i == 2) {
        *p++ = kAlphabet[data[i] >> 2];
        *p++ = kAlphabet[((data[i] & 0x03) << 4) | (data[i + 1] >> 4)];
        *p++ = kAlphabet[(data[i + 1] & 0x0F) << 2];
        *p++ = '=';
    }
    *p++ = '\0';
    return static_cast<int>(p - out);
}

int base64DecodeLength(const char* text) { return (Base64Run(text) + 3) / 4 * 3 + 1; }

int base64Decode(char* out, const char* text) {
    const int n = Base64Run(text);
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    int written = 0;
    int i = 0;
    for (; i + 3 < n; i += 4) {
        const int a = Base64Value(in[i]), b = Base64Value(in[i + 1]);
        const int c = Base64Value(in[i + 2]), d = Base64Value(in[i + 3]);
        out[written++] = static_cast<char>((a << 2) | (b >> 4));
        out[written++] = static_cast<char>(((b & 0x0F) << 4) | (c >> 2));
        out[written++] = static_cast<char>(((c & 0x03) << 6) | d);
    }
    const int rest = n - i;
    if (rest >= 2) {
        const int a = Base64Value(in[i]), b = Base64Value(in[i + 1]);
        out[written++] = static_cast<char>((a << 2) | (b >> 4));
        if (rest == 3) {
            const int c = Base64Value(in[i + 2]);
            out[written++] = static_cast<char>(((b & 0x0F) << 4) | (c >> 2));
        }
    }
    out[written] = '\0';
    return written;
}

void HmacSha256(const std::string& data, const std::string& key, unsigned char out[32]) {
    HmacSha256Bytes(data.data(), static_cast<int>(data.size()), key.data(), static_cast<int>(key.size()), out);
}

void HmacSha256Bytes(const char* data, int dataLen, const char* key, int keyLen, unsigned char out[32]) {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, static_cast<size_t>(keyLen < 0 ? 0 : keyLen), reinterpret_cast<const uint8_t*>(key));
    hmac_sha256_update(&context, static_cast<size_t>(dataLen < 0 ? 0 : dataLen), reinterpret_cast<const uint8_t*>(data));
    hmac_sha256_digest(&context, SHA256_DIGEST_SIZE, out);
}

std::string urlEncode(std::string text) {
    static const char kUpperHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kUpperHex[c >> 4]);
            out.push_back(kUpperHex[c & 0x0F]);
        }
    }
    return out;
}

std::string urlDecode(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else if (c == '+') {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}
