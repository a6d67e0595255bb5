#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace dusk::engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::deque<LogLine> ring;
    size_t capacity = 2000;
    uint64_t count = 0;
    bool echo = true;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    s.ring.push_back({level, std::string(text)});
    while (s.ring.size() > s.capacity) s.ring.pop_front();
    ++s.count;
}

std::vector<LogLine> Log::Recent(size_t max) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    size_t n = std::min(max, s.ring.size());
    return {s.ring.end() - static_cast<std::ptrdiff_t>(n), s.ring.end()};
}

uint64_t Log::Count() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.count;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.ring.clear();
    s.count = 0;
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetCapacity(size_t lines) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capacity = std::max<size_t>(lines, 1);
    while (s.ring.size() > s.capacity) s.ring.pop_front();
}

}  // namespace dusk::engine
