#include "platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "platform/FormatError.h"

namespace dusk::platform {

namespace fs = std::filesystem;

fs::path DataFolder::Root() {
    if (!engine::Application::dataDirOverride.empty()) return engine::Application::dataDirOverride;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "duskbinder";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (!home || !*home) throw std::runtime_error("no home folder for the data folder");
    return fs::path(home) / ".local" / "share" / "duskbinder";
}

fs::path DataFolder::PathOf(std::string_view relative) {
    fs::path rel{std::string(relative)};
    if (rel.is_absolute()) throw std::invalid_argument(fmt::format("absolute path {}", relative));
    for (const auto& part : rel)
        if (part == "..")
            throw std::invalid_argument(fmt::format("path {} leaves the data folder", relative));
    return Root() / rel;
}

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

[[noreturn]] void Throw(const char* what, const fs::path& path, int err) {
    throw std::system_error(err, std::generic_category(),
                            fmt::format("{} {}", what, path.string()));
}

std::atomic<bool> waitForDisk{true};

}  // namespace

void SetWaitForDisk(bool wait) { waitForDisk.store(wait, std::memory_order_relaxed); }

void SyncFolder(const fs::path& folder) {
    if (!waitForDisk.load(std::memory_order_relaxed)) return;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Throw("cannot open folder", folder, errno);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0) Throw("cannot flush folder", folder, err);
}

void WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                         const fs::path& previous) {
    static std::atomic<uint64_t> counter{0};
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Throw("cannot create folder", folder, ec.value());
    fs::path tmp = folder / fmt::format(".{}.{}.{}{}", path.filename().string(), ::getpid(),
                                        counter.fetch_add(1), kTemporarySuffix);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Throw("cannot create", tmp, errno);
    auto fail = [&](const char* what) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        Throw(what, path, err);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (waitForDisk.load(std::memory_order_relaxed) && ::fsync(fd) != 0) fail("cannot flush");
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        Throw("cannot close", path, err);
    }
    try {
        ReplaceFile(tmp, path, previous);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
}

void ReplaceFile(const fs::path& from, const fs::path& path, const fs::path& previous) {
    // The old file keeps a second name before the new one takes its place, so at every moment
    // one of them is whole. Without it (no old file, or links refused) the write goes on.
    // With no old file (one set aside as damaged, say) the previous copy stays as it is.
    struct stat old {};
    if (!previous.empty() && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        (::unlink(previous.c_str()) == 0 || errno == ENOENT))
        (void)::link(path.c_str(), previous.c_str());
    if (::rename(from.c_str(), path.c_str()) != 0) Throw("cannot replace", path, errno);
    SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
}

void WriteFileAtomically(const fs::path& path, std::string_view text) {
    WriteFileAtomically(path,
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

namespace {
// The writer's process id of a temporary file name ".<name>.<pid>.<n>.tmp", or 0.
pid_t WriterOf(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return 0;
    name.remove_suffix(kTemporarySuffix.size());
    auto field = [&name]() -> std::optional<std::string_view> {
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return std::nullopt;
        std::string_view f = name.substr(dot + 1);
        name = name.substr(0, dot);
        if (f.empty() || f.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return f;
    };
    if (!field()) return 0;  // the write's number
    const auto pid = field();
    if (!pid || pid->size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(*pid)));
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

size_t RemoveStaleTemporaries(const fs::path& folder) {
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const pid_t writer = WriterOf(it->path().filename().string());
        if (writer <= 0 || writer == ::getpid() || Running(writer)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path;
    aside += ".unreadable";
    std::error_code ec;
    fs::rename(path, aside, ec);
    return ec ? fs::path() : aside;
}

std::vector<uint8_t> ReadFileBytes(const fs::path& path, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Throw("cannot open", path, errno);
    std::vector<uint8_t> out;
    uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            Throw("cannot read", path, err);
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            throw FormatError(fmt::format("{} is larger than {} bytes", path.string(), maxBytes));
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

}  // namespace dusk::platform
