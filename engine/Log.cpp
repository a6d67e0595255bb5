#include "engine/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"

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
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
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

std::string Log::ForStderr(std::string_view text, bool terminal) {
    std::string out;
    out.reserve(text.size() + 16);
    // The colours of the tags not closed yet, innermost last; none for a colour the writer
    // cannot paint, whose text keeps the colour around it.
    std::vector<std::optional<uint32_t>> open;
    std::optional<uint32_t> painted;
    auto paint = [&] {
        std::optional<uint32_t> want;
        for (auto it = open.rbegin(); it != open.rend() && !want; ++it) want = *it;
        if (!terminal || want == painted) return;
        painted = want;
        if (!want) {
            out += "\x1b[39m";
            return;
        }
        const uint32_t rgba = *want;
        out +=
            fmt::format("\x1b[38;2;{};{};{}m", rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF);
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view tag = text.substr(i + 1, close - i - 1);
            Color c;
            if (SameLetters(tag, "/color")) {
                if (!open.empty()) open.pop_back();
                paint();
                i = close + 1;
                continue;
            }
            if (SameLetters(tag.substr(0, 6), "color=")) {
                if (ParseColorValue(tag.substr(6), c))
                    open.emplace_back(PackColor(c));
                else
                    open.emplace_back();
                paint();
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    // A colour left open ends with its line.
    if (terminal && painted) out += "\x1b[39m";
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        const std::string shown = ForStderr(text, ::isatty(STDERR_FILENO) == 1);
        std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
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
