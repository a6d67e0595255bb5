/*
 * Moves a unit by writing its body's velocity on each physics step, for two abilities. The phase
 * shift is timed by OnTick, steered by OnPhysicsStep from enemy to enemy, and deals its damage in
 * OnTriggerEnter, which also releases the target so that the next step picks another. The running
 * start is a channel that speeds up with the clock; a touch of the other side stops it, and
 * StopChannel then starts the routine that lands the blow.
 */
#include "abilities/components/MovementAbilityComponents.h"

#include <algorithm>
#include <memory>

#include "abilities/components/AbilityEffects.h"
#include "abilities/effects/StatusEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

// The unit direction (x, y) of `to - from` in 3D, zero when they (nearly) meet.
engine::Vec2 Heading(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    if (d.Length() <= 1e-5f) return {};
    const engine::Vec3 n = d.Normalized();
    return {n.x, n.y};
}

}  // namespace

// --- phase shift ---

float PhaseComponent::Speed() const {
    return Ability().movementSpeed *
           static_cast<float>(1 + BoosterMinionSpeedController::SpeedModifier());
}

void PhaseComponent::OnInitialized() {
    AbilityWithCooldownComponent::OnInitialized();
    // Also puts the effect, head, collider and targetability into their resting state.
    StopShifting();  // the first cooldown counts from here
}

void PhaseComponent::OnTick() {
    if (!Initialized()) return;
    if (phaseShifting) {
        // The same mark times the shift and the cooldown: Use() sets it at the start and again at
        // the end. An invulnerableDuration of 3 with a cooldown of 10 puts at least 13 seconds
        // between two starts.
        if (Now() > _lastUsed + Ability().invulnerableDuration) StopShifting();
        return;
    }
    if (!OnCooldown() && CanCast()) StartShifting();
}

void PhaseComponent::StartShifting() {
    if (engine::SceneObject* e = effect.get()) e->SetActive(true);
    if (engine::SpriteRenderer* h = head.get()) h->SetEnabled(false);
    phaseShifting = true;
    ITargetable* self = SelfTarget();
    if (self) self->SetTargetable(false);
    AbilitySystem* s = System();
    if (s) {
        s->Channeling(true);
        NoteCast(s, "PhaseShift");
    }
    Use();
    moving = true;
    if (engine::Collider* c = collider2D.get()) c->SetEnabled(true);
    // Lasts exactly as long as the shift that OnTick measures, so both run out together.
    if (self)
        self->UpdateEffect(std::make_shared<StatusEffect>(this, StatusEffectType::Invulnerable,
                                                          Ability().invulnerableDuration));
    // Both records hold for one shift: collider ids here, units in the other. Clearing them lets
    // the next shift hit the same enemies again.
    _cached.clear();
    _targetsHit.clear();
}

void PhaseComponent::StopShifting() {
    if (engine::SceneObject* e = effect.get()) e->SetActive(false);
    if (engine::SpriteRenderer* h = head.get()) h->SetEnabled(true);
    phaseShifting = false;
    if (ITargetable* self = SelfTarget()) self->SetTargetable(true);
    if (AbilitySystem* s = System()) s->Channeling(false);
    if (engine::Collider* c = collider2D.get()) c->SetEnabled(false);
    _target = nullptr;
    Use();  // the cooldown counts from the end of the shift
}

bool PhaseComponent::WasHit(const ITargetable* t) const {
    return std::any_of(_targetsHit.begin(), _targetsHit.end(),
                       [t](const TargetRef& r) { return r == t; });
}

void PhaseComponent::UpdateTarget() {
    _target = nullptr;
    AbilitySystem* s = System();
    std::vector<ITargetable*> candidates;
    if (s)
        for (const auto& [id, entry] : OpposingSide(*s))
            if (ITargetable* t = entry.target.get();
                t && !t->IsDestructible() && !WasHit(t) && t->IsValid())
                candidates.push_back(t);
    const engine::Vec3 at = transform().position();
    // The weakest first, then the nearest of them.
    std::stable_sort(candidates.begin(), candidates.end(), [at](ITargetable* a, ITargetable* b) {
        // Goes by maximum health, not what is left: a unit with 50 at distance 9 comes before one
        // with 80 at distance 1.
        if (a->MaxHealth() != b->MaxHealth()) return a->MaxHealth() < b->MaxHealth();
        return (a->Position() - at).SqrLength() < (b->Position() - at).SqrLength();
    });
    if (!candidates.empty()) _target = candidates.front();
    // With nobody left the steering rests, but OnPhysicsStep keeps searching on each step, so a
    // late arrival is still chased.
    moving = !candidates.empty();
}

engine::Vec3 PhaseComponent::AimPoint(ITargetable* t) const {
    // Subtracted so that the offset point of the unit, not its origin, meets the target. An offset
    // of 0.5 in y at a scale of 2 aims 1 below it.
    return t->Position() - positionOffset * transform().lossyScale().y;
}

void PhaseComponent::OnPhysicsStep() {
    if (!phaseShifting) return;
    ITargetable* t = _target.get();
    if (!t || !t->IsValid()) {
        UpdateTarget();
        t = _target.get();
    }
    if (!moving || !t) return;
    const engine::Vec3 aim = AimPoint(t);
    if (engine::Rigidbody* body = Body2D())
        body->velocity =
            Heading(transform().position(), aim) * (Speed() * engine::Time::fixedDelta());
    ITargetable* self = SelfTarget();
    const engine::Vec3 me = self ? self->Position() : transform().position();
    // Measured in x and y only. On arrival the steering pauses with the target kept, until a
    // contact releases it or it stops being valid and UpdateTarget sets moving again.
    if (engine::Vec2::Distance({aim.x, aim.y}, {me.x, me.y}) < proximity) {
        moving = false;
        if (AbilitySystem* s = System()) s->Channeling(false);
    }
}

void PhaseComponent::OnTriggerEnter(engine::Collider& other) {
    if (!phaseShifting) return;
    AbilitySystem* s = System();
    if (ITargetable* enemy = s ? OpposingUnit(*s, &other) : nullptr) {
        if (_target == enemy) _target = nullptr;  // a new one on the next step
        if (!_cached.count(other.id()) && enemy->IsValid()) {
            // Noted before the damage, so UpdateTarget does not steer back to this unit during the
            // shift.
            _targetsHit.emplace_back(enemy);
            s->DealDamage(enemy, Ability().passthroughDamagePercentage);
        }
    }
    // Recorded after the check above, or a first contact would already look like a repeat. A
    // collider that leaves and enters again deals nothing more.
    _cached.insert(other.id());
}

// --- running start ---

float RunningStartComponent::Progress() const {
    const float ramp = Ability().rampUpDuration;
    // With a ramp of 4 seconds, 1 second gives 0.25. A ramp of 0 or less counts as complete, which
    // avoids dividing by zero, and the floor of 0.01 keeps an instant collision from scaling its
    // damage to nothing.
    const float p = ramp > 0 ? (Now() - _startChannelTime) / ramp : 1.0f;
    return std::clamp(p, 0.01f, 1.0f);
}

float RunningStartComponent::Speed() const {
    return _startSpeed + (_maxSpeed - _startSpeed) * Progress();
}

void RunningStartComponent::StartChanneling() {
    ChannelUltAbilityComponent::StartChanneling();
    NoteCast(System(), "RunningStart");
    _startChannelTime = Now();
    if (engine::Animator* a = Animator()) a->SetFloat(AnimationSpeedFloat, 1);
    _startSpeed = Ability().startSpeed;
    // The percentage is a factor: a startSpeed of 2 and a factor of 3 end at 6, and at a progress
    // of 0.25 Speed() gives 3.
    _maxSpeed = Ability().startSpeed * Ability().rampUpEndSpeedPercentage;
}

void RunningStartComponent::StopChannel() {
    ChannelUltAbilityComponent::StopChannel();
    // Frozen here because Progress() follows the clock and would go on rising during the wait
    // before the blow.
    _hitProgress = Progress();
    StartRoutine(CollisionRoutine());
}

void RunningStartComponent::OnTick() {
    if (!Channeling() || _waitingForAnimationEvent) return;
    if (engine::Animator* a = Animator())
        a->SetFloat(AnimationSpeedFloat, 1 + (Ability().rampUpEndSpeedPercentage - 1) * Progress());
}

void RunningStartComponent::OnPhysicsStep() {
    // Keeps driving while the blow is pending, at half speed, so the unit slides into its strike.
    if (!Channeling() && !_waitingForAnimationEvent) return;
    engine::Rigidbody* body = Body2D();
    if (!body) return;
    float step = Speed() * engine::Time::fixedDelta();
    if (_waitingForAnimationEvent) step *= 0.5f;
    // Towards the other side: enemies charge down the field, minions up it. A push back towards
    // the unit's own side only slows it.
    AbilitySystem* s = System();
    // Tells the side by identity: a unit whose opponents are the minions' own lookup is an enemy.
    // Without a system it runs as a minion.
    const bool enemy = s && &OpposingSide(*s) == &misc::TargetLookup::Minions();
    // Only a backward push is carried over. For a minion with a step of 0.2, a velocity of -0.05
    // leaves 0.15, while last step's own 0.2 is dropped, so speed does not pile up.
    body->velocity = enemy ? engine::Vec2{0, -step + std::max(body->velocity.y, 0.0f)}
                           : engine::Vec2{0, step + std::min(body->velocity.y, 0.0f)};
}

void RunningStartComponent::OnTriggerEnter(engine::Collider& other) { Touched(other); }
// Staying counts as well, since an enemy already in contact when the charge begins raises no new
// enter.
void RunningStartComponent::OnTriggerStay(engine::Collider& other) { Touched(other); }

void RunningStartComponent::Touched(engine::Collider& other) {
    // While a blow is pending further contacts are ignored, or each would start another collision
    // routine.
    if (!Channeling() || _waitingForAnimationEvent) return;
    // The other side's units end the charge; allies it runs past do not.
    AbilitySystem* s = System();
    if (s && OpposingUnit(*s, &other)) StopChannel();
}

engine::Routine<> RunningStartComponent::OnHit(float /*animationDuration*/,
                                               float /*animationNormalizedTime*/,
                                               float /*animationSpeed*/) {
    // The channel's own animation hits do no damage; the blow belongs to CollisionRoutine.
    co_await engine::NextFrame();
}

engine::Routine<> RunningStartComponent::CollisionRoutine() {
    TriggerBySlot(AbilityTrigger::CleaveAttack);
    _waitingForAnimationEvent = true;
    co_await engine::Seconds(abilityEffectTiming);
    AbilitySystem* s = System();
    engine::Collider* area = aoe.get();
    if (s && area) {
        const engine::Vec3 centre = area->transform().position();
        for (ITargetable* t : s->AOETargets(*area, layermask)) {
            // The push comes first, as a killing hit may remove the unit; the handle is tested
            // again before the damage.
            const TargetRef handle(t);
            t->AddForce(Heading(centre, t->Position()) * Ability().force);
            // Scaled by how far the charge had built up: a damage of 2 at half the ramp passes on
            // 1.
            if (handle) s->DealDamage(t, Ability().damage * _hitProgress);
        }
    }
    _waitingForAnimationEvent = false;
}

}  // namespace dusk::battle
