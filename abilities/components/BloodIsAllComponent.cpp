#include "abilities/components/BloodIsAllComponent.h"

#include <algorithm>
#include <vector>

#include "abilities/components/AbilityEffects.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

int32_t BloodIsAllComponent::MaxEnergy() const {
    return BattleSettingsConfiguration::InUse().MaxEnergy;
}

void BloodIsAllComponent::OnStart() {
    if (engine::SceneObject* o = effectObj.get()) o->SetActive(false);
}

void BloodIsAllComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (AbilitySystem* s = System(); s && !listening_) {
        listening_ = true;
        s->EnergyChanged.Add(this, &BloodIsAllComponent::OnEnergyChanged);
    }
}

void BloodIsAllComponent::OnDestroy() {
    if (AbilitySystem* s = System(); s && listening_)
        s->EnergyChanged.Remove(this, &BloodIsAllComponent::OnEnergyChanged);
}

void BloodIsAllComponent::OnEnergyChanged(int32_t /*energy*/) {
    AbilitySystem* s = System();
    // The charge goes without an energy event; fear and stun do not stop the aura.
    if (!s || s->Energy() < MaxEnergy() || !s->TrySpendEnergy(MaxEnergy())) return;
    NoteCast(s, "BloodIsAll");
    StartRoutine(Pulse());
}

engine::Routine<> BloodIsAllComponent::Pulse() {
    if (engine::SceneObject* o = effectObj.get()) o->SetActive(true);
    for (int i = 0; static_cast<float>(i) < Ability().duration; ++i) {
        ++pulses_;
        if (engine::ParticleSystem* p = triggerEffect.get())
            for (engine::ParticleSystem* ps :
                 p->object().GetComponentsInChildren<engine::ParticleSystem>())
                ps->Play();
        AbilitySystem* s = System();
        if (engine::Collider* area = areaOfEffect.get(); s && area) {
            std::vector<engine::Collider*> found;
            engine::Physics::OverlapCollider(*area, {layerMask, true}, found);
            for (engine::Collider* c : found)
                if (ITargetable* enemy = OpposingUnit(*s, c)) Drain(*enemy);
        }
        co_await engine::Seconds(1);
    }
    if (engine::SceneObject* o = effectObj.get()) o->SetActive(false);
}

void BloodIsAllComponent::Drain(ITargetable& enemy) {
    AbilitySystem* s = System();
    ITargetable* self = SelfTarget();
    if (!s || !TargetRef(&enemy)) return;
    TakeDamageInfo hit(self, enemy.MaxHealth() * Ability().stealPercentage, 0, true, true);
    const double taken = enemy.TakeDamage(hit);
    if (!(taken > 0) || !self) return;
    const DamageData roll = s->Damage();
    const double amount =
        Ability().spellVamp * std::max(roll.Amount * Ability().maxDamagePercentage, taken);
    self->Heal(self, amount, roll.Critical, HealingType::Flat);
}

}  // namespace dusk::battle
