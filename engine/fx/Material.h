#pragma once
// A material: a shader name and its parameter values. Loaded by name from the assets as JSON
//   {"shader": "Sprites/Fade", "floats": {"_Opacity": 1},
//    "colors": {"_Tint": [1, 0.5, 0.5, 1]}, "vectors": {"_Wind": [0, 1, 0, 0]}}
// or built in code. The global values reach every renderer whose block and material lack a
// name. Textures are set in code only: a UI graphic with a material draws from its "_MainTex".
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "engine/fx/ShaderParams.h"
#include "engine/render/DrawList.h"

namespace dusk::engine {

class Material : public ConfigAsset, public ShaderParams {
  public:
    std::string shader;

    // Throws std::runtime_error naming the fault; the material is left as it was.
    void Bind(std::string_view json) override;

    static ShaderParams& Globals();
    static void SetGlobalFloat(std::string_view name, float v) { Globals().SetFloat(name, v); }
    static void SetGlobalVector(std::string_view name, Vec4 v) { Globals().SetVector(name, v); }
    static void SetGlobalColor(std::string_view name, Color v) { Globals().SetColor(name, v); }

    static constexpr std::string_view kMainTex = "_MainTex";
    void SetTexture(std::string_view name, TextureKey texture);
    bool HasTexture(std::string_view name) const;
    // The texture set under `name`, or one of kind None.
    TextureKey GetTexture(std::string_view name) const;
    TextureKey mainTexture() const { return GetTexture(kMainTex); }

  private:
    std::map<std::string, TextureKey, std::less<>> textures_;
};

}  // namespace dusk::engine
