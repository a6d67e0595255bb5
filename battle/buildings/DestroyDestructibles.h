#pragma once
// Sweeps away the buildings it overlaps: at once with a crushing flat blow when it is created,
// then, every 30th frame (staggered), any that arrive later, one point a frame after its effect.
#include <cstdint>
#include <stack>
#include <vector>

#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine {
class Collider;
}

namespace dusk::battle {

class DestroyDestructibles : public engine::Behaviour {
  public:
    uint32_t layerMask = 0;
    engine::Ref<engine::Collider> collider;
    platform::PrefabRef effect;
    float effectSize = 1;
    float effectTiming = 0.5f;  // seconds between the effect and the first blow
    std::stack<TargetRef> destructibles;

    static constexpr uint64_t kEvery = 30;

    // Pushes every registered building it overlaps; true when it found any.
    bool Collect();

    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Routine<> Clear();
    static inline engine::ProcessValue<int> OFFSET;
    int _offset = 0;
    bool clearing_ = false;
    std::vector<engine::Collider*> found_;
};

}  // namespace dusk::battle
