#include "app/password_hash.h"

#include <sodium.h>

#include <array>

namespace labrix::app {

namespace {

constexpr std::string_view kHashPrefix = crypto_pwhash_argon2id_STRPREFIX;

bool sodiumReady() {
    // sodium_init may be called again and from any thread; below 0 it cannot run at all.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::optional<std::string> hashPassword(std::string_view password) {
    if (!sodiumReady()) return std::nullopt;
    // The limits libsodium recommends for a login that the user waits for.
    std::array<char, crypto_pwhash_argon2id_STRBYTES> encoded{};
    if (crypto_pwhash_argon2id_str(encoded.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(encoded.data());
}

bool isPasswordHash(std::string_view stored) {
    return stored.starts_with(kHashPrefix);
}

bool passwordMatchesHash(std::string_view password, std::string_view stored) {
    if (!sodiumReady() || !isPasswordHash(stored) ||
        stored.size() >= crypto_pwhash_argon2id_STRBYTES)
        return false;
    // The library reads the stored form as a terminated string of its full size.
    std::array<char, crypto_pwhash_argon2id_STRBYTES> terminated{};
    stored.copy(terminated.data(), stored.size());
    return crypto_pwhash_argon2id_str_verify(terminated.data(), password.data(), password.size()) ==
           0;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    if (!sodiumReady()) return false;
    // Digests of equal length hide the texts' lengths from the comparison.
    std::array<unsigned char, crypto_generichash_BYTES> digestA{};
    std::array<unsigned char, crypto_generichash_BYTES> digestB{};
    crypto_generichash(digestA.data(), digestA.size(),
                       reinterpret_cast<const unsigned char*>(a.data()), a.size(), nullptr, 0);
    crypto_generichash(digestB.data(), digestB.size(),
                       reinterpret_cast<const unsigned char*>(b.data()), b.size(), nullptr, 0);
    return sodium_memcmp(digestA.data(), digestB.data(), digestA.size()) == 0;
}

}  // namespace labrix::app
