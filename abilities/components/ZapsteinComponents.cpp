/*
 * Drives a unit whose ultimate replaces its normal swing with an area impact followed by a
 * lightning chain. The overcharge switches the auto attack to its other swing, that swing calls
 * back into Impact, and the chain reports its hits to OnChainHit. Damage taken can restart the
 * overcharge through the blown fuse. The coils pulse damage and stuns on their own cooldown, and
 * the punch listens to the auto attack's UsedOnTarget. The components share no state but call each
 * other through references, which are tested before use.
 */
#include "abilities/components/ZapsteinComponents.h"

#include <algorithm>
#include <memory>

#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/EnemyAbilitySystem.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace dusk::battle {

namespace {

// The live foes of the unit's side whose colliders overlap the circle, each once (a unit may
// have a collider on more than one of the layers).
std::vector<ITargetable*> FoesInCircle(const AbilitySystem* system, engine::Vec3 at, float radius,
                                       uint32_t mask) {
    // Sides are relative: a unit run by an EnemyAbilitySystem has the minions as foes, and one run
    // by another system has the enemies.
    const bool enemy = dynamic_cast<const EnemyAbilitySystem*>(system) != nullptr;
    const auto& foes = misc::TargetLookup::Side(enemy ? LookUpType::Minions : LookUpType::Enemies);
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({at.x, at.y}, radius, mask, hits);
    std::vector<ITargetable*> out;
    for (engine::Collider* c : hits) {
        ITargetable* t = misc::TargetLookup::Find(foes, c);
        if (t && t->IsValid() && std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    }
    return out;
}

template <class C>
engine::Vec3 UnitPosition(C& c) {
    // The body's position is preferred where there is one; the component's own transform is the
    // fallback.
    if (engine::Rigidbody* b = c.Body2D()) return b->transform().position();
    return c.transform().position();
}

template <class C>
bool AutoHasLiveFoe(C* a) {
    // InRange comes first because CachedTarget is read without a null check. Destructible targets
    // do not count as a reason to cast.
    return a && a->InRange() && !a->CachedTarget()->IsDestructible();
}

}  // namespace

// ---- auto attack

engine::Routine<> ZapsteinAutoComponent::AbilityRoutine() {
    // Not a coroutine itself: it picks the one to run, so the flag is read when a swing begins and
    // a swing under way keeps its kind.
    if (!_ultActive) return AutoAttackComponent::AbilityRoutine();
    return OverchargedSwing();
}

// No sound, damage, energy or UsedOnTarget of its own: the impact does the work.
engine::Routine<> ZapsteinAutoComponent::OverchargedSwing() {
    if (engine::Animator* a = Animator()) a->SetFloat(AnimationSpeedFloat, AnimationSpeed());
    TriggerBySlot(AbilityTrigger::UltAttack);
    PreEffect();
    const float timing = UltAbilityEffectTiming();
    co_await engine::Seconds(timing);
    // Leaving here skips both the impact and the new cooldown.
    if (Held()) co_return;
    // The wind-up has already been waited out, so it is taken off: a cooldown of 1 s with a timing
    // of 0.3 s leaves 0.7 s.
    _cooldown = UltCooldown() - timing;
    if (ZapsteinOverchargeComponent* ult = _ultComponent.get()) ult->Impact();
}

// ---- overcharge

float ZapsteinOverchargeComponent::ChainDamageAt(const abilities::AbilityZapsteinOvercharge& a,
                                                 int32_t jumpIndex) {
    // Damage falls in a straight line down to a floor of 0.1. From 1 with 0.25 less per jump,
    // jumps 0 to 4 give 1, 0.75, 0.5, 0.25 and 0.1.
    return std::max(0.1f, a.ChainDamage - a.ChainDamageReductionPerJump * jumpIndex);
}

void ZapsteinOverchargeComponent::OnStart() {
    if (LightningChainComponent* chain = _chainComponent.get()) {
        chain->OnHit.Add(this, &ZapsteinOverchargeComponent::OnChainHit);
        // Remembers that the handler was added, so that OnDestroy removes it only in that case.
        chainListening_ = true;
        chain->SetJumps(Ability().ChainTargets);
    }
    if (engine::SceneObject* s = _statusEffect.get()) s->SetActive(false);
    _layerMask = engine::PhysicsLayers::GetMask({"targetable physics", "enemy"});
    // The fight starts with a full cooldown, not with the ultimate ready.
    _cooldown = Ability().Cooldown;
}

void ZapsteinOverchargeComponent::OnDestroy() {
    UltComponent::OnDestroy();
    if (chainListening_)
        if (LightningChainComponent* chain = _chainComponent.get())
            chain->OnHit.Remove(this, &ZapsteinOverchargeComponent::OnChainHit);
}

// This also counts down during an overcharge, but DeActivate sets the full value again, so the
// wait effectively runs from the end of the overcharge.
void ZapsteinOverchargeComponent::OnTick() { _cooldown -= engine::Time::delta(); }

bool ZapsteinOverchargeComponent::CanCast() {
    return !_active && _cooldown < 0 && UltComponent::CanCast() && AutoHasLiveFoe(_auto.get());
}

engine::Routine<> ZapsteinOverchargeComponent::AbilityRoutine() {
    Activate();
    // The end time is fixed at the start. A run that is stopped early does not reach DeActivate,
    // so whoever stops it must start another or clean up.
    const double stop = engine::Time::time() + Ability().Duration;
    while (engine::Time::time() < stop) co_await engine::NextFrame();
    DeActivate();
}

void ZapsteinOverchargeComponent::Activate() {
    _active = true;
    NoteCast(System(), "Overcharge");
    if (ZapsteinAutoComponent* a = _auto.get()) a->ActivateUlt();
    if (engine::SceneObject* s = _statusEffect.get()) s->SetActive(true);
    if (StatusEffectsComponent* s = StatusEffects()) {
        s->UpdateStatEffect(std::make_shared<StatEffect>(
            this, StatType::AttackSpeed, Ability().AttackspeedBuff, Ability().Duration));
        s->UpdateStatEffect(std::make_shared<StatEffect>(
            this, StatType::MovementSpeed, Ability().MovementSpeedBuff, Ability().Duration));
    }
}

void ZapsteinOverchargeComponent::DeActivate() {
    _active = false;
    if (ZapsteinAutoComponent* a = _auto.get()) a->DeActivateUlt();
    if (engine::SceneObject* s = _statusEffect.get()) s->SetActive(false);
    _cooldown = Ability().Cooldown;
    // A charge that filled up during the overcharge is spent on it.
    if (AbilitySystem* s = System()) s->TrySpendEnergy(MaxEnergy());
}

// Restarts the overcharge from the beginning, or starts one, without asking CanCast. If a 5 s run
// is interrupted after 3 s, the new one ends 8 s after the first began. DeActivate is skipped in
// between, so the cooldown is not reset and no energy is spent until the new run ends.
void ZapsteinOverchargeComponent::BlownFuse() {
    StopAllRoutines();
    StartRoutine(AbilityRoutine());
}

void ZapsteinOverchargeComponent::Impact() {
    AbilitySystem* s = System();
    if (!s) return;
    const engine::Vec3 at = UnitPosition(*this);
    if (!_impactEffectTemplate.empty()) {
        engine::SceneObject& fx = misc::SpawnEffect(_impactEffectTemplate, transform(), false);
        fx.transform().SetPosition(at);
        // Multiplies the template's own scale, so the visual grows with the splash radius used for
        // the damage below.
        fx.transform().SetLocalScale(fx.transform().localScale() * Ability().SplashArea);
    }
    for (ITargetable* t : FoesInCircle(s, at, Ability().SplashArea, _layerMask))
        s->DealDamage(t, Ability().SplashDamage);
    // Starts after the splash. Its damage is not dealt here but in OnChainHit, as the chain
    // reports its hits.
    if (LightningChainComponent* chain = _chainComponent.get()) chain->Activate();
}

void ZapsteinOverchargeComponent::OnChainHit(TargetRef target, int32_t jumpIndex) {
    AbilitySystem* s = System();
    // The unit may have died before the chain reached it. The handle is tested before IsValid is
    // called through it.
    if (!s || !target.get() || !target->IsValid()) return;
    s->DealDamage(target.get(), ChainDamageAt(Ability(), jumpIndex));
}

// ---- blown fuse

void ZapsteinBlownFuseComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (ITargetable* self = SelfTarget()) {
        // Keeps the unit that was subscribed to, so OnDestroy removes the handler from that same
        // one, or does nothing if it is gone.
        listeningTo_ = self;
        self->OnTakeDamage().Add(this, &ZapsteinBlownFuseComponent::OnTakeDamage);
    }
}

void ZapsteinBlownFuseComponent::OnDestroy() {
    if (ITargetable* self = listeningTo_.get())
        self->OnTakeDamage().Remove(this, &ZapsteinBlownFuseComponent::OnTakeDamage);
}

void ZapsteinBlownFuseComponent::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& info) {
    // A hit that did no damage gets no roll.
    if (info.damage <= 0) return;
    // With a chance of 0.2, a roll of 0.1 goes on and a roll of 0.5 stops here.
    if (engine::Random::Value() > Ability().Chance) return;
    if (ZapsteinOverchargeComponent* o = _overchargeComponent.get()) {
        NoteCast(System(), "BlownFuse");
        o->BlownFuse();
    }
}

// ---- conductor coils

void ZapsteinConductorCoilsComponent::ApplyField() {
    // DamageFrequency is used as the seconds between pulses, so the rate is its inverse: 0.25 s
    // gives 4 per second. Zero would divide by zero and leaves the rate as it was.
    if (engine::ParticleSystem* p = _fieldEffect.get())
        if (Ability().DamageFrequency > 0) p->emissionRate = 1 / Ability().DamageFrequency;
    const float area = Ability().DamageArea;
    transform().SetLocalScale({area, area, area});
}

void ZapsteinConductorCoilsComponent::ValidateTemplate() {
    AbilityComponent::ValidateTemplate();
    ApplyField();
}

void ZapsteinConductorCoilsComponent::OnStart() {
    _layerMask = engine::PhysicsLayers::GetMask({"enemy"});
    if (engine::ParticleSystem* p = _fieldEffect.get()) p->Stop();
    _cooldown = Ability().Cooldown;
    ApplyField();
}

void ZapsteinConductorCoilsComponent::OnTick() {
    // The field starts itself from the tick, without a trigger from outside.
    if (CanCast()) StartRoutine(Field());
    _cooldown -= engine::Time::delta();
}

bool ZapsteinConductorCoilsComponent::CanCast() {
    // The running flag prevents a second field from starting while one is pulsing, since the
    // cooldown goes on falling below zero meanwhile.
    return !_running && _cooldown < 0 && AutoHasLiveFoe(_auto.get()) && AbilityComponent::CanCast();
}

engine::Routine<> ZapsteinConductorCoilsComponent::Field() {
    _running = true;
    NoteCast(System(), "ConductorCoils");
    const double stop = engine::Time::time() + Ability().Duration;
    if (engine::ParticleSystem* p = _fieldEffect.get()) p->Play();
    // A zero frequency would pulse every frame without end; one frame at least between pulses.
    while (engine::Time::time() < stop) {
        // System, position and foes are looked up anew for a pulse, so the field follows the unit
        // and catches foes that walk in later. With a duration of 2 s and a frequency of 0.5 s,
        // pulses come near 0, 0.5, 1 and 1.5 s.
        if (AbilitySystem* s = System())
            for (ITargetable* t :
                 FoesInCircle(s, UnitPosition(*this), Ability().DamageArea, _layerMask)) {
                s->DealDamage(t, Ability().Damage);
                // The damage may have killed the foe; the stun is for survivors.
                if (t->IsValid())
                    t->UpdateEffect(std::make_shared<StatusEffect>(this, StatusEffectType::Stunned,
                                                                   Ability().StunDuration));
            }
        if (Ability().DamageFrequency > 0)
            co_await engine::Seconds(Ability().DamageFrequency);
        else
            co_await engine::NextFrame();
    }
    if (engine::ParticleSystem* p = _fieldEffect.get()) p->Stop();
    _running = false;
    // Set at the end, so the pause between two fields does not include the time the field was up.
    _cooldown = Ability().Cooldown;
}

// ---- powered punch

void ZapsteinPoweredPunchComponent::OnStart() {
    _stunEffects.clear();
    _cooldown = Ability().Cooldown;
    if (ZapsteinAutoComponent* a = _auto.get()) {
        a->UsedOnTarget.Add(this, &ZapsteinPoweredPunchComponent::AutoOnUsed);
        listening_ = true;
    }
}

void ZapsteinPoweredPunchComponent::OnDestroy() {
    if (listening_)
        if (ZapsteinAutoComponent* a = _auto.get())
            a->UsedOnTarget.Remove(this, &ZapsteinPoweredPunchComponent::AutoOnUsed);
}

void ZapsteinPoweredPunchComponent::OnTick() { _cooldown -= engine::Time::delta(); }

void ZapsteinPoweredPunchComponent::AutoOnUsed(IAutoAttackComponent* /*sender*/,
                                               ITargetable* target) {
    // Alive is asked before the raw pointer is used, as the swing that raised this event may have
    // killed the target.
    if (CanCast() && TargetRef::Alive(target) && target->IsValid() && !target->IsDestructible())
        Use();
}

void ZapsteinPoweredPunchComponent::Use() {
    AbilitySystem* s = System();
    ZapsteinAutoComponent* a = _auto.get();
    // The punch lands on the auto attack's cached target rather than the one passed with the
    // event, so that target needs its own check.
    if (!s || !a || !a->HasValidTarget()) return;
    ITargetable* target = a->CachedTarget();
    NoteCast(s, "PoweredPunch");
    s->DealDamage(target, Ability().Damage);
    // Set before the check below, so a punch that kills still costs its cooldown.
    _cooldown = Ability().Cooldown;
    if (!target->IsValid()) return;  // the punch finished it
    const TargetRef key(target);
    // One entry per unit: punching the same unit again restarts its time instead of adding a
    // second entry.
    auto it = std::find_if(_stunEffects.begin(), _stunEffects.end(),
                           [&](const auto& e) { return e.first == key; });
    if (it == _stunEffects.end())
        _stunEffects.emplace_back(key, engine::Time::time());
    else
        it->second = engine::Time::time();
    if (engine::SceneObject* hit = _HitEffect.get()) hit->SetActive(true);
    if (!_StunEffect.empty())
        if (engine::Collider* c = target->Collider()) {
            engine::SceneObject& marker = misc::SpawnEffect(_StunEffect, transform(), true);
            // Offset and scale are read before the marker changes parent and written back after,
            // so it keeps the same local values on the target.
            const engine::Vec3 local = marker.transform().localPosition();
            const engine::Vec3 scale = marker.transform().localScale();
            marker.SetParent(&c->object(), false);
            marker.transform().SetLocalPosition(local);
            marker.transform().SetLocalScale(scale);
            // The marker is given the same lifetime as the stun entry above, but a repeated punch
            // spawns another marker.
            engine::Engine::Destroy(marker, Ability().Duration);
        }
    // One loop serves the entries of all punched units, so later punches just add to the list.
    if (!_running) StartRoutine(UpdateRunningEffects());
}

engine::Routine<> ZapsteinPoweredPunchComponent::UpdateRunningEffects() {
    _running = true;
    // There is no way out of this loop, and _running stays true: with an empty list it keeps
    // waiting for the next punch.
    for (;;) {
        const double now = engine::Time::time();
        // Must come before the loop below, which uses the handles without a check. With a duration
        // of 3 s, an entry 2.9 s old is renewed once more and one 3.1 s old is dropped.
        std::erase_if(_stunEffects, [&](const auto& e) {
            ITargetable* t = e.first.get();
            return !t || !t->IsValid() || now - e.second > Ability().Duration;
        });
        for (const auto& [target, at] : _stunEffects)
            target->UpdateEffect(std::make_shared<StatusEffect>(this, StatusEffectType::Stunned,
                                                                Ability().StunDuration));
        // StunFrequency is the wait in seconds between renewals. If it is longer than
        // StunDuration, the stun is renewed only after its given time has passed.
        if (Ability().StunFrequency > 0)
            co_await engine::Seconds(Ability().StunFrequency);
        else
            co_await engine::NextFrame();
    }
}

}  // namespace dusk::battle
