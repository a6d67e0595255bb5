#include "platform/backend/DeviceId.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!ownerOnly) {
        WriteFileAtomically(path, id);
        return id;
    }
    // Owner-only from its first byte: a temporary file made so, then renamed into place.
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temp = path.string() + ".new";
    std::filesystem::remove(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw std::runtime_error("cannot make the install secret");
    const bool written =
        ::write(fd, id.data(), id.size()) == static_cast<ssize_t>(id.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write the install secret");
    }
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

std::string StoreReceiptKey() { return KeptId("store.key", true); }

}  // namespace dusk::platform
