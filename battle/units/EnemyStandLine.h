#pragma once
// The height above which an enemy does not stop for a target in reach. Minions are held below
// their ceiling, so above this line neither a melee minion nor the necromancer can hit back: a
// ranged enemy that stood there to shoot would never be answered, and its wave would never
// end. The battle scene places one beside the ceiling; without one an enemy stands wherever a
// target is in reach.
#include <limits>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::battle {

class EnemyStandLine : public engine::Behaviour {
  public:
    float height = std::numeric_limits<float>::infinity();

    // The active battle's line, or null: asked first, so a battle without one reads no unit's
    // position for it.
    static const EnemyStandLine* Active() { return active_.get(); }

    void OnEnable() override { active_ = this; }
    void OnDisable() override {
        if (active_.get() == this) active_.reset();
    }

  private:
    static inline engine::Ref<EnemyStandLine> active_;
};

}  // namespace dusk::battle
