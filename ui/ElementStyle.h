#pragma once
// ElementStyle, the look of one currency, unit stat or minion race (CurrencyStyle, StatStyle,
// RaceStyle): its colour, its sprite and the name of its icon in the rich-text sprite sheet,
// from which it builds the tags that put a coloured icon inside a text.
#include <string>

#include "core/types/CurrencyType.h"
#include "core/types/RaceType.h"
#include "core/types/StatType.h"
#include "engine/Math.h"

namespace dusk {

// One style record; the three kinds differ only in the type of their key.
template <class Key>
struct ElementStyle {
    engine::Color Color;
    std::string ColorString;  // RRGGBBAA, built by Validate
    std::string iconString100;
    std::string iconString150;
    std::string Sprite;        // the sprite-table name of the icon as an image
    std::string SpriteString;  // the icon's name in the rich-text sprite sheet
    Key Type{};

    // The icon tag at `size` percent; 100 and 150 are built once by Validate.
    std::string IconString(int size) const;
    void Validate();
};
using CurrencyStyle = ElementStyle<CurrencyType>;
using StatStyle = ElementStyle<StatType>;
using RaceStyle = ElementStyle<RaceType>;

// The standard RGBA form: each channel clamped to 0..1, times 255 rounded, upper-case hex.
std::string ColorHex(const engine::Color& color);

}  // namespace dusk
