#pragma once
// A queued target of a chain effect: its position is read while the target lives and kept
// afterwards, so a link towards a unit destroyed on the way ends where the unit last stood.
#include "abilities/framework/AbilityInterfaces.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"

namespace dusk::battle {

class TargetWrapper : public ITarget {
  public:
    engine::Vec2 cachedPosition{};
    bool valid = true;

    explicit TargetWrapper(ITargetable* target) : target_(target) {}

    engine::Vec3 CachedPosition() override;
    ITargetable* Target() const override { return target_.get(); }
    void SetTarget(ITargetable* target) { target_ = target; }
    bool Valid() const override { return valid; }

  private:
    TargetRef target_;
};

}  // namespace dusk::battle
