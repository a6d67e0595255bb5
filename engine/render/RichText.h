#pragma once
// Rich text: the tag markup labels and log lines use, parsed into spans and laid out into
// positioned glyphs, inline sprites and decoration bars.
//
// Tags: <b> <i> <u> <s> (and their closing forms), <br>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, </color>, <size=N%>, <size=N>, </size>, <sprite=N>, <sprite name="x">,
// <sprite name="x" color=#RRGGBB>. Anything else between angle brackets stays as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace dusk::engine {

enum class TextAlign : uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

struct RichSpan {
    enum class Kind : uint8_t { Text, Break, Sprite };
    Kind kind = Kind::Text;
    std::u32string text;
    uint8_t style = 0;           // FontStyle bits added by tags
    std::optional<Color> color;  // set by <color>
    float sizeScale = 1;         // <size=N%>
    float sizePx = 0;            // <size=N>, 0 when not set
    std::string spriteName;      // <sprite name="x">, or the table's name for <sprite=N>
    int spriteIndex = -1;        // <sprite=N>
    std::optional<Color> spriteColor;
    bool operator==(const RichSpan&) const = default;
};

// Named colours the <color=name> tag knows ("red", "gold", ...); false when unknown.
bool NamedColor(std::string_view name, Color& out);
// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view text, Color& out);
// The value of a <color=...> tag: hex or a name, quoted or not.
bool ParseColorValue(std::string_view value, Color& out);

std::vector<RichSpan> ParseRichText(std::string_view utf8);
// The text as it is, tags and all; only line breaks split it.
std::vector<RichSpan> ParsePlainText(std::string_view utf8);
std::u32string DecodeUtf8(std::string_view utf8);

struct RichTextStyle {
    float fontSize = 24;
    uint8_t fontStyle = 0;
    Color color = Color::White();
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    float lineSpacing = 0;  // extra pixels between lines
};

struct GlyphQuad {
    uint32_t font;  // Fonts key
    uint32_t codepoint;
    Vec2 origin;  // pen position on the baseline, box-local (y up from the box's lower edge)
    Color color;
};
struct SpriteQuad {
    uint32_t sprite;  // SpriteId
    Rect rect;
    Color color;
};
struct BarQuad {  // underline and strike-through
    Rect rect;
    Color color;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteQuad> sprites;
    std::vector<BarQuad> bars;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int lines = 0;
};

// Lays the spans out in a box of width x height (origin lower-left). With wrap, lines break
// at spaces (or inside a word wider than the box).
TextLayout LayoutRichText(const std::vector<RichSpan>& spans, const RichTextStyle& style,
                          float width, float height);
// The size of the text unwrapped (wrapWidth <= 0) or wrapped at wrapWidth.
Vec2 MeasureRichText(const std::vector<RichSpan>& spans, const RichTextStyle& style,
                     float wrapWidth);

// Four corner colours multiplied into every character (a vertex gradient).
struct TextGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;
};
// Named gradient presets labels refer to; false when the name is unknown.
void RegisterTextGradient(std::string name, TextGradient gradient);
bool FindTextGradient(std::string_view name, TextGradient& out);
// Changes whenever a gradient is registered (caches of coloured text check it).
uint64_t TextGradientVersion();

// A layout's bars and glyphs as box-local quads with their colours, ready to place.
struct TextQuad {
    TextureKey texture;
    Vec2 p[4];  // lower-left, upper-left, upper-right, lower-right
    Vec2 uv[4];
    uint32_t rgba[4];
};
void BuildTextQuads(const TextLayout& layout, const TextGradient* gradient, float alpha,
                    std::vector<TextQuad>& out);
// Places the quads (and the layout's inline sprites) through `toScreen`.
void AddTextQuads(DrawList& list, const std::vector<TextQuad>& quads, const TextLayout& layout,
                  const Affine2& toScreen, float alpha);

// Adds a layout to a draw list; `toScreen` maps box-local points to screen points.
void AddTextLayout(DrawList& list, const TextLayout& layout, const Affine2& toScreen,
                   const TextGradient* gradient, float alpha = 1);

}  // namespace dusk::engine
