#pragma once
// A minion's movement: it walks up the field and steers at the nearest enemy once close, slowed
// by its distance from the necromancer.
#include <vector>

#include "battle/components/MovementComponent.h"
#include "core/units/TargetGrid.h"
#include "core/units/TargetRef.h"
#include "engine/Reset.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class MinionMovement : public MovementComponent {
  public:
    float _distance = 4;  // "close" radius
    float _speedModifier = 1;

    MinionMovement();
    ITargetable* CachedTarget() const { return _target.get(); }
    bool HasValidTarget() const { return IsValid(_target.get()); }
    bool CloseToTarget() const { return _closeToTarget; }
    bool IsValid(ITargetable* t) const;
    // The same, giving the target's and the minion's positions it compared.
    bool IsValid(ITargetable* t, engine::Vec3& at, engine::Vec3& own) const;
    bool TryGetTarget();

    float Speed() const override;
    void Move() override;
    void OnTick() override;
    void OnLateTick() override;

  private:
    bool _closeToTarget = false;
    TargetRef _target;
    int _offset = 0;
    // The candidates of the last search, nearest first as they stood then: the part taken so
    // far, and the walk that gives the rest when every one of those is no longer valid.
    std::vector<TargetRef> inRangeTargets;
    misc::TargetGrid::Walk _rest;
    static inline engine::ProcessValue<int> _sharedOffsetIndex;
};
DUSK_COMPONENT(MinionMovement, (MovementComponent), (_distance, _speedModifier))

}  // namespace dusk::battle
