/*
 * Extends the area hit with an optional effect at this object's position and then the unit's own
 * death. The kill comes last, after the hit and the effect.
 */
#include "battle/components/ExplsionAttackComponent.h"

#include "battle/components/TargetableComponent.h"
#include "core/units/PositionProvider.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

void ExplsionAttackComponent::OnCreate() {
    AOEAttackComponent::OnCreate();
    // A reference set beforehand wins; otherwise the parent's subtree is searched.
    if (!self && object().parent())
        self = object().parent()->GetComponentInChildren<TargetableComponent>();
}

void ExplsionAttackComponent::OnHit() {
    AOEAttackComponent::OnHit();
    if (!explosionEffect.empty()) {
        engine::SceneObject& fx = misc::SpawnEffect(explosionEffect, transform(), true);
        fx.transform().SetPosition(transform().position());
    }
    if (TargetableComponent* s = self.get()) s->ForceKill();
}

}  // namespace dusk::battle
