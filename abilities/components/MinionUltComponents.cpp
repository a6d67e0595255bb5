/*
 * Plays out five ultimates in three ways. The slashes and the spinny dash each run as one
 * coroutine from start to finish, the pushing strike is over in a single call, and the slams and
 * the spin are channels that prepare their state in StartChanneling and do their damage in OnHit.
 * Coroutines sleep between steps, so what they need after a wait is held in a Ref or TargetRef, or
 * fetched again. Where a circle takes its radius from the record, that happens both on the
 * template and at initialization.
 */
#include "abilities/components/MinionUltComponents.h"

#include <algorithm>
#include <optional>

#include "abilities/components/AbilityEffects.h"
#include "abilities/components/ProjectileSpawnPositionComponent.h"
#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/IProjectile.h"
#include "core/units/PositionProvider.h"
#include "core/util/Extensions.h"
#include "core/util/ShuffleList.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace dusk::battle {

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

// A record radius of 0 or less keeps the template's circle rather than shrinking it to nothing.
void ApplyRadius(engine::CircleCollider* c, float radius) {
    if (c && radius > 0) Extensions::SetRadius(*c, radius);
}

// Normalized in 3D before z is dropped, so a height difference shortens the result: an offset of
// (3, 0, 4) gives (0.6, 0). Points that nearly coincide give zero, which avoids dividing by a
// vanishing length.
engine::Vec2 PlanarDirection(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    if (d.Length() <= 1e-5f) return {};
    const engine::Vec3 n = d.Normalized();
    return {n.x, n.y};
}

// Waits until the animator is in `state`, then until it has left it. An animator without the
// trigger that leads there is not waited on: the routine would never end.
engine::Routine<> PassState(engine::Ref<engine::Animator> animator, std::string_view trigger,
                            std::string state) {
    // The trigger is a view and is read only here, before the first wait; the state name is an
    // owned string because the lambda needs it over many frames.
    if (!animator || !animator->HasParameter(trigger)) co_return;
    auto in = [animator, state] {
        return !animator || animator->GetCurrentStateInfo().IsName(state);
    };
    co_await engine::Until(in);
    co_await engine::While(in);
}

}  // namespace

// --- sanguine slash ---

void SanguineSlashComponent::OnEnable() {
    UltComponent::OnEnable();
    if (engine::SceneObject* e = animatedEffect.get()) e->SetActive(false);
}

void SanguineSlashComponent::ValidateTemplate() {
    UltComponent::ValidateTemplate();
    if (ability) ApplyRadius(rangeCollider.get(), ability->record.range);
}

void SanguineSlashComponent::OnInitialized() {
    UltComponent::OnInitialized();
    ApplyRadius(rangeCollider.get(), Ability().range);
}

bool SanguineSlashComponent::IsValid(ITargetable* t) {
    if (!t || !t->IsValid()) return false;
    const engine::Vec3 d = t->Position() - transform().position();
    // Compares squares to spare the root, and strictly: with a range of 5, a target offset by (3,
    // 4, 0) gives 25 < 25 and is out.
    return d.SqrLength() < Range() * Range();
}

ITargetable* SanguineSlashComponent::GetTarget() {
    std::vector<TargetRef> candidates;
    // While one unit of the last search is still valid no new search is made. If three were found
    // and one dies, the next slashes choose between the other two, and a newcomer waits until both
    // are dead or out of range. The list also carries over from one cast to the next.
    const bool keep = std::any_of(_inRangeTargets.begin(), _inRangeTargets.end(),
                                  [this](const TargetRef& t) { return IsValid(t.get()); });
    if (keep) {
        candidates = _inRangeTargets;
    } else if (AbilitySystem* s = System(); s && rangeCollider) {
        for (ITargetable* t : s->AOETargets(*rangeCollider, layerMask)) candidates.emplace_back(t);
    }
    // The list is rebuilt from the copy, which drops the units that have died or left the range.
    _inRangeTargets.clear();
    for (const TargetRef& t : candidates)
        if (IsValid(t.get())) _inRangeTargets.push_back(t);
    if (_inRangeTargets.empty()) return nullptr;
    // Reshuffled for each slash, so the same unit can be struck several times in a row.
    ShuffleList::Shuffle(_inRangeTargets);
    return _inRangeTargets.front().get();
}

void SanguineSlashComponent::Show(bool visible) {
    if (engine::SpriteRenderer* r = shadow.get()) r->SetEnabled(visible);
    if (engine::Animator* a = Animator()) a->SetEnabled(visible);
    // The body leaves the physics simulation along with the picture, so the vanished unit neither
    // moves nor collides.
    if (engine::Rigidbody* b = Body2D()) b->simulated = visible;
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetEnabled(visible);
}

engine::Routine<> SanguineSlashComponent::AbilityRoutine() {
    AbilitySystem* s = System();
    if (!s) co_return;
    // The raw pointer serves until the first wait; after that the system may be gone, so later
    // steps test this reference.
    const engine::Ref<AbilitySystem> system(s);
    NoteCast(s, "SanguineSlash");
    if (ITargetable* self = SelfTarget()) self->SetTargetable(false);
    s->Channeling(true);
    Show(false);
    hits.clear();
    if (engine::SceneObject* e = animatedEffect.get()) e->SetActive(true);
    const SanguineSlash& r = Ability();
    for (int32_t i = 0; i < r.slashes; ++i) {
        ITargetable* target = GetTarget();
        // Leaves by break, not co_return: the steps after the loop make the unit visible and
        // targetable again and end the channelling.
        if (!target) break;
        // Scaled by its size only: the container's scale, not the unit's.
        engine::SceneObject* container = misc::PositionProvider::ParticlesContainer();
        SpawnScaledEffect(effectTemplate, target->Position() + effectOffset,
                          container ? container->transform() : transform(), effectSize);
        // Comes after the effect is spawned, since a killing hit may take away the target whose
        // position the effect needs.
        if (system) system->DealDamage(target, r.damagePercentagePerHit);
        co_await engine::Seconds(delayBetweenSlashes);
    }
    co_await engine::Seconds(endDelay);
    Show(true);
    if (engine::SceneObject* e = animatedEffect.get()) e->SetActive(false);
    if (system) system->Channeling(false);
    if (ITargetable* self = SelfTarget()) self->SetTargetable(true);
}

// --- spinny death ---

bool SpinnyDeathComponent::OnCooldown() const {
    // Counted from the start of the channel, not its end: a cooldown of 10 with a duration of 3
    // leaves 7 seconds after the last volley.
    return Now() < _startChannelTime + Ability().cooldown;
}

bool SpinnyDeathComponent::CanCast() {
    // The flag covers the wind-up, when the start time is still that of the previous channel and
    // the cooldown alone would let a second cast through.
    return !_active && !OnCooldown() && UltComponent::CanCast();
}

void SpinnyDeathComponent::ValidateTemplate() {
    UltComponent::ValidateTemplate();
    if (ability) ApplyRadius(areaOfEffect.get(), ability->record.range);
}

void SpinnyDeathComponent::OnInitialized() {
    // The radius has to be in place before the base call, or a cast made inside it would search
    // the template's circle.
    ApplyRadius(areaOfEffect.get(), Ability().range);
    UltComponent::OnInitialized();  // last: a charge already full casts at once
}

engine::Routine<> SpinnyDeathComponent::AbilityRoutine() {
    _active = true;
    struct Finally {
        SpinnyDeathComponent* c;
        ~Finally() {
            c->_active = false;
            engine::Log::Info("[SpinnyDeathComponent] Finished");
        }
    };
    // Also a routine stopped on the way (the unit died or was disabled) clears the flag.
    const Finally done{this};
    NoteCast(System(), "SpinnyDeath");
    TriggerBySlot(AbilityTrigger::Dash);
    engine::Log::Info("[SpinnyDeathComponent] Start");
    const engine::Ref<engine::Animator> animator(Animator());
    co_await PassState(animator, "startDash", "Start Of Dash");
    // Taken after the opening dash has played, so the wind-up does not eat into the duration.
    _startChannelTime = Now();
    engine::Log::Info("[SpinnyDeathComponent] Channel");
    // hitRate is a wait in seconds, not shots per second. A duration of 2 with a hitRate of 0.5
    // fires at about 0, 0.5, 1 and 1.5 seconds: four volleys, the first at once.
    while (Now() < _startChannelTime + Ability().duration) {
        Fire();
        co_await engine::Seconds(Ability().hitRate);
    }
    if (engine::Animator* a = animator.get()) a->SetTrigger(StopDashTrigger);
    engine::Log::Info("[SpinnyDeathComponent] Stop");
    co_await PassState(animator, "stopDash", "End Of Dash");
}

void SpinnyDeathComponent::Fire() {
    engine::Log::Info("[SpinnyDeathComponent] Tick");
    AbilitySystem* s = System();
    engine::CircleCollider* area = areaOfEffect.get();
    if (!s || !area || projectile.empty()) return;
    ProjectileSpawnPositionComponent* spawn = _spawnPositionComponent.get();
    for (ITargetable* t : s->AOETargets(*area, layerMask)) {
        engine::SceneObject& copy = misc::SpawnEffect(projectile, transform(), true);
        // Without a spawn component the copy stays where SpawnEffect put it.
        if (spawn) copy.transform().SetPosition(spawn->SpawnPosition());
        copy.transform().SetLocalRotation(transform().rotation());
        // The shot is given the place where the unit stands now, not the unit itself. A prefab
        // without IProjectile is spawned but gets no target or damage.
        if (auto* shot = copy.GetComponent<IProjectile>())
            shot->Setup(t->Position(), s->DamageInfo(Ability().dmgPerHit), 1000);
    }
}

// --- this is death ---

void ThisIsDeathComponent::OnStart() {
    UltTriggerComponent::OnStart();
    if (engine::Collider* c = collider2D.get()) c->SetEnabled(false);
}

void ThisIsDeathComponent::AbilityEffect() {
    // Runs before the checks below, so the charge is spent even when there is no area to strike
    // with.
    UltTriggerComponent::AbilityEffect();  // spends the charge
    AbilitySystem* s = System();
    engine::Collider* area = collider2D.get();
    if (!s || !area) return;
    NoteCast(s, "ThisIsDeath");
    // The collider is on just for this search and off again after the pushes; an early exit in
    // between would leave it on.
    area->SetEnabled(true);
    for (ITargetable* t : s->AOETargets(*area, layerMask))
        if (t->IsValid()) t->AddForce(force * Ability().force);
    area->SetEnabled(false);
}

// --- slam jam ---

void SlamJamComponent::ValidateTemplate() {
    ChannelUltAbilityComponent::ValidateTemplate();
    if (ability) ApplyRadius(areaOfEffect.get(), ability->record.radius);
}

void SlamJamComponent::OnInitialized() {
    ApplyRadius(areaOfEffect.get(), Ability().radius);
    ChannelUltAbilityComponent::OnInitialized();
}

void SlamJamComponent::StartChanneling() {
    // Set before the base starts the channel, so the first OnHit already counts as slam 1.
    currentJump = 1;
    if (engine::Animator* a = Animator()) a->SetFloat(AnimationSpeedFloat, AnimationSpeed());
    ChannelUltAbilityComponent::StartChanneling();
    NoteCast(System(), "SlamJam");
}

engine::Routine<> SlamJamComponent::OnHit(float /*animationDuration*/,
                                          float /*animationNormalizedTime*/,
                                          float /*animationSpeed*/) {
    const SlamJam& r = Ability();
    // With jumps at 3, calls 1 to 3 slam and the fourth ends the channel, so it closes one
    // animation hit after the last slam. A fraction rounds down: 2.5 gives two slams.
    if (r.jumps < static_cast<float>(currentJump)) {
        StopChannel();
        co_return;
    }
    engine::Animator* a = Animator();
    const float speed = a ? a->GetCurrentStateInfo().speedMultiplier : 1.0f;
    // The delay is meant for normal speed and shrinks with the animation: 0.4 at a multiplier of 2
    // waits 0.2 seconds. A multiplier of 0 or less counts as 1, which avoids dividing by zero.
    co_await engine::Seconds(abilityEffectTiming / (speed > 0 ? speed : 1.0f));
    SpawnScaledEffect(effectTemplate, transform().position(), transform(), effectSize);
    AbilitySystem* s = System();
    engine::CircleCollider* area = areaOfEffect.get();
    if (s && area) {
        for (ITargetable* t : s->AOETargets(*area, layerMask)) {
            // The damage may kill the unit, so the slow goes through the handle and reaches
            // survivors only.
            const TargetRef handle(t);
            TakeDamageInfo info = s->DamageInfo(r.damagePercentage);  // its own critical roll
            t->TakeDamage(info);
            // One origin for every slam: each replaces the last slow with a stronger one.
            if (ITargetable* alive = handle.get()) alive->UpdateStatEffect(r.Effect(currentJump));
        }
    }
    // Counts slams, not hits: one that finds nobody uses up a jump too.
    ++currentJump;
}

// --- spin to win ---

float SpinToWinComponent::Speed() const {
    // The modifier is a fraction added to 1: at 0.25 a movementSpeed of 4 becomes 5.
    return Ability().movementSpeed *
           static_cast<float>(1 + BoosterMinionSpeedController::SpeedModifier());
}

void SpinToWinComponent::StartChanneling() {
    ChannelUltAbilityComponent::StartChanneling();
    NoteCast(System(), "SpinToWin");
    // A loop left from an earlier start is stopped first, or the unit would hurt itself twice per
    // second.
    StopRoutine(selfDamage_);
    selfDamage_ = StartRoutine(SelfDamage());
    startChannelTime = Now();
}

void SpinToWinComponent::StopChannel() {
    ChannelUltAbilityComponent::StopChannel();
    StopRoutine(selfDamage_);
    selfDamage_ = {};
    _target = nullptr;
    // OnPhysicsStep stops writing the velocity once the channel is over, so the last push has to
    // be cancelled here.
    if (engine::Rigidbody* b = Body2D()) b->velocity = {};
}

void SpinToWinComponent::OnTick() {
    if (!Channeling()) return;
    if (Now() > startChannelTime + Ability().duration) StopChannel();
    // Time counts towards leaving a target only within half a second of a landed hit, so the way
    // to it is free. A hit on any unit in the area counts, not just on the target.
    if (Now() - lastHit < 0.5f) sameTarget += engine::Time::delta();
    ITargetable* t = _target.get();
    if (t && t->IsValid() && sameTarget <= Ability().stayOnTarget) return;
    UpdateTarget();
}

void SpinToWinComponent::UpdateTarget() {
    sameTarget = 0;
    _target = nullptr;
    AbilitySystem* s = System();
    if (!s) return;
    const engine::Vec3 at = transform().position();
    std::vector<ITargetable*> list;
    for (const auto& [id, entry] : OpposingSide(*s))
        if (ITargetable* unit = entry.target.get()) list.push_back(unit);
    // This count decides the choice below: one unit among four buildings is picked wherever they
    // stand, five units without buildings give the third nearest, and two give the farther one.
    const auto n = std::count_if(list.begin(), list.end(),
                                 [](ITargetable* u) { return !u->IsDestructible(); });
    // Units before buildings, each group nearest first.
    std::stable_sort(list.begin(), list.end(), [at](ITargetable* a, ITargetable* b) {
        if (a->IsDestructible() != b->IsDestructible()) return !a->IsDestructible();
        return (a->Position() - at).SqrLength() < (b->Position() - at).SqrLength();
    });
    if (list.empty()) return;
    // With several, not the nearest: the spin is meant to cut through the lines.
    if (n == 1 || list.size() == 1)
        _target = list[0];
    else
        _target = list[list.size() >= 3 ? 2 : 1];
}

void SpinToWinComponent::OnPhysicsStep() {
    if (!Channeling()) return;
    ITargetable* t = _target.get();
    engine::Rigidbody* b = Body2D();
    if (!t || !t->IsValid() || !b) return;
    const engine::Vec2 dir = PlanarDirection(transform().position(), t->Position());
    b->velocity = dir * (Speed() * engine::Time::fixedDelta());
}

engine::Routine<> SpinToWinComponent::OnHit(float /*animationDuration*/,
                                            float /*animationNormalizedTime*/,
                                            float /*animationSpeed*/) {
    co_await engine::Seconds(abilityEffectTiming);
    AbilitySystem* s = System();
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) co_return;
    // One roll serves the whole swing, so either every unit hit takes a critical or none does.
    // damagePercentage is a plain factor here: 40 at 1.5 deals 60.
    const DamageData roll = s->Damage();
    for (ITargetable* t : s->AOETargets(*area, layerMask)) {
        TakeDamageInfo info(nullptr, roll.Amount * Ability().damagePercentage, 0, true, true);
        info.isCritical = roll.Critical;
        t->TakeDamage(info);
        // OnTick reads this to tell contact from travel.
        lastHit = Now();
    }
}

engine::Routine<> SpinToWinComponent::SelfDamage() {
    ITargetable* self = SelfTarget();
    if (!self) co_return;
    const TargetRef unit(self);
    // Fixed when the channel starts, and unlike the factor in OnHit this one is in percent: 500
    // maximum health at 4 costs 20 per second, the first 20 at once.
    const double d = self->MaxHealth() * Ability().selfDamagePerSecond / 100.0;
    // The unit's own damage can kill it, so the handle is tested before each round.
    while (unit && unit->IsValid()) {
        TakeDamageInfo info(nullptr, d, 0, true, true);
        unit->TakeDamage(info);
        co_await engine::Seconds(1);
    }
}

}  // namespace dusk::battle
