#include "platform/Preferences.h"

#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/DataFolder.h"

namespace dusk::platform {

namespace {

using Value = std::variant<std::string, int32_t, float>;

struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    // The file's text as it stands on disk (none when there is no readable file): a flush that
    // would write the same text leaves the file alone.
    std::optional<std::string> onDisk;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> mistyped;  // keys read as another type, told once

    void LoadLocked() {
        if (loaded) return;
        loaded = true;
        values.clear();
        mistyped.clear();
        dirty = false;
        onDisk.reset();
        auto path = Preferences::FilePath();
        // What an interrupted flush left beside the file.
        RemoveStaleTemporaries(path.parent_path());
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return;
        try {
            auto bytes = ReadFileBytes(path, 16u << 20);
            auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
            if (!j.is_object()) throw std::runtime_error("not a JSON object");
            onDisk.emplace(bytes.begin(), bytes.end());
            std::vector<std::string> dropped;
            for (auto& [k, v] : j.items()) {
                if (v.is_string())
                    values[k] = v.get<std::string>();
                else if (v.is_number_integer() && v >= INT32_MIN && v <= INT32_MAX)
                    values[k] = v.get<int32_t>();
                else if (v.is_number())
                    values[k] = v.get<float>();
                else if (v.is_boolean())
                    values[k] = int32_t{v.get<bool>() ? 1 : 0};  // flags are kept as 0 or 1
                else
                    dropped.push_back(k);
            }
            // The other values are good and stay; the file keeps the dropped ones until the
            // next write.
            if (!dropped.empty())
                engine::Log::Warning(
                    "preferences: {} value(s) of no usable type are not read (\"{}\" first); "
                    "the others are",
                    dropped.size(), dropped.front());
        } catch (const std::exception& e) {
            values.clear();
            onDisk.reset();
            // Kept, as the save store keeps an unreadable save: it may hold the pending saves.
            const std::filesystem::path aside = MoveAside(path);
            if (aside.empty())
                engine::Log::Error("preferences: {} is unreadable ({}); starting empty",
                                   path.string(), e.what());
            else
                engine::Log::Error("preferences: {} is unreadable ({}); kept as {}, starting empty",
                                   path.string(), e.what(), aside.filename().string());
        }
    }
};

Store& TheStore() {
    static auto store = engine::ProcessValue<Store>::ResetBy([](Store& s) {
        std::lock_guard lock(s.mutex);
        s.loaded = false;
        s.dirty = false;
        s.onDisk.reset();
        s.values.clear();
        s.mistyped.clear();
    });
    return *store;
}

// Equal to the last bit (a float's sign of zero, or a NaN, counts as a change).
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    else
        return a == b;
}

template <class T>
void Set(std::string_view key, T value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    // Writing a value the file already holds leaves it clean: the next flush writes nothing.
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (const T* held = std::get_if<T>(&it->second); held && Same(*held, value)) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    s.dirty = true;
}

template <class T, class F>
T Get(std::string_view key, F fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    auto it = s.values.find(key);
    if (it == s.values.end()) return T(fallback);
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // A whole number stored where a fraction is asked for reads as that number.
    if constexpr (std::is_same_v<T, float>)
        if (const int32_t* i = std::get_if<int32_t>(&it->second)) return static_cast<float>(*i);
    if (s.mistyped.insert(std::string(key)).second)
        engine::Log::Warning("preferences: \"{}\" holds a value of another type; read as {}", key,
                             T(fallback));
    return T(fallback);
}

}  // namespace

std::filesystem::path Preferences::FilePath() { return DataFolder::PathOf("preferences.json"); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}
void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, value); }
int32_t Preferences::GetInt(std::string_view key, int32_t fallback) {
    return Get<int32_t>(key, fallback);
}
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

bool Preferences::Has(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    return s.values.find(key) != s.values.end();
}

void Preferences::Delete(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Preferences::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    s.values.clear();
    s.dirty = true;
}

bool Preferences::Flush() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.LoadLocked();
    if (!s.dirty) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& entry : s.values)
        std::visit([&](const auto& x) { j[entry.first] = x; }, entry.second);
    std::string text = j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    // Changed and changed back: the file already says this.
    if (s.onDisk == text) {
        s.dirty = false;
        return true;
    }
    try {
        WriteFileAtomically(FilePath(), text);
    } catch (const std::exception& e) {
        engine::Log::Error("preferences: {}", e.what());
        return false;
    }
    s.onDisk = std::move(text);
    s.dirty = false;
    return true;
}

}  // namespace dusk::platform
