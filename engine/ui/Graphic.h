#pragma once
// Base of everything a canvas draws: a colour, a tap target flag and an optional material.
// Selectables tint their target graphic by state through `stateTint`, leaving `color` alone.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Rect.h"

namespace dusk::engine {
class DrawList;
class Material;
}  // namespace dusk::engine

namespace dusk::engine::ui {

class RectTransform;
class Canvas;

// What the UI pass hands a graphic to draw: local rect space to screen, the rect, the
// combined alpha of its canvas groups.
struct DrawContext {
    DrawList& list;
    const Affine2& toScreen;
    const Rect& rect;
    float alpha;
};

class Graphic : public Behaviour {
  public:
    Color color = Color::White();
    Color stateTint = Color::White();
    bool raycastTarget = true;
    Ref<Material> material;  // none: plain drawing

    RectTransform& rectTransform() const;
    Color DrawColor(float alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * alpha};
    }

    virtual void Draw(const DrawContext& ctx) = 0;
    // Whether a point in local rect space hits this graphic (the rect test is done already).
    virtual bool HitTest(Vec2 /*local*/, const Rect& /*rect*/) const { return true; }
    // Layout sizes along an axis (0 x, 1 y): min and preferred; -1 when it has no opinion.
    virtual float MinSize(int /*axis*/) { return -1; }
    virtual float PreferredSize(int /*axis*/) { return -1; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- change tracking (the UI pass) ---
    // Compares what this graphic draws, and the sizes it asks of layout, with the last call
    // and remembers them; returns RectTransform change bits. Kinds of graphic that do not
    // override it report a change every pass, so they are drawn every frame as before.
    virtual uint8_t PollChanges();
    // Changes whenever what it draws did: geometry cached at an older revision is stale.
    uint32_t drawRevision() const { return drawRevision_; }
    void InvalidateDraw() { ++drawRevision_; }

  protected:
    // The base's part: colour and state tint (drawing), the tap flag (placement).
    uint8_t PollBase();

  private:
    mutable RectTransform* rt_ = nullptr;
    mutable uint64_t rtGen_ = 0;
    uint32_t drawRevision_ = 0;
    struct Seen {
        Color colors[2];  // colour, state tint
        const Material* material = nullptr;
        bool raycastTarget = true;
    } seen_;
};

}  // namespace dusk::engine::ui
