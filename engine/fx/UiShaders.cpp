#include "engine/fx/UiShaders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Reset.h"
#include "engine/fx/ShaderParams.h"

namespace dusk::engine {

namespace {

constexpr Color kFogColor{0.55f, 0, 0.04f, 1};
constexpr Color kSpikeColor{0.85f, 0.05f, 0.08f, 1};
constexpr int kSpikesPerEdge = 6;
constexpr float kSpikeHalfBase = 14;  // canvas units at the edge

float Channel(uint32_t p, int shift) { return static_cast<float>(p >> shift & 0xFF) / 255.0f; }
uint32_t Byte(float v, int shift) {
    return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f) << shift;
}

// The source pixel times a straight-alpha colour.
uint32_t Modulate(uint32_t src, float r, float g, float b, float a) {
    return Byte(Channel(src, 24) * a, 24) | Byte(Channel(src, 16) * r, 16) |
           Byte(Channel(src, 8) * g, 8) | Byte(Channel(src, 0) * b, 0);
}

void ScreenHit(const ShaderInput& in, Raster& img) {
    const ShaderParams& p = in.params;
    const int w = img.width, h = img.height;
    if (w <= 0 || h <= 0) return;
    const float clear = Clamp01(p.GetFloat("_FogSize", 1));
    const Color fogColor = p.GetColor("_FogColor", kFogColor);
    const Color spikeColor = p.GetColor("_SpikeColor", kSpikeColor);
    const float fogAlpha = (1 - Clamp01(p.GetFloat("_FogTransparency", 1))) * fogColor.a;
    const float length = std::max(0.0f, p.GetFloat("_SpikeLength", 0));
    const float opacity = Clamp01(p.GetFloat("_SpikeOpacity", 0)) * spikeColor.a;
    const float slide = p.GetFloat("_spikePosition", 0) / 256.0f;
    const bool fog = fogAlpha > 0 && clear<1, spikes = opacity> 0 && length > 0;
    if (!fog && !spikes) {
        std::fill(img.pixels.begin(), img.pixels.end(), 0u);
        return;
    }
    const float W = in.size.x > 0 ? in.size.x : static_cast<float>(w);
    const float H = in.size.y > 0 ? in.size.y : static_cast<float>(h);
    const float sx = W / static_cast<float>(w), sy = H / static_cast<float>(h);

    // The fog's share by column and by row: full at the edge, none from its depth inwards
    // (the sides are as deep a share of the width as the top and bottom are of the height).
    const auto ramp = [](float fromEdge, float depth) {
        if (depth <= 0) return 0.0f;
        const float f = Clamp01(1 - fromEdge / depth);
        return f * f * (3 - 2 * f);
    };
    std::vector<float> fogX(static_cast<size_t>(w)), fogY(static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        const float c = (static_cast<float>(x) + 0.5f) * sx;
        fogX[static_cast<size_t>(x)] = fog ? ramp(std::min(c, W - c), (1 - clear) * 0.5f * W) : 0;
    }
    for (int y = 0; y < h; ++y) {
        const float c = (static_cast<float>(y) + 0.5f) * sy;
        fogY[static_cast<size_t>(y)] = fog ? ramp(std::min(c, H - c), (1 - clear) * 0.5f * H) : 0;
    }

    // Spikes by edge (top, bottom, left, right): their centres along it and their lengths,
    // which vary so the edge looks torn, not ruled.
    struct Spike {
        float centre, length;
    };
    Spike table[4][kSpikesPerEdge];
    for (int e = 0; e < 4; ++e)
        for (int i = 0; i < kSpikesPerEdge; ++i) {
            const float span = e < 2 ? W : H;
            const float t =
                std::fmod((static_cast<float>(i) + 0.5f + slide) / kSpikesPerEdge, 1.0f);
            table[e][i] = {
                (t < 0 ? t + 1 : t) * span,
                length * (0.6f + 0.4f * std::fabs(std::sin(static_cast<float>(i * 7 + e))))};
        }
    const auto spikeAt = [&](int e, float along, float depth, float texel) {
        float best = 0;
        if (depth >= length) return best;
        for (const Spike& k : table[e]) {
            if (depth >= k.length) continue;
            const float half = kSpikeHalfBase * (1 - depth / k.length);
            best = std::max(best, Clamp01((half - std::fabs(along - k.centre)) / texel + 0.5f));
        }
        return best;
    };

    const uint32_t fogRgb = Byte(fogColor.r, 16) | Byte(fogColor.g, 8) | Byte(fogColor.b, 0);
    for (int y = 0; y < h; ++y) {
        const float fromTop = (static_cast<float>(y) + 0.5f) * sy, fromBottom = H - fromTop;
        const bool rowInBand = fromTop < length || fromBottom < length;
        uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            const float f =
                fogAlpha * std::max(fogX[static_cast<size_t>(x)], fogY[static_cast<size_t>(y)]);
            float s = 0;
            const float fromLeft = (static_cast<float>(x) + 0.5f) * sx, fromRight = W - fromLeft;
            // Only the edges' bands as deep as the longest spike hold any.
            if (spikes && (rowInBand || fromLeft < length || fromRight < length)) {
                s = std::max({spikeAt(0, fromLeft, fromTop, sx),
                              spikeAt(1, fromLeft, fromBottom, sx),
                              spikeAt(2, fromBottom, fromLeft, sy),
                              spikeAt(3, fromBottom, fromRight, sy)}) *
                    opacity;
            }
            // The spikes over the fog.
            const float a = s + f * (1 - s);
            if (a <= 0) {
                row[x] = 0;
                continue;
            }
            if (s <= 0 && row[x] == 0xFFFFFFFFu) {  // fog alone on white: its colour as it is
                row[x] = Byte(a, 24) | fogRgb;
                continue;
            }
            const float k = f * (1 - s);
            row[x] = Modulate(row[x], (spikeColor.r * s + fogColor.r * k) / a,
                              (spikeColor.g * s + fogColor.g * k) / a,
                              (spikeColor.b * s + fogColor.b * k) / a, a);
        }
    }
}

void Lantern(const ShaderInput& in, Raster& img) {
    const float fill = Clamp01(in.params.GetFloat("_FillAmount", 1));
    const float fade = Clamp01(in.params.GetFloat("_FadeIn", 1));
    const int w = img.width, h = img.height;
    for (int y = 0; y < h; ++y) {
        // Rows above the fill line are gone; the row it crosses keeps its covered share.
        const float fromBottom = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const float keep = Clamp01((fill - fromBottom) * static_cast<float>(h) + 0.5f) * fade;
        uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) row[x] = Modulate(row[x], 1, 1, 1, keep);
    }
}

struct Registry {
    std::map<std::string, UiShader, std::less<>> shaders;
    Registry() {
        shaders.emplace(UiShaders::kScreenHit, ScreenHit);
        shaders.emplace(UiShaders::kLantern, Lantern);
    }
};

Registry& R() {
    static ProcessValue<Registry> registry;
    return *registry;
}

}  // namespace

void UiShaders::Register(std::string_view name, UiShader shader) {
    auto& map = R().shaders;
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), std::move(shader));
    else
        it->second = std::move(shader);
}

const UiShader* UiShaders::Find(std::string_view name) {
    auto& map = R().shaders;
    auto it = map.find(name);
    return it == map.end() || !it->second ? nullptr : &it->second;
}

}  // namespace dusk::engine
