#pragma once
// A passive that fires on a condition and then waits its record's cooldown.
#include "abilities/framework/AbilityComponent.h"
#include "engine/Time.h"

namespace dusk::battle {

template <class T>
class AbilityWithCooldownComponent : public AbilityComponent<T> {
  public:
    float Cooldown() const { return this->Ability().Cooldown(); }
    // Until game time passes the last use plus the cooldown (the first use counts from 0).
    virtual bool OnCooldown() const {
        return _lastUsed + Cooldown() > static_cast<float>(engine::Time::time());
    }
    virtual void Use() { _lastUsed = static_cast<float>(engine::Time::time()); }

  protected:
    float _lastUsed = 0;
};

}  // namespace dusk::battle
