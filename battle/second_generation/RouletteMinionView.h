#pragma once
// One portrait on the fresh-recruits wheel: a minion card with the recruits it would give and
// whether it gives double.
#include "battle/second_generation/MinionView.h"
#include "engine/Ref.h"

namespace dusk {
class Minion;
}

namespace dusk::combat_v2 {

class RouletteMinionView : public MinionView {
  public:
    engine::Ref<engine::ui::Label> capacityTMP;     // "+N"; may be absent
    bool doubled = false;                           // set before the model
    engine::Ref<engine::SceneObject> DoubledBadge;  // shown on a double portrait; may be absent
    const Minion* minion = nullptr;                 // the battle's model; it outlives the wheel

    // Shows `model` (none: an empty portrait) and the double badge when `isDoubled`.
    void Init(const Minion* model, bool isDoubled);
    // The card, then "+N": the boost's share of the capacity, twice on a double, rounded up.
    void UpdateData() override;
    static int Recruits(float percentage, int spawnCap, bool isDoubled);
};

}  // namespace dusk::combat_v2
