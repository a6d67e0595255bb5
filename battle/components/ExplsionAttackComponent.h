#pragma once
// An area hit that also ends the unit itself.
#include <string>

#include "battle/components/AOEAttackComponent.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class TargetableComponent;

// An area hit that also ends the unit itself.
class ExplsionAttackComponent : public AOEAttackComponent {
  public:
    engine::Ref<TargetableComponent> self;
    std::string explosionEffect;  // a prefab; none when empty

    void OnCreate() override;

  protected:
    void OnHit() override;
};
DUSK_COMPONENT(ExplsionAttackComponent, (AOEAttackComponent), (self, explosionEffect))

}  // namespace dusk::battle
