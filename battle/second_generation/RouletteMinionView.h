#pragma once
// One portrait on the fresh-recruits wheel: the minion it shows and whether it gives double.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {
class Minion;
}
namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::combat_v2 {

class RouletteMinionView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::SceneObject> DoubledBadge;  // shown on a double portrait; may be absent
    bool doubled = false;
    const Minion* minion = nullptr;  // the battle's model; it outlives the wheel

    // Shows `model` (none: an empty portrait) and the double badge when `isDoubled`.
    void Init(const Minion* model, bool isDoubled);
};

}  // namespace dusk::combat_v2
