#pragma once
// On a unit with an auto attack: every 30th frame (staggered per unit) a building inside its
// reach area that the attack accepts becomes the attack's target.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class Collider;
}

namespace dusk::battle {

class IAutoAttackComponent;

class TargetDestructable : public engine::Behaviour {
  public:
    uint32_t layerMask = 0;  // the buildings' physics layers
    engine::Ref<engine::Collider> collider;
    IAutoAttackComponent* _auto = nullptr;

    static constexpr uint64_t kEvery = 30;  // frames between two looks

    // One look: true when a building was handed to the auto attack.
    bool Look();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    static inline engine::ProcessValue<int> OFFSET;
    int _offset = 0;
    std::vector<engine::Collider*> found_;
};

}  // namespace dusk::battle
