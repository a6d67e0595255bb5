#pragma once
// Shaders of UI images: named functions over an image's pixels. A UI image whose material
// names one is drawn from the shader's output: the pixels start as the image's sprite (white
// where it has none) and the shader rewrites them from the material's values.
// Built in:
//   "UI/ScreenHit": a fog closing in from the edges ("_FogSize" the clear share of the image,
//     1 none; "_FogTransparency" 1 shows none) and spikes pointing in from the edges
//     ("_SpikeLength" in canvas units, "_SpikeOpacity", "_spikePosition" 0-256 sliding them
//     along the edges); colours "_FogColor" and "_SpikeColor".
//   "UI/Lantern": the image filled from the bottom up to "_FillAmount" (0-1) and faded in by
//     "_FadeIn" (0-1); each is 1 where the material leaves it out.
#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Raster.h"

namespace dusk::engine {

class ShaderParams;

// What a shader reads besides the pixels: the material's values and the image's size in
// canvas units (large images are shaded at fewer pixels than that and stretched).
struct ShaderInput {
    const ShaderParams& params;
    Vec2 size;
};

// Rewrites `image` in place (straight RGBA, rows top-down); must not change its size.
using UiShader = std::function<void(const ShaderInput& in, Raster& image)>;

class UiShaders {
  public:
    // Adds the shader under the name, or replaces the one there; lasts until a process reset.
    static void Register(std::string_view name, UiShader shader);
    // The shader under the name, or null.
    static const UiShader* Find(std::string_view name);

    static constexpr std::string_view kScreenHit = "UI/ScreenHit";
    static constexpr std::string_view kLantern = "UI/Lantern";
};

}  // namespace dusk::engine
