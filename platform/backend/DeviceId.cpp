#include "platform/backend/DeviceId.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/DataFolder.h"

namespace dusk::platform {

namespace {

bool IsHexId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

// The id kept in `name`, made when missing or unusable.
std::string KeptId(const char* name, bool ownerOnly) {
    const std::filesystem::path path = DataFolder::PathOf(name);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        try {
            const auto bytes = ReadFileBytes(path, 64);
            std::string text(bytes.begin(), bytes.end());
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (IsHexId(text)) return text;
        } catch (const std::exception&) {
            // unreadable: a new one replaces it below
        }
    }
    const std::string id = RandomHex(16);
    WriteFileAtomically(path, id);
    if (ownerOnly && ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw std::runtime_error("cannot make the install secret owner-only");
    return id;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        throw std::runtime_error("no random source");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : raw) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

std::string DeviceSecret() { return KeptId("device.secret", true); }

std::string DeviceIdentifier() { return KeptId("device.id", false); }

}  // namespace dusk::platform
