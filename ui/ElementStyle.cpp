/*
 * Builds rich-text icon tags from a style's colour and sprite name. Validate must run again after
 * either changes, since the tags and the hex colour are stored.
 */
#include "ui/ElementStyle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace dusk {

namespace {
std::string IconTag(int size, const std::string& sprite, const std::string& color) {
    return fmt::format("<size={0}%><sprite name=\"{1}\" color=#{2}></size>", size, sprite, color);
}
}  // namespace

std::string ColorHex(const engine::Color& c) {
    // NaN becomes 0 first, because clamp would let it through to lround. A channel of 0.5 gives
    // 127.5, rounded to 128, or "80".
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f) * 255));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

template <class Key>
std::string ElementStyle<Key>::IconString(int size) const {
    if (size == 150) return iconString150;
    if (size == 100) return iconString100;
    return IconTag(size, SpriteString, ColorString);
}

template <class Key>
void ElementStyle<Key>::Validate() {
    ColorString = ColorHex(Color);
    iconString100 = IconTag(100, SpriteString, ColorString);
    iconString150 = IconTag(150, SpriteString, ColorString);
}

// The template bodies live in this source file, so a new key type needs its own line here.
template struct ElementStyle<CurrencyType>;
template struct ElementStyle<StatType>;
template struct ElementStyle<RaceType>;

}  // namespace dusk
