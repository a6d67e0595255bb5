#pragma once
// The rectangle of a UI element, beside its object's transform: anchors in the parent's
// rectangle, a pivot, an anchored position and a size delta. The transform's local position
// follows from them; moving the transform directly (a tween does) moves the anchored position.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class LayoutSelfController;
class RectMask;
class Selectable;

class RectTransform final : public Component {
  public:
    RectTransform();
    ~RectTransform() override;

    struct ChildSlot {
        SceneObject* object;
        RectTransform* rect;        // null when the child has none
        mutable bool live = false;  // active and not being destroyed, as the UI pass last saw it
    };
    // The children with their rect transforms, cached while the hierarchy and the set of
    // rect transforms stay the same (the UI pass walks it every frame). A rebuilt cache marks
    // a structure change.
    const std::vector<ChildSlot>& childRects() const;
    // Bumped whenever a rect transform is made or destroyed.
    static uint64_t generation();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const {
        return anchoredPosition() - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vec2 offsetMax() const {
        return anchoredPosition() + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    // Sets the size along an axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space (around the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 (&out)[4]) const;
    // Screen-point corners (through the canvas's camera for world-space canvases).
    void GetScreenCorners(Vec2 (&out)[4]) const;
    Vec2 ScreenCenter() const;
    // A screen point in this rectangle's local space; false when the canvas maps nothing.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;

    RectTransform* parentRect() const;
    Canvas* canvas() const;  // the nearest canvas at or above, or null

    // --- used by the UI pass ---
    Rect ComputeRect(const Rect& parent) const;
    Rect ParentRectNow() const;
    // Writes the transform's local position from the anchors in `parent`.
    void Sync(const Rect& parent);
    // Syncs the ancestors, then this.
    void SyncChain();

    // Components of this object that the UI pass reads, set by them while enabled.
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    LayoutSelfController* selfController = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvasHere = nullptr;
    Selectable* selectable = nullptr;
    bool canvasOff = false;  // a canvas here is disabled: nothing below draws

  private:
    // Beside the fields above: the UI pass reads them together every frame.
    mutable uint8_t pending_ = 0;
    mutable bool kidsChanged_ = false;
    mutable std::vector<ChildSlot> kids_;
    mutable uint64_t kidsGen_ = 0;

  public:
    // --- change tracking: a pass lays out, places and draws again only what changed ---
    enum Change : uint8_t {
        kLayoutChange = 1,     // sizes, anchors, content sizes, layout settings
        kPlaceChange = 2,      // position, rotation, scale, canvas-group values, tap flag
        kDrawChange = 4,       // what its graphic draws
        kStructureChange = 8,  // children, activation, the components the pass reads
        kAllChanges = 15,
    };
    // Marks changes the next pass must see (components call it from their hooks).
    void MarkChanged(uint8_t changes) const { pending_ |= changes; }
    uint8_t TakePending() const {
        uint8_t p = pending_;
        pending_ = 0;
        return p;
    }
    // Whether the child list changed since the last call (the cache was rebuilt unlike).
    bool TakeChildrenChanged() const { return std::exchange(kidsChanged_, false); }
    // What the UI pass remembers of this element between passes (it alone writes it).
    struct Tracking {
        // Compared bit for bit with the live fields (a NaN that stays is no change).
        struct Values {
            Vec2 anchorMin, anchorMax, pivot, sizeDelta;
            Vec3 position, scale;
            float rotation = 0;
        };
        Values seen;  // as the last pass left them
        bool known = false;
        uint8_t dirty = 0;  // this pass's changes (when dirtyPass is the pass)
        uint64_t dirtyPass = 0;
        uint64_t anyBelow = 0;     // the last pass in which something here or below changed
        uint64_t layoutBelow = 0;  // the same for layout inputs
        uint64_t setVisit = 0;     // the last pass whose horizontal layout reached this
        Rect setParent[2];         // the parent rectangle layout gave it, per axis
        Rect placedRect;
        float placedAlpha = 1;
        bool placedBlocks = true;
        int32_t item = -1;  // its graphic's entry in its canvas's placed list
        int32_t clip = -1;  // its mask's clip rectangle there
    };
    Tracking track;
    // Whether the fields and transform still are track.seen; Remember makes them so.
    bool SameAsSeen() const;
    void RememberValues();
    // Records changes found during `pass` and stamps this element and its ancestors.
    void NoteChange(uint8_t changes, uint64_t pass);

    // Results of the last UI pass.
    Affine2 world;  // local rect space to screen points
    Rect lastRect;
    bool groupInteractable = true;
    uint64_t passStamp = 0;

  private:
    mutable const SceneObject* parentObj_ = nullptr;
    mutable RectTransform* parentRt_ = nullptr;
    mutable uint64_t parentGen_ = 0;
    Vec2 anchored_{};
    Vec2 written_{};  // the local position this wrote last
    Vec2 ref_{};      // the anchor reference used then
};

// The rect transform of an object, added when it has none.
RectTransform& RectOf(SceneObject& object);
// Null when the object has none (cheap: no dynamic cast).
RectTransform* FindRect(const SceneObject& object);

}  // namespace dusk::engine::ui
