#pragma once
// Bytes sealed under a password. The key comes from the password through a
// salted, deliberately slow derivation (PBKDF2-HMAC-SHA256); the bytes are
// encrypted and authenticated with AES-256-GCM. Nothing stored lets anyone
// test a password faster than the derivation allows, and no changed byte
// goes unnoticed.
//
// Layout, after a prefix of the caller's that stays readable (and is
// authenticated with the rest):
//   "PWSEAL01" | iterations (uint32, little-endian) | salt (16) | nonce (12)
//   | check (32) | header digest (8) | cipher text | tag (16)
// The check is a second value derived from the password's key: it tells a
// wrong password from damaged bytes. The header digest (SHA-256 of the
// prefix and the fields before it) tells a damaged header from a wrong
// password.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr unsigned kSealIterations = 600000;
// A sealed header asking for more is refused as damaged (it would hold the
// reader for minutes).
inline constexpr unsigned kSealMaxIterations = 10 * kSealIterations;
inline constexpr size_t kSealOverhead = 8 + 4 + 16 + 12 + 32 + 8 + 16;

// `size` random bytes for keys and salts; false when the system has none.
bool RandomBytes(void* out, size_t size);

// True when the bytes after `prefixSize` begin a sealed layout.
bool IsSealed(std::string_view bytes, size_t prefixSize);

// `out` becomes prefix + the sealed plain text. False only when the system
// cannot give random bytes or the cipher fails.
bool SealWithPassword(std::string_view prefix, std::string_view plain, std::string_view password, std::string& out);

enum class UnsealResult { Opened, WrongPassword, Damaged };
// Opens what SealWithPassword made (`prefixSize` bytes of prefix). Damaged:
// not a whole sealed layout, a changed header, or a changed byte anywhere
// after it.
UnsealResult UnsealWithPassword(std::string_view sealed, size_t prefixSize, std::string_view password,
                                std::string& plain);
