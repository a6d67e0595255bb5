#pragma once
// Named float, vector and colour values for shaders. Materials, per-renderer property blocks
// and the global set each hold one; a renderer's value for a name is looked up in that order.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace dusk::engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

class ShaderParams {
  public:
    void SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
    void SetVector(std::string_view name, Vec4 value) { Put(vectors_, name, value); }
    void SetColor(std::string_view name, Color value) { Put(colors_, name, value); }
    // False (and `out` untouched) when the name is not set here.
    bool TryGetFloat(std::string_view name, float& out) const { return Get(floats_, name, out); }
    bool TryGetVector(std::string_view name, Vec4& out) const { return Get(vectors_, name, out); }
    bool TryGetColor(std::string_view name, Color& out) const { return Get(colors_, name, out); }
    float GetFloat(std::string_view name, float fallback = 0) const {
        TryGetFloat(name, fallback);
        return fallback;
    }
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const {
        TryGetVector(name, fallback);
        return fallback;
    }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const {
        TryGetColor(name, fallback);
        return fallback;
    }
    bool Has(std::string_view name) const {
        return floats_.count(name) || vectors_.count(name) || colors_.count(name);
    }
    bool empty() const { return floats_.empty() && vectors_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        vectors_.clear();
        colors_.clear();
        Changed();
    }
    // Moves on to a number never used before whenever a value is set to something new or the
    // set is cleared (a copy takes its source's), so a drawing made from the values can tell
    // it is stale.
    uint64_t revision() const { return revision_; }

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  private:
    template <class M, class V>
    void Put(M& map, std::string_view name, V value) {
        auto it = map.find(name);
        if (it == map.end())
            map.emplace(std::string(name), value);
        else if (it->second == value)
            return;
        else
            it->second = value;
        Changed();
    }
    void Changed() { revision_ = NextRevision(); }
    static uint64_t NextRevision() {
        static uint64_t stamp = 0;
        return ++stamp;
    }
    template <class M, class V>
    static bool Get(const M& map, std::string_view name, V& out) {
        auto it = map.find(name);
        if (it == map.end()) return false;
        out = it->second;
        return true;
    }
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
    uint64_t revision_ = NextRevision();
};

// A renderer's own overrides of its material's values.
class MaterialPropertyBlock : public ShaderParams {};

}  // namespace dusk::engine
