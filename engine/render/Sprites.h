#pragma once
// Named sprites. The sprite table (assets/sprites/sprites.json) maps each name to an icon of
// the Game Icons set and a tint; icons are rasterised with librsvg at the size drawn and
// cached in shared atlas pages (only the table's icons are read from the set). A name the table
// does not know, or whose icon is missing, is drawn as a generated placeholder: a rounded shape in
// a colour derived from the name, with a short label.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Raster.h"

namespace dusk::engine {

using SpriteId = uint32_t;  // 0: no sprite

struct SpriteInfo {
    std::string name;
    std::string icon;   // empty: a placeholder
    Color tint;         // the table's colour (icons), or the placeholder's colour
    std::string label;  // a placeholder's short label
    bool placeholder = true;
};

class Sprites {
  public:
    // Interns a name; the empty name is 0.
    static SpriteId Id(std::string_view name);
    static const SpriteInfo& Info(SpriteId id);
    static const std::string& Name(SpriteId id) { return Info(id).name; }
    // True when the table maps the name to an icon that the icon set holds.
    static bool HasIcon(std::string_view name);
    // The sprite rich text shows for <sprite=N>, or 0.
    static SpriteId ByIndex(int index);

    // The raster of a sprite at a size bucket (see Bucket): icons white, to be tinted by the
    // vertex colour; placeholders in their own colour. A copy out of the atlas.
    static Raster RasterFor(SpriteId id, uint32_t px);
    // Sprites are kept in a shared atlas, rasterised into it at first use per size bucket:
    // where one lies (its page, and its pixels there; a drawn sprite's texture coordinates
    // 0..1 map onto this rectangle), the pages, and a version that changes with each page.
    struct AtlasSlot {
        uint32_t page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    static const AtlasSlot& Slot(SpriteId id, uint32_t px);
    static const Raster& AtlasPage(uint32_t page);
    static uint64_t AtlasVersion(uint32_t page);
    // The bucketed pixel size for drawing at `px` pixels, so a handful of sizes are cached.
    static uint32_t Bucket(float px);
    // Alpha of the sprite at uv in [0,1]^2 (v down), for alpha hit tests.
    static float AlphaAt(SpriteId id, Vec2 uv);

    // Adds the sprite over the quad p (lower-left, upper-left, upper-right, lower-right),
    // tinted by `color`, with the placeholder's label when it is one.
    static void Draw(DrawList& list, SpriteId id, const Vec2 (&p)[4], Color color);

    // Images made in code (a UI shader's output): an id that draws like a sprite at any size,
    // its pixels on an atlas page of its own, written again by each SetImage (so a back end
    // uploads only that page). The table and icon files leave them alone. An image is blank
    // until set; ReleaseImage hands the id back for reuse.
    static SpriteId NewImage();
    static void SetImage(SpriteId id, Raster image);
    static void ReleaseImage(SpriteId id);
    static bool IsImage(SpriteId id) { return (id & kImageBit) != 0; }
    static constexpr SpriteId kImageBit = 0x80000000u;

    // Files: the table, and the icon set (default: the npm package under .deps/ of the
    // source tree). Changing either drops the caches.
    static void SetTableFile(std::string path);
    static void SetIconFile(std::string path);
    static std::string DefaultIconFile();
    // Changes whenever what a sprite draws as may have changed (files, an icon that failed).
    static uint64_t Version();
};

}  // namespace dusk::engine
