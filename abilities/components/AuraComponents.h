#pragma once
// Abilities that keep watching the units around their owner: predatorial counts the bleeding
// units of the other side in its circle, protectors take hits for units of the owner's side.
// Both look units up by side, so an aura never works for the side it is not meant for.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/ITargetable.h"
#include "core/units/TargetRef.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PredatorialComponent : public AbilityComponent<::dusk::Predatorial> {
  public:
    // Holds the range only: the count walks the other side's registry by distance, as a wide
    // trigger would keep contact pairs with most of the field in the physics every step.
    engine::Ref<engine::CircleCollider> _collider;
    float updateRate = 1;
    int32_t bleedInRange = 0;

    // The circle's world radius.
    float Range() const;
    void UpdateCount();
    void ValidateTemplate() override;

  protected:
    void OnInitialized() override;

  private:
    engine::Routine<> UpdatePeriodicly();
    std::optional<LookUpType> side_;
    bool started_ = false;
};

class ProtectorsComponent : public AbilityComponent<::dusk::Protectors> {
  public:
    float updateRate = 0.25f;
    engine::Ref<engine::CircleCollider> rangeCollider;
    uint32_t layerMask = 0;

    size_t Count() const { return _protectedList.size(); }
    // One refresh: the owner's side in the range become protected, the others no longer.
    void Refresh();
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    engine::Routine<> InterceptRoutine();
    void Release();
    std::vector<TargetRef> _protectedList;
    bool started_ = false;
};

DUSK_COMPONENT(PredatorialComponent, (), (ability, _collider, updateRate))
DUSK_COMPONENT(ProtectorsComponent, (), (ability, updateRate, rangeCollider, layerMask))

}  // namespace dusk::battle
