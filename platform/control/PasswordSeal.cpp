#include "platform/control/PasswordSeal.h"

#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kMagic = "PWSEAL01";
constexpr size_t kSaltBytes = 16;
constexpr size_t kNonceBytes = 12;
constexpr size_t kCheckBytes = 32;
constexpr size_t kDigestBytes = 8;
constexpr size_t kTagBytes = 16;
constexpr size_t kKeyBytes = 32;
// Magic, iterations, salt, nonce, check, digest.
constexpr size_t kHeaderBytes = 8 + 4 + kSaltBytes + kNonceBytes + kCheckBytes + kDigestBytes;
static_assert(kHeaderBytes + kTagBytes == kSealOverhead);

// The cipher key and the check value of a password, wiped when done.
struct DerivedKeys {
    unsigned char key[kKeyBytes] = {};
    unsigned char check[kCheckBytes] = {};
    ~DerivedKeys() {
        gnutls_memset(key, 0, sizeof key);
        gnutls_memset(check, 0, sizeof check);
    }
};

bool Derive(std::string_view password, const unsigned char* salt, unsigned iterations, DerivedKeys& out) {
    unsigned char master[32];
    gnutls_datum_t secret{reinterpret_cast<unsigned char*>(const_cast<char*>(password.data())),
                          static_cast<unsigned>(password.size())};
    gnutls_datum_t saltDatum{const_cast<unsigned char*>(salt), static_cast<unsigned>(kSaltBytes)};
    bool ok = gnutls_pbkdf2(GNUTLS_MAC_SHA256, &secret, &saltDatum, iterations, master, sizeof master) == 0;
    // Two values from one derivation: the cipher key, and the check that is
    // stored (it opens nothing).
    ok = ok && gnutls_hmac_fast(GNUTLS_MAC_SHA256, master, sizeof master, "cipher key", 10, out.key) == 0;
    ok = ok && gnutls_hmac_fast(GNUTLS_MAC_SHA256, master, sizeof master, "password check", 14, out.check) == 0;
    gnutls_memset(master, 0, sizeof master);
    return ok;
}

bool HeaderDigest(std::string_view headed, unsigned char out[kDigestBytes]) {
    unsigned char digest[32];
    if (gnutls_hash_fast(GNUTLS_DIG_SHA256, headed.data(), headed.size(), digest) != 0) return false;
    std::memcpy(out, digest, kDigestBytes);
    return true;
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Runs AES-256-GCM over `in` (encrypting appends the tag; decrypting checks
// and removes it). False when the tag does not match or the cipher fails.
bool Gcm(bool encrypt, const unsigned char* key, const unsigned char* nonce, std::string_view aad, std::string_view in,
         std::string& out) {
    gnutls_datum_t keyDatum{const_cast<unsigned char*>(key), static_cast<unsigned>(kKeyBytes)};
    gnutls_aead_cipher_hd_t cipher = nullptr;
    if (gnutls_aead_cipher_init(&cipher, GNUTLS_CIPHER_AES_256_GCM, &keyDatum) != 0) return false;
    out.assign(in.size() + kTagBytes, '\0');
    size_t outSize = out.size();
    const int rc = encrypt ? gnutls_aead_cipher_encrypt(cipher, nonce, kNonceBytes, aad.data(), aad.size(), kTagBytes,
                                                         in.data(), in.size(), out.data(), &outSize)
                           : gnutls_aead_cipher_decrypt(cipher, nonce, kNonceBytes, aad.data(), aad.size(), kTagBytes,
                                                         in.data(), in.size(), out.data(), &outSize);
    gnutls_aead_cipher_deinit(cipher);
    if (rc != 0) {
        gnutls_memset(out.data(), 0, out.size());
        out.clear();
        return false;
    }
    out.resize(outSize);
    return true;
}

}  // namespace

bool RandomBytes(void* out, size_t size) { return gnutls_rnd(GNUTLS_RND_KEY, out, size) == 0; }

bool IsSealed(std::string_view bytes, size_t prefixSize) {
    return bytes.size() >= prefixSize + kSealOverhead && bytes.substr(prefixSize, kMagic.size()) == kMagic;
}

bool SealWithPassword(std::string_view prefix, std::string_view plain, std::string_view password, std::string& out) {
    unsigned char salt[kSaltBytes];
    unsigned char nonce[kNonceBytes];
    if (!RandomBytes(salt, sizeof salt) || !RandomBytes(nonce, sizeof nonce)) return false;
    DerivedKeys keys;
    if (!Derive(password, salt, kSealIterations, keys)) return false;
    std::string header(prefix);
    header += kMagic;
    PutU32(header, kSealIterations);
    header.append(reinterpret_cast<const char*>(salt), sizeof salt);
    header.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    header.append(reinterpret_cast<const char*>(keys.check), sizeof keys.check);
    unsigned char digest[kDigestBytes];
    if (!HeaderDigest(header, digest)) return false;
    header.append(reinterpret_cast<const char*>(digest), sizeof digest);
    std::string sealed;
    if (!Gcm(true, keys.key, nonce, header, plain, sealed)) return false;
    out = header + sealed;
    return true;
}

UnsealResult UnsealWithPassword(std::string_view sealed, size_t prefixSize, std::string_view password,
                                std::string& plain) {
    plain.clear();
    if (!IsSealed(sealed, prefixSize)) return UnsealResult::Damaged;
    const std::string_view header = sealed.substr(0, prefixSize + kHeaderBytes);
    const auto* p = reinterpret_cast<const unsigned char*>(header.data()) + prefixSize + kMagic.size();
    const uint32_t iterations = GetU32(p);
    const unsigned char* salt = p + 4;
    const unsigned char* nonce = salt + kSaltBytes;
    const unsigned char* check = nonce + kNonceBytes;
    const unsigned char* digest = check + kCheckBytes;
    unsigned char expected[kDigestBytes];
    if (!HeaderDigest(header.substr(0, header.size() - kDigestBytes), expected) ||
        gnutls_memcmp(expected, digest, kDigestBytes) != 0)
        return UnsealResult::Damaged;
    if (iterations == 0 || iterations > kSealMaxIterations) return UnsealResult::Damaged;
    DerivedKeys keys;
    if (!Derive(password, salt, iterations, keys)) return UnsealResult::Damaged;
    if (gnutls_memcmp(keys.check, check, kCheckBytes) != 0) return UnsealResult::WrongPassword;
    if (!Gcm(false, keys.key, nonce, header, sealed.substr(header.size()), plain)) return UnsealResult::Damaged;
    return UnsealResult::Opened;
}
