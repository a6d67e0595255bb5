#pragma once
// The UI font (DejaVu Sans from the system's fonts) at any pixel size and style: metrics and
// advances for text layout, glyph images for drawing. Everything is cached. Without the font
// files text still lays out, with estimated metrics, and draws nothing.
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/render/Raster.h"

namespace dusk::engine {

class Material;

enum FontStyle : uint8_t {
    kFontNormal = 0,
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
    kFontStrike = 8,
};

struct FontMetrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, negative
    float lineHeight = 0;
};

class Fonts {
  public:
    // One key per face (bold, italic) and whole pixel size.
    static uint32_t Key(uint8_t style, float pixelSize);
    static int PixelSize(uint32_t key) { return static_cast<int>(key & 0xFFFF); }
    static const FontMetrics& Metrics(uint32_t key);
    static float Advance(uint32_t key, uint32_t codepoint);
    // Where a glyph sits in the glyph atlas: white on transparent, the height of the face's
    // line (ascent to descent). w == 0: nothing to draw (a space, or no font).
    struct GlyphSlot {
        uint32_t page = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    static const GlyphSlot& Slot(uint32_t key, uint32_t codepoint);
    static constexpr int kAtlasSize = 1024;
    static const Raster& AtlasPage(uint32_t page);
    // Changes whenever a glyph is added to the page (back ends upload it again).
    static uint64_t AtlasVersion(uint32_t page);
    // False when the font files are missing (estimated metrics in use).
    static bool Available();
    // The font's material: its main texture ("_MainTex") is the glyph atlas's first page, the
    // one labels draw from (glyphs that spill onto later pages keep their own page). Null when
    // the font files are missing: there is no font then.
    static Material* FontMaterial();
    static void SetFontFolder(std::string folder);
};

}  // namespace dusk::engine
