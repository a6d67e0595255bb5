#pragma once
// Blood seeker: on a full charge the unit dashes, untargetable, to the weakest enemy in reach and
// strikes it on the dash's animation events; every kill fills its blood lust to the top.
#include <vector>

#include "abilities/components/PassiveEffectComponents.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Transform;
}

namespace dusk::battle {

class BloodSeekerComponent : public UltComponent<BloodSeeker> {
  public:
    static inline const int StartDash = engine::Animator::StringToHash("startDash");
    static inline const int StopDash = engine::Animator::StringToHash("stopDash");

    engine::Ref<engine::CircleCollider> rangeCollider;
    float closeToTargetDistance = 0.1f;
    engine::Ref<BloodLustComponent> bloodLustComponent;
    std::vector<TargetRef> _inRangeTargets;  // the last full search, weakest first
    TargetRef _target;
    bool _isMoving = false;
    engine::Vec3 _targetPosition{};

    float Range() const { return Ability().range; }
    float CloseToTargetDistance() const { return closeToTargetDistance; }
    bool IsValid(ITargetable* t);
    bool TryGetTarget(TargetRef& target);
    bool CanCast() override;
    void ValidateTemplate() override;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;
    engine::Routine<> AbilityRoutine() override;

  private:
    void OnKill();
    void AnimationEventReceived(const AbilityAnimationEvent& e);
    engine::Transform* Moved();
    bool listening_ = false;
};

DUSK_COMPONENT(BloodSeekerComponent, (),
               (ability, rangeCollider, closeToTargetDistance, bloodLustComponent))

}  // namespace dusk::battle
