#include "abilities/components/AuraComponents.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "abilities/components/UnitSide.h"
#include "abilities/effects/StatEffect.h"
#include "core/units/TargetLookup.h"
#include "core/util/Extensions.h"
#include "engine/Log.h"

namespace dusk::battle {

void PredatorialComponent::ValidateTemplate() {
    AbilityComponent::ValidateTemplate();
    if (engine::CircleCollider* c = _collider.get(); c && ability)
        Extensions::SetRadius(*c, ability->record.range);
}

void PredatorialComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (engine::CircleCollider* c = _collider.get()) {
        Extensions::SetRadius(*c, Ability().range);
        c->SetEnabled(false);  // out of the physics: the registry is searched instead
    }
    // Kept, so the count goes on by side should the owner leave the registry.
    if (!side_) side_ = RegisteredSide(SelfTarget());
    if (started_) return;
    started_ = true;
    StartRoutine(UpdatePeriodicly());
}

float PredatorialComponent::Range() const {
    const engine::CircleCollider* c = _collider.get();
    return c ? c->radius * std::fabs(c->transform().lossyScale().x) : 0.0f;
}

engine::Routine<> PredatorialComponent::UpdatePeriodicly() {
    for (;;) {
        UpdateCount();
        co_await engine::Seconds(updateRate);
    }
}

void PredatorialComponent::UpdateCount() {
    if (!side_) side_ = RegisteredSide(SelfTarget());
    if (!side_) return;
    const misc::TargetLookup::Map& others = *side_ == LookUpType::Minions
                                                ? misc::TargetLookup::Enemies()
                                                : misc::TargetLookup::Minions();
    const engine::Vec3 at = transform().position();
    // A dead unit no longer counts, though it may still stand in the circle.
    bleedInRange = 0;
    for (ITargetable* t : misc::TargetLookup::InRange(others, at, Range()))
        if (t->IsValid() && t->HasBleed()) ++bleedInRange;
    StatusEffectsComponent* s = StatusEffects();
    if (bleedInRange == 0 || !s) return;
    s->UpdateStatEffect(std::make_shared<StatEffect>(
        this, StatType::DamagePercent,
        Ability().percentageModifier * static_cast<float>(bleedInRange), updateRate));
}

void ProtectorsComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    // A record with a range sets the circle; without one the template's radius stands.
    if (engine::CircleCollider* c = rangeCollider.get(); c && Ability().range > 0)
        Extensions::SetRadius(*c, Ability().range);
    if (started_) return;
    started_ = true;
    StartRoutine(InterceptRoutine());
}

engine::Routine<> ProtectorsComponent::InterceptRoutine() {
    co_await engine::Until([this] {
        ITargetable* self = SelfTarget();
        return self && self->IsValidForDamage();
    });
    for (;;) {
        co_await engine::Seconds(updateRate);
        ITargetable* self = SelfTarget();
        if (!self || !self->IsValidForDamage()) break;
        try {
            Refresh();
        } catch (const std::exception& e) {
            engine::Log::Error("Protectors: {}", e.what());
        }
    }
    // A protector that can no longer be hit shields nobody.
    Release();
}

void ProtectorsComponent::Refresh() {
    ITargetable* self = SelfTarget();
    engine::CircleCollider* range = rangeCollider.get();
    const std::optional<LookUpType> side = RegisteredSide(self);
    std::vector<TargetRef> now;
    if (self && range && side) {
        // Its own side only: a protector takes no hits meant for the units it fights.
        const bool enemies = *side == LookUpType::Enemies;
        for (ITargetable* t :
             AbilitySystem::AOETargetsStatic(*range, layerMask, enemies, !enemies)) {
            if (t == self || !t->IsValid()) continue;
            t->AddInterceptor(self, Ability().interceptChance);
            now.emplace_back(t);
        }
    }
    for (const TargetRef& old : _protectedList)
        if (ITargetable* t = old.get(); t && std::ranges::find(now, old) == now.end())
            t->RemoveInterceptor(self);
    _protectedList = std::move(now);
}

void ProtectorsComponent::OnDestroy() { Release(); }

void ProtectorsComponent::Release() {
    ITargetable* self = SelfTarget();
    for (const TargetRef& ref : _protectedList)
        if (ITargetable* t = ref.get()) t->RemoveInterceptor(self);
    _protectedList.clear();
}

}  // namespace dusk::battle
