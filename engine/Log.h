#pragma once
// Log lines go to stderr and to an in-memory ring that the debug console reads. The ring keeps
// rich-text colour tags as written; stderr shows them as terminal colours when it is a terminal
// and leaves them out otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace dusk::engine {

enum class LogLevel : uint8_t { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // `text` as stderr shows it: <color=...> and </color> as terminal colours when `terminal`,
    // else left out. Other tags, and colours the rich text does not know, stay as written.
    static std::string ForStderr(std::string_view text, bool terminal);

    // The most recent lines, oldest first.
    static std::vector<LogLine> Recent(size_t max = SIZE_MAX);
    // Total lines written since start (or the last reset); lets readers spot new lines.
    static uint64_t Count();
    static void Clear();
    // Tests switch the stderr echo off; the ring always records.
    static void SetEcho(bool echo);
    static void SetCapacity(size_t lines);
};

}  // namespace dusk::engine
