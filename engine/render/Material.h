#pragma once
// A material: float, vector and colour parameters set by name, per material or globally (a
// global value applies where the material sets none).
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace dusk::engine {

class Material {
  public:
    explicit Material(std::string name = "Default") : name(std::move(name)) {}
    std::string name;

    void SetFloat(std::string_view key, float v) { floats_[std::string(key)] = v; }
    void SetVector(std::string_view key, Vec3 v) { vectors_[std::string(key)] = v; }
    void SetColor(std::string_view key, Color c) { colors_[std::string(key)] = c; }
    float GetFloat(std::string_view key, float fallback = 0) const;
    Vec3 GetVector(std::string_view key, Vec3 fallback = {}) const;
    Color GetColor(std::string_view key, Color fallback = Color::White()) const;
    bool HasFloat(std::string_view key) const { return floats_.count(std::string(key)) > 0; }

    static void SetGlobalFloat(std::string_view key, float v);
    static void SetGlobalVector(std::string_view key, Vec3 v);
    static void SetGlobalColor(std::string_view key, Color c);

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec3, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace dusk::engine
