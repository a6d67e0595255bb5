#pragma once
// The preferences store: small string, int and float values by key, kept in one file of the
// data folder ("preferences.json"). Loaded once on first use; changes stay in memory until
// Flush writes the file atomically. A corrupt file is logged, kept as
// "preferences.json.unreadable", and read as empty. Reading a key as another type than it was
// stored gives the fallback.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dusk::platform {

class Preferences {
  public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    // Writes the file when something changed since the last flush and its text differs from
    // the file's (a value changed and changed back writes nothing); false (and an error in the
    // log) when it could not be written, the values staying in memory.
    static bool Flush();
    static std::filesystem::path FilePath();
};

}  // namespace dusk::platform
