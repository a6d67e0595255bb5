#pragma once
// A sprite (or a plain colour when it has none) stretched over its rectangle, optionally
// filled part-way (horizontal, vertical or radial) and hit-tested by the sprite's alpha.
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
};

}  // namespace dusk::engine::ui
