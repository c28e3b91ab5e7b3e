#pragma once

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labrix::testing {

// A password's stored form at the lowest cost Argon2id allows, as an installation may
// configure its administrator password, so that tests checking many entries stay quick.
inline std::string quickPasswordHash(std::string_view password) {
    std::array<char, crypto_pwhash_argon2id_STRBYTES> encoded{};
    if (sodium_init() < 0 ||
        crypto_pwhash_argon2id_str(encoded.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                   crypto_pwhash_argon2id_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("hashing failed");
    return encoded.data();
}

}  // namespace labrix::testing
