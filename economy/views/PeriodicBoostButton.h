#pragma once
// One offer on the boosts strip: slides in by its own width, slides back out and goes, and
// frees its place in the strip when destroyed.
#include "core/types/PeriodicBoostType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk {

class PeriodicBoostsView;

class PeriodicBoostButton : public engine::Behaviour {
  public:
    static constexpr float kSlideTime = 0.5f;
    engine::Ease EaseType = engine::Ease::OutQuad;
    PeriodicBoostType Type = PeriodicBoostType::MinionSpawn;
    engine::Ref<PeriodicBoostsView> boostsView;  // the nearest among its parents

    void OnCreate() override;
    void OnStart() override { Load(); }
    void OnDestroy() override;
    void Load();
    void Unload();
    void DestroySelf();
};

}  // namespace dusk
