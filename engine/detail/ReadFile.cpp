#include "engine/detail/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace dusk::engine::detail {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Up to `size` bytes at `out` from `fd`; the count read, or -1 on an error.
ssize_t ReadUpTo(int fd, char* out, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    std::string text;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        // A regular file is read at the size it has now, in one call as a rule.
        text.resize(static_cast<size_t>(st.st_size));
        const ssize_t n = ReadUpTo(file.fd, text.data(), text.size());
        if (n < 0) return std::nullopt;
        text.resize(static_cast<size_t>(n));
        return text;
    }
    // Anything without a size up front (a pipe, an empty or special file): read to its end.
    char chunk[4096];
    for (;;) {
        const ssize_t n = ReadUpTo(file.fd, chunk, sizeof chunk);
        if (n < 0) return std::nullopt;
        text.append(chunk, static_cast<size_t>(n));
        if (static_cast<size_t>(n) < sizeof chunk) return text;
    }
}

}  // namespace dusk::engine::detail
