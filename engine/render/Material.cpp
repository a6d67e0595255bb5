#include "engine/render/Material.h"

#include "engine/Reset.h"

namespace dusk::engine {
namespace {
struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec3, std::less<>> vectors;
    std::map<std::string, Color, std::less<>> colors;
};
Globals& G() {
    static Globals g;
    static const bool registered = OnProcessReset([] { g = Globals{}; });
    (void)registered;
    return g;
}
template <class M, class T>
T Lookup(const M& own, const M& global, std::string_view key, T fallback) {
    if (auto it = own.find(key); it != own.end()) return it->second;
    if (auto it = global.find(key); it != global.end()) return it->second;
    return fallback;
}
}  // namespace

float Material::GetFloat(std::string_view key, float fallback) const {
    return Lookup(floats_, G().floats, key, fallback);
}
Vec3 Material::GetVector(std::string_view key, Vec3 fallback) const {
    return Lookup(vectors_, G().vectors, key, fallback);
}
Color Material::GetColor(std::string_view key, Color fallback) const {
    return Lookup(colors_, G().colors, key, fallback);
}
void Material::SetGlobalFloat(std::string_view key, float v) {
    G().floats[std::string(key)] = v;
}
void Material::SetGlobalVector(std::string_view key, Vec3 v) {
    G().vectors[std::string(key)] = v;
}
void Material::SetGlobalColor(std::string_view key, Color c) {
    G().colors[std::string(key)] = c;
}

}  // namespace dusk::engine
