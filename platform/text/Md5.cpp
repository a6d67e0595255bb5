#include "platform/text/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace dusk::platform {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

std::string Md5::UpperHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(32);
    for (uint8_t b : Digest(bytes)) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace dusk::platform
