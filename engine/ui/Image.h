#pragma once
// A sprite (or a plain colour when it has none) stretched over its rectangle, optionally
// filled part-way (horizontal, vertical or radial) and hit-tested by the sprite's alpha.
// With a material whose shader is a UI shader (engine/fx/UiShaders.h) it draws the shader's
// output over its sprite's pixels (white without one), shaded again whenever the material's
// values change; a shader that is not known logs once and draws plain.
#include <string>
#include <string_view>

#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"

namespace dusk::engine::ui {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left (bottom, top for radial); 1: from the other side
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Taps on pixels more transparent than this pass through (0: the whole rectangle hits).
    float alphaHitTestMinimumThreshold = 0;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
    const std::string& sprite() const { return Sprites::Name(spriteId_); }
    SpriteId spriteId() const { return spriteId_; }
    void SetSprite(std::string_view name) { spriteId_ = Sprites::Id(name); }
    void SetNativeSize();

    // The image the last draw showed in place of the sprite (a shader's output), or 0.
    SpriteId shadedImage() const { return shaded_.image && shaded_.used ? shaded_.image : 0; }
    // Large images are shaded at fewer pixels (at most this many along the longer side) and
    // stretched: the shaders' looks are soft.
    static constexpr int kMaxShadedSide = 160;

    ~Image() override;
    void Draw(const DrawContext& ctx) override;
    bool HitTest(Vec2 local, const Rect& rect) const override;
    float PreferredSize(int axis) override;
    uint8_t PollChanges() override;

    static constexpr float kNativeSize = 64;

  private:
    float fillAmount_ = 1;
    SpriteId spriteId_ = 0;
    struct Seen {
        SpriteId sprite = 0;
        float fillAmount = 1;
        int32_t fillOrigin = 0;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        bool fillClockwise = true, preserveAspect = false;
    } seen_;
    bool seenKnown_ = false;
    uint64_t seenMaterialRevision_ = 0;
    // What the shaded image was made from, to shade again only when that changed.
    struct Shaded {
        SpriteId image = 0;
        bool used = false;
        const Material* material = nullptr;
        uint64_t revision = 0;
        std::string shader;
        SpriteId source = 0;
        int width = 0, height = 0;
        Vec2 size;
    } shaded_;
    // The shaded image's id for this draw, or 0 to draw plain.
    SpriteId Shade(const DrawContext& ctx);
};

}  // namespace dusk::engine::ui
