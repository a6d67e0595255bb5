#include "engine/ui/Graphic.h"

#include <bit>
#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

namespace {
// Marked when a graphic is enabled or disabled. The UI pass (UiSystem.cpp, same bit) counts it
// a structure change only when the element's graphic is not the one it last met: a graphic
// hidden and shown again in between changes that element only. A new graphic, even in the
// block of one just destroyed, marks a structure change from OnCreate.
constexpr uint8_t kGraphicToggled = 16;
}  // namespace

RectTransform& Graphic::rectTransform() const { return RectOf(object()); }

void Graphic::OnCreate() {
    RectOf(object()).MarkChanged(RectTransform::kStructureChange);
    UiSystem::EnsureInstalled();
}

void Graphic::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.graphic = this;
    rt.MarkChanged(kGraphicToggled);
}

void Graphic::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->graphic == this) {
        rt->graphic = nullptr;
        rt->MarkChanged(kGraphicToggled);
    }
}

namespace {
bool SameBits(const Color& a, const Color& b) {
    struct Words {
        uint64_t rg, ba;
    };
    auto x = std::bit_cast<Words>(a), y = std::bit_cast<Words>(b);
    return ((x.rg ^ y.rg) | (x.ba ^ y.ba)) == 0;
}
}  // namespace

uint8_t Graphic::PollBase() {
    // Bit for bit: cheap, and a colour that stays NaN is no change.
    uint8_t changes = 0;
    if (!SameBits(color, seen_.colors[0]) || !SameBits(stateTint, seen_.colors[1]) ||
        material.get() != seen_.material) {
        seen_.colors[0] = color;
        seen_.colors[1] = stateTint;
        seen_.material = material.get();
        changes |= RectTransform::kDrawChange;
    }
    if (raycastTarget != seen_.raycastTarget) {
        seen_.raycastTarget = raycastTarget;
        changes |= RectTransform::kPlaceChange;
    }
    return changes;
}

uint8_t Graphic::PollChanges() {
    PollBase();
    return RectTransform::kAllChanges & ~RectTransform::kStructureChange;
}

}  // namespace dusk::engine::ui
