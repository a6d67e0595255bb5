#pragma once
// One typed value kept under a preferences key as invariant text, which reads back bit-equal
// (a double keeps every bit: it is written with as many digits as it takes). An unreadable
// stored text is logged and leaves the in-memory value in use.
#include <charconv>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "platform/Preferences.h"

namespace dusk::idle_analytics {

template <class T>
class StoredValue {
  public:
    StoredValue(std::string key, T defaultValue) : key(std::move(key)), value(defaultValue) {}

    T Value() {
        if (!loaded) TryLoad();
        return value;
    }
    void SetValue(T v) {
        value = v;
        Save();
    }
    bool TryLoad() {
        if (!platform::Preferences::Has(key)) Save();
        const std::string text = platform::Preferences::GetString(key);
        T parsed{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            engine::Log::Error(
                "[StoredValue] {} - {}", text,
                ec == std::errc() ? "trailing characters" : std::make_error_code(ec).message());
            return false;
        }
        value = parsed;
        loaded = true;
        return true;
    }
    void Clear() { platform::Preferences::Delete(key); }
    void Save() { platform::Preferences::SetString(key, Text(value)); }

    // The shortest text that reads back as exactly `v`.
    static std::string Text(T v) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, ec == std::errc() ? end : buffer);
    }

    std::string key;
    bool loaded = false;
    T value;
};

}  // namespace dusk::idle_analytics
