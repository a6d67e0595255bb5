#pragma once
// Throws a fireball on the auto attack's animation at the point where the target stood when the
// throw began; it bursts there and sets every enemy in the blast burning.
#include <cstdint>
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PyrogheistFireBallComponent : public AbilityComponent<abilities::AbilityPyrogheistFireBall> {
  public:
    engine::Ref<AutoAttackComponent> _autoAttack;
    std::string _projectileTemplate;  // a prefab with a PyrogheistFireBallProjectile
    bool _startOnCooldown = false;
    uint32_t _layerMask = 0;

    bool CanCast() override;
    bool Pending() const { return !_waitForTrigger; }
    float CurrentCooldown() const { return _cooldown; }
    void TriggerReceived(const AbilityAnimationEvent& e);

    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    void Listen(bool on);

    float _cooldown = 0;
    bool _waitForTrigger = true;  // no fireball is pending
    bool listening_ = false;
    engine::Vec3 _targetPosition{};
};

DUSK_COMPONENT(PyrogheistFireBallComponent, (),
               (ability, _autoAttack, _projectileTemplate, _startOnCooldown, _layerMask))

}  // namespace dusk::battle
