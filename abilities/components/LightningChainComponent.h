#pragma once
// A lightning chain that jumps from the unit to the nearest enemy and on from enemy to enemy,
// one line segment per link, reporting every enemy it reaches to its owner (who deals the
// damage). The preview mode jumps between random points instead.
#include <memory>
#include <vector>

#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class LightningChainComponent : public engine::Behaviour {
  public:
    float _jumpTime = 0.1f;  // seconds a link takes to reach its target
    int32_t _jumps = 1;      // links at most; the segments limit them too
    std::vector<engine::Ref<engine::LineRenderer>> _segments;
    bool _preview = false;
    float _minRange = 1, _maxRange = 2;  // the preview's jump distances
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // The target reached (a handle reading gone when it died on the way) and the jump index,
    // from 1.
    engine::Event<TargetRef, int32_t> OnHit;

    // A chain against the registered enemies, from this position.
    void Activate();
    // A chain between random points.
    void Preview();
    void SetJumps(int32_t abilityChainTargets) { _jumps = abilityChainTargets; }

    // The nearest valid candidate not reached yet in this chain (a random point in preview).
    ITargetable* GetNextTarget(engine::Vec3 position);

  private:
    engine::Routine<> Animate();
    engine::Routine<> Routine();

    std::vector<TargetRef> _possibleTargets;
    std::vector<TargetRef> _hit;
    std::vector<std::unique_ptr<ITargetable>> mocks_;  // the preview's points, kept to the end
};

DUSK_COMPONENT(LightningChainComponent, (),
               (_jumpTime, _jumps, _segments, _preview, _minRange, _maxRange))

}  // namespace dusk::battle
