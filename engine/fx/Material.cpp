#include "engine/fx/Material.h"

#include <array>
#include <stdexcept>

#include "engine/Reset.h"
#include "engine/fx/detail/Json.h"

namespace dusk::engine {

namespace {

std::array<float, 4> Numbers(const nlohmann::json& v, const std::string& name, size_t least,
                             float fill) {
    if (!v.is_array() || v.size() < least || v.size() > 4)
        throw std::runtime_error("\"" + name + "\" needs " + std::to_string(least) +
                                 " to 4 numbers");
    std::array<float, 4> out{0, 0, 0, fill};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw std::runtime_error("\"" + name + "\" holds a non-number");
        out[i] = v[i].get<float>();
    }
    return out;
}

const nlohmann::json* Section(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return nullptr;
    if (!j[key].is_object())
        throw std::runtime_error(std::string("\"") + key + "\" must be an object");
    return &j[key];
}

}  // namespace

void Material::Bind(std::string_view text) {
    nlohmann::json j = fx_detail::ParseObject(text, "a material");
    ShaderParams read;
    std::string readShader = shader;
    if (j.contains("shader")) {
        if (!j["shader"].is_string()) throw std::runtime_error("\"shader\" must be a string");
        readShader = j["shader"].get<std::string>();
    }
    if (auto* s = Section(j, "floats"))
        for (auto& [name, v] : s->items()) {
            if (!v.is_number()) throw std::runtime_error("\"" + name + "\" must be a number");
            read.SetFloat(name, v.get<float>());
        }
    if (auto* s = Section(j, "colors"))
        for (auto& [name, v] : s->items()) {
            auto n = Numbers(v, name, 3, 1);
            read.SetColor(name, {n[0], n[1], n[2], n[3]});
        }
    if (auto* s = Section(j, "vectors"))
        for (auto& [name, v] : s->items()) {
            auto n = Numbers(v, name, 2, 0);
            read.SetVector(name, {n[0], n[1], n[2], n[3]});
        }
    shader = std::move(readShader);
    static_cast<ShaderParams&>(*this) = std::move(read);
}

void Material::SetTexture(std::string_view name, TextureKey texture) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        textures_.emplace(std::string(name), texture);
    else
        it->second = texture;
}

bool Material::HasTexture(std::string_view name) const { return textures_.count(name) > 0; }

TextureKey Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? TextureKey{} : it->second;
}

ShaderParams& Material::Globals() {
    static ProcessValue<ShaderParams> globals;
    return *globals;
}

}  // namespace dusk::engine
