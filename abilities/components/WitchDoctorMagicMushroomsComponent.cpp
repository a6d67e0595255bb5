/*
 * Collects the allies that qualify, draws one at random and gives it a size change and a damage
 * bonus of the same duration. The search happens at effect time, so a cast can end without a
 * target.
 */
#include "abilities/components/WitchDoctorMagicMushroomsComponent.h"

#include <memory>
#include <span>
#include <vector>

#include "abilities/components/AllyLookup.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "engine/Transform.h"

namespace dusk::battle {

void WitchDoctorMagicMushroomsComponent::AbilityEffect() {
    AbilitySystem* s = System();
    if (!s) return;
    const float range = s->Range();
    const engine::Vec3 at = transform().position();
    std::vector<ITargetable*> candidates;
    // The exact size test passes over an ally whose size is already changed, so the buff does not
    // go to it again meanwhile.
    for (ITargetable* t : Allies(s))
        if (t->Size() == kNormalSize && SquaredDistance(t->Position(), at) < range * range)
            candidates.push_back(t);
    ITargetable* target = misc::TargetLookup::Random(std::span<ITargetable* const>(candidates));
    if (!target) return;
    NoteCast(System(), "MagicMushrooms");
    const MagicMushrooms& a = Ability();
    target->SizeChange(a.sizeModifier, a.buffDuration);
    target->UpdateStatEffect(std::make_shared<StatEffect>(
        EffectOrigin(this), StatType::DamagePercent, a.damageIncrease, a.buffDuration));
}

}  // namespace dusk::battle
