#pragma once
// A CPU image: straight (not premultiplied) RGBA, one 0xAARRGGBB word a pixel, rows top-down.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dusk::engine {

struct Raster {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    float AlphaAt(int x, int y) const { return static_cast<float>(At(x, y) >> 24) / 255.0f; }
};

}  // namespace dusk::engine
