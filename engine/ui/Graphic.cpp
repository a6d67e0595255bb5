#include "engine/ui/Graphic.h"

#include <bit>
#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

RectTransform& Graphic::rectTransform() const { return RectOf(object()); }

void Graphic::OnCreate() {
    RectOf(object());
    UiSystem::EnsureInstalled();
}

void Graphic::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.graphic = this;
    rt.MarkChanged(RectTransform::kStructureChange);
}

void Graphic::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->graphic == this) {
        rt->graphic = nullptr;
        rt->MarkChanged(RectTransform::kStructureChange);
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
