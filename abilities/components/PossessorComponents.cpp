/*
 * Runs a unit that flies into a minion, rides along inside it and attacks from there. The
 * possession component is a three-state machine, and the other abilities ask its Active() before
 * they cast, so they hold their fire until a host is ridden. The auto attack also waits while fire
 * at will is running. A cast spawns projectiles that carry damage worked out at that moment, and
 * both kinds of projectile share one arc that follows the target for as long as homing holds. The
 * projectiles deal the damage themselves, and do nothing until Init has been called on them.
 */
#include "abilities/components/PossessorComponents.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "abilities/framework/AbilityCasts.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

namespace {

float Distance3(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Valid enemies of the colliders, in the order given, each once.
std::vector<ITargetable*> Enemies(const std::vector<engine::Collider*>& colliders) {
    std::vector<ITargetable*> out;
    for (engine::Collider* c : colliders) {
        ITargetable* t = misc::TargetLookup::Enemy(c);
        if (t && t->IsValid() && std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    }
    return out;
}

// Null for a unit without a rigid body. BodyPosition then falls back to the component's own
// transform, and Spawn puts the copy into the active scene.
template <class C>
engine::SceneObject* BodyObject(C& c) {
    if (engine::Rigidbody* b = c.Body2D()) return &b->object();
    return nullptr;
}

template <class C>
engine::Vec3 BodyPosition(C& c) {
    // The z is dropped, so shots and flights start at depth 0 whatever the body's own depth;
    // SetBodyPosition in turn leaves the body's z as it is.
    const engine::Vec3 at =
        BodyObject(c) ? BodyObject(c)->transform().position() : c.transform().position();
    return {at.x, at.y, 0};
}

// A copy of a projectile template attached to the unit (it goes when the unit goes).
template <class T, class C>
T* Spawn(C& c, const std::string& prefab) {
    // An empty template name gives null, and so does a copy that has no T, so callers test the
    // result before calling Init.
    if (prefab.empty()) return nullptr;
    engine::SceneObject* parent = BodyObject(c);
    engine::SceneObject& copy =
        parent ? engine::Prefabs::Instantiate(prefab, parent)
               : engine::Prefabs::Instantiate(prefab, *engine::Scenes::Active());
    return copy.GetComponent<T>();
}

template <class C>
bool InAttackClip(C& c) {
    // A unit without an animator counts as not attacking, so a missing animator does not block its
    // casts.
    engine::Animator* a = c.Animator();
    return a && a->GetCurrentStateInfo().IsTag("Attack");
}

}  // namespace

// ---- possession

void PossessorPossessComponent::OnStart() {
    _target = nullptr;
    if (engine::Animator* a = Animator()) _animatorTransform = &a->object();
    _activeState = State::LookingForTarget;  // no entry step
}

void PossessorPossessComponent::OnDestroy() { ListenForTrigger(false); }

void PossessorPossessComponent::ListenForTrigger(bool on) {
    // Repeated calls with the same value change nothing, so the handler is not added twice. The
    // flag changes only once a system is found; without one a later call can try again.
    if (on == listening_) return;
    AbilitySystem* s = System();
    if (!s) return;
    listening_ = on;
    if (on)
        s->AnimationEventReceived.Add(this, &PossessorPossessComponent::TriggerReceived);
    else
        s->AnimationEventReceived.Remove(this, &PossessorPossessComponent::TriggerReceived);
}

void PossessorPossessComponent::TriggerReceived(const AbilityAnimationEvent& /*e*/) {
    // The event's content is not looked at: the first ability animation event to arrive lets the
    // flight in UpdatePossessing begin, and the handler then takes itself off.
    _waitForTrigger = false;
    ListenForTrigger(false);
}

// Leaving steps run first, while _activeState still holds the old state; entering steps run after
// it has changed. A listener to PossedStateLeft therefore still finds the state Active, and one to
// PossedStateEntered finds it Active already.
void PossessorPossessComponent::SetState(State state) {
    if (_activeState == State::Active) {
        if (engine::Renderer* r = _body.get()) r->SetEnabled(true);
        PossedStateLeft.Raise();
    }
    // The cooldown is set when the flight ends, whether the host was reached or lost, but it is
    // counted down only while looking for a target. With a Cooldown of 5, a ride of 20 s still
    // leaves the full 5 s on the counter afterwards.
    if (_activeState == State::Possessing) _cooldown = Ability().Cooldown;
    if (_activeState != State::LookingForTarget && state == State::LookingForTarget) Ride(false);
    _activeState = state;
    if (state == State::Active) {
        if (engine::Renderer* r = _body.get()) r->SetEnabled(false);
        PossedStateEntered.Raise();
    }
    if (state == State::Possessing) EnteredPossessing();
}

// Riding, the possessor leaves the physics world and hides inside its host: its body would
// push against the host's and be hit in its place.
void PossessorPossessComponent::Ride(bool riding) {
    if (engine::Rigidbody* b = Body2D()) {
        b->simulated = !riding;
        // Cleared in both directions, so no speed from before the ride carries on once the body is
        // simulated again.
        b->velocity = {};
    }
    if (!riding) {
        // The host can be lost before the animation event came; the handler must not stay behind
        // and answer an event of some later animation.
        ListenForTrigger(false);
        // Off its host it stands upright again.
        if (engine::SceneObject* sprite = _animatorTransform.get())
            sprite->transform().SetRotation(0);
    }
}

void PossessorPossessComponent::OnTick() {
    const float dt = engine::Time::delta();
    switch (_activeState) {
        case State::LookingForTarget:
            UpdateLookingForTarget(dt);
            break;
        case State::Possessing:
            UpdatePossessing(dt);
            break;
        case State::Active:
            UpdatePossessed();
            break;
    }
}

void PossessorPossessComponent::UpdateLookingForTarget(float dt) {
    // The cooldown runs only in ticks where the cast is refused. Once it is allowed, the search
    // repeats each tick until a host turns up, at no cost.
    if (!CanCast()) {
        _cooldown -= dt;
        return;
    }
    const engine::Vec3 here = transform().position();
    ITargetable* nearest = nullptr;
    float best = 0;
    for (const auto& [id, entry] : misc::TargetLookup::Minions()) {
        ITargetable* t = entry.target.get();
        if (!t || !t->IsValid()) continue;
        const engine::Collider* c = t->Collider();
        // Units tagged as possessors are passed over, so one possessor does not ride another.
        if (!c || c->object().tag == "Possessor") continue;
        // The necromancer shares the minions' side but is no minion (it has no abilities).
        if (!c->object().GetComponentInChildren<AbilitySystem>()) continue;
        const float d = Distance3(t->Position(), here);
        // The strict comparison keeps the first of two minions at the same distance.
        if (!nearest || d < best) {
            nearest = t;
            best = d;
        }
    }
    if (!nearest) return;
    _target = nearest;
    NoteCast(System(), "Possess");
    SetState(State::Possessing);
}

void PossessorPossessComponent::EnteredPossessing() {
    ITargetable* host = _target.get();
    if (host) {
        // The host gets both stat effects as the possession starts, not when the flight arrives.
        host->UpdateStatEffect(DamagePercentEffect());
        host->UpdateStatEffect(AttackSpeedEffect());
    }
    // The flag and, further down, the handler are set up before TriggerBySlot starts the
    // animation, so that even an event sent at once is heard.
    _waitForTrigger = true;
    _startPosition = BodyPosition(*this);
    _elapsedTime = 0;
    // Distance over speed: 600 units at a speed of 1200 take 0.5 s. Without a host or a positive
    // speed the time is 0, which also keeps the division from running on zero.
    _time =
        host && _travelSpeed > 0 ? Distance3(_startPosition, host->Position()) / _travelSpeed : 0;
    Ride(true);
    ListenForTrigger(true);
    TriggerBySlot(AbilityTrigger::SmallAttack);
}

void PossessorPossessComponent::SetBodyPosition(engine::Vec3 at) {
    if (engine::SceneObject* body = BodyObject(*this))
        body->transform().SetPosition({at.x, at.y, body->transform().position().z});
}

void PossessorPossessComponent::UpdatePossessing(float dt) {
    ITargetable* host = _target.get();
    // Tested before the wait for the animation event, so a host lost during the wind-up ends the
    // possession too.
    if (!host || !host->IsValid()) {
        SetState(State::LookingForTarget);
        return;
    }
    // _elapsedTime stands still until the event arrives, so the wind-up takes nothing off the
    // flight time.
    if (_waitForTrigger) return;
    // The rest of the method still runs after the change to Active and sets the body once more for
    // this tick. Progress may pass 1 here, such as 0.51 s of 0.5 s giving 1.02, which is why the
    // curve's result is clamped.
    if (_elapsedTime >= _time) SetState(State::Active);
    const float progress = _time > 0 ? _elapsedTime / _time : 1.0f;
    const float p = std::clamp(_travelAnimationCurve.Evaluate(progress), 0.0f, 1.0f);
    // Measured anew each tick from the fixed start, so the path bends after a moving host. With
    // the start at 0, p at 0.5 and the host moved from 100 to 120, the body is set at 60.
    const engine::Vec3 way = host->Position() - _startPosition;
    if (engine::SceneObject* sprite = _animatorTransform.get()) {
        // The sprite turns to the flight direction within its first 0.15 s.
        const engine::Vec2 up = sprite->transform().up();
        const float len = std::hypot(way.x, way.y);
        // A host right at the start point gives no direction, and dividing by its length would
        // fail, so the sprite keeps its rotation.
        if (len > 1e-5f) {
            const engine::Vec2 goal{way.x / len, way.y / len};
            const float f = std::clamp(_elapsedTime / 0.15f, 0.0f, 1.0f);
            const engine::Vec2 turned{up.x + (goal.x - up.x) * f, up.y + (goal.y - up.y) * f};
            // Blending two opposite directions can cancel out to nothing, which has no angle.
            // Otherwise up (0, 1) gives 0 degrees and a flight to the right, (1, 0), gives -90.
            if (std::hypot(turned.x, turned.y) > 1e-5f)
                sprite->transform().SetRotation(std::atan2(-turned.x, turned.y) * 180.0f /
                                                std::numbers::pi_v<float>);
        }
    }
    SetBodyPosition(_startPosition + way * p);
    _elapsedTime += dt;
}

void PossessorPossessComponent::UpdatePossessed() {
    ITargetable* host = _target.get();
    // The ride goes by IsValidForDamage, while the flight went by IsValid. When it fails, SetState
    // brings the body back into the physics world and shows it again.
    if (!host || !host->IsValidForDamage()) {
        SetState(State::LookingForTarget);
        return;
    }
    SetBodyPosition(host->Position());
}

// ---- auto attack

int32_t PossessorAutoComponent::EnergyPerHit() const {
    return BattleSettingsConfiguration::InUse().EnergyPerHit;
}

float PossessorAutoComponent::AttackSpeed() {
    const StatusEffectsComponent* s = StatusEffects();
    return s ? s->StatModifier(StatType::AttackSpeed) : 1.0f;
}

bool PossessorAutoComponent::IsValid(ITargetable* t) const {
    if (!TargetRef::Alive(t) || !t->IsValid()) return false;
    // A target exactly at Range() is already out, and the distance is taken to its position, not
    // to the edge of its collider.
    return Distance3(t->Position(), transform().position()) < Range();
}

bool PossessorAutoComponent::CanCast() {
    const PossessorPossessComponent* possess = _possess.get();
    const PossessorFireAtWillComponent* ult = _ult.get();
    return AbilityComponent::CanCast() && possess && possess->Active() && !(ult && ult->Active()) &&
           _cooldown <= 0 && !InAttackClip(*this) && IsValid(_target.get());
}

// Tries the cheapest source first: the present target, then the units left from the last query,
// and a new physics query only when none of those is valid. The first unit of a new query is taken
// without the distance test, since a collider can touch the circle while its unit's position lies
// outside; CanCast tests it before a shot.
bool PossessorAutoComponent::TryGetTarget(TargetRef& target) {
    if (IsValid(target.get())) return true;
    for (const TargetRef& t : _inRangeTargets)
        if (IsValid(t.get())) {
            target = t;
            return true;
        }
    _inRangeTargets.clear();
    target = nullptr;
    const engine::Vec3 at = transform().position();
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({at.x, at.y}, Range(), _layerMask, hits);
    for (ITargetable* t : Enemies(hits)) _inRangeTargets.emplace_back(t);
    if (!_inRangeTargets.empty()) target = _inRangeTargets.front();
    return static_cast<bool>(target);
}

void PossessorAutoComponent::OnTick() {
    if (CanCast())
        Use();
    else if (!IsValid(_target.get()))
        TryGetTarget(_target);
    // Counted down in every tick, also below zero. Use assigns the cooldown afresh rather than
    // adding to it, so idle time does not build up into extra shots. A target found in this tick
    // is shot at in the next one at the earliest.
    _cooldown -= engine::Time::delta();
}

void PossessorAutoComponent::Use() {
    AbilitySystem* s = System();
    if (!s) return;
    _cooldown = Cooldown();
    // Energy is granted for the shot, not for the hit, so a bolt that loses its target on the way
    // has still earned it.
    generated_.Raise(this, EnergyPerHit());
    if (auto* shot = Spawn<PossessorProjectile>(*this, _projectileTemplate))
        shot->Init(_target.get(), BodyPosition(*this), Range(), Ability().TravelSpeed,
                   s->DamageInfo(Ability().DamageModifier));
}

// ---- fire at will

bool PossessorFireAtWillComponent::CanCast() {
    const PossessorPossessComponent* possess = _possess.get();
    return UltComponent::CanCast() && !_active && possess && possess->Active() && _cooldown <= 0 &&
           !InAttackClip(*this);
}

void PossessorFireAtWillComponent::OnTick() { _cooldown -= engine::Time::delta(); }

engine::Routine<> PossessorFireAtWillComponent::AbilityRoutine() {
    _active = true;
    NoteCast(System(), "FireAtWill");
    for (int i = 0; static_cast<float>(i) < Ability().Duration; ++i) {
        Volley();
        co_await engine::Seconds(1);
    }
    _cooldown = Ability().Cooldown;
    _active = false;
}

int PossessorFireAtWillComponent::Volley() {
    AbilitySystem* s = System();
    if (!s) return 0;
    const engine::Vec3 at = transform().position();
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({at.x, at.y}, Range(), layerMask, hits);
    const auto planar = [&](const engine::Collider* c) {
        const engine::Vec2 centre = c->bounds().center();
        return std::hypot(centre.x - at.x, centre.y - at.y);
    };
    // Nearest first, by the centre of the collider's bounds, so the limited shots go to the
    // closest enemies. The stable sort keeps the query's order among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [&](const engine::Collider* a, const engine::Collider* b) {
                         return planar(a) < planar(b);
                     });
    int fired = 0;
    std::vector<ITargetable*> aimed;
    for (engine::Collider* c : hits) {
        // Shots is an upper limit with one shot per enemy: with 3 shots and 2 enemies in range, 2
        // are fired and the third is not doubled up on either of them.
        if (fired >= Ability().Shots) break;
        ITargetable* enemy = misc::TargetLookup::Enemy(c);
        if (!enemy || !enemy->IsValid()) continue;
        // A unit with colliders on more than one layer is one enemy, shot once.
        if (std::find(aimed.begin(), aimed.end(), enemy) != aimed.end()) continue;
        aimed.push_back(enemy);
        if (auto* shot = Spawn<PossessorProjectile>(*this, _projectileTemplate))
            shot->Init(enemy, BodyPosition(*this), Range(), Ability().TravelSpeed,
                       s->DamageInfo(Ability().DamageModifier));
        ++fired;
    }
    return fired;
}

// ---- huge balls

void PossessorHugeBallsComponent::OnStart() {
    if (_startOnCooldown) _cooldown = Ability().Cooldown;
}

float PossessorHugeBallsComponent::Range() {
    // A record with no positive range borrows that of the system's energy generator; without a
    // generator the range is 0.
    if (Ability().Range > 0) return Ability().Range;
    AbilitySystem* s = System();
    const IEnergyGenerator* g = s ? s->Generator() : nullptr;
    return g ? g->Range() : 0.0f;
}

bool PossessorHugeBallsComponent::CanCast() {
    const PossessorPossessComponent* possess = _possess.get();
    AbilitySystem* s = System();
    return AbilityComponent::CanCast() && possess && possess->Active() && s && s->InRange() &&
           _cooldown <= 0;
}

void PossessorHugeBallsComponent::OnTick() {
    if (!CanCast()) {
        // The count goes on while something other than the cooldown forbids the cast, so a
        // possessor that waited long enough for a host can throw as soon as the other conditions
        // hold.
        _cooldown -= engine::Time::delta();
        return;
    }
    Cast();
}

void PossessorHugeBallsComponent::Cast() {
    // Both lists are emptied first, so that hits recorded for an earlier cast do not earn the new
    // balls their extra damage.
    _ballOneHits.clear();
    _ballTwoHits.clear();
    NoteCast(System(), "HugeBalls");
    Throw(_projectileTemplate, true);
    Throw(_secondProjectileTemplate, false);
    _cooldown = Ability().Cooldown;
}

void PossessorHugeBallsComponent::Throw(const std::string& prefab, bool first) {
    AbilitySystem* s = System();
    auto* ball = s ? Spawn<PossessorProjectileWithBounce>(*this, prefab) : nullptr;
    if (!ball) return;
    using Extra = PossessorProjectileWithBounce::ApplyExtraDamageHandler;
    // Each ball records its hits in its own list and looks for the extra damage in the other's. A
    // ball that strikes the same unit twice therefore does not boost itself.
    const Extra extra =
        first
            ? Extra([this](ITargetable* t, TakeDamageInfo& i) { return BallOneApplyExtra(t, i); })
            : Extra([this](ITargetable* t, TakeDamageInfo& i) { return BallTwoApplyExtra(t, i); });
    std::function<void(ITargetable*)> hit;
    if (first)
        hit = [this](ITargetable* t) { BallOneHit(t); };
    else
        hit = [this](ITargetable* t) { BallTwoHit(t); };
    // The balls are the unit's children: they never outlive this component's owner.
    ball->Init(BodyPosition(*this), Range(), Ability().TravelSpeed, Ability().Bounces, _layerMask,
               s->DamageInfo(Ability().DamageModifier), extra, hit);
}

bool PossessorHugeBallsComponent::Extra(const std::vector<TargetRef>& other, ITargetable* t,
                                        TakeDamageInfo& info) {
    const bool hitByOther =
        std::any_of(other.begin(), other.end(), [t](const TargetRef& r) { return r.get() == t; });
    AbilitySystem* s = System();
    if (!hitByOther || !s) return false;
    // The boosted damage takes the place of the normal damage and is not added to it: a
    // DamageModifier of 2 with an AdditionalDamageModifier of 1.5 makes one hit at 3.
    info = s->DamageInfo(Ability().DamageModifier * Ability().AdditionalDamageModifier);
    return true;
}

bool PossessorHugeBallsComponent::BallOneApplyExtra(ITargetable* t, TakeDamageInfo& info) {
    return Extra(_ballTwoHits, t, info);
}

bool PossessorHugeBallsComponent::BallTwoApplyExtra(ITargetable* t, TakeDamageInfo& info) {
    return Extra(_ballOneHits, t, info);
}

// ---- the arc both fly

engine::Vec3 PossessorArc::Fly(ITargetable* target, bool& homing, engine::Vec3& targetPosition,
                               engine::Vec3 origin, float elapsed, float time, float dist,
                               float lower) const {
    // Homing lasts while the target stays valid and has moved less than 1 unit since the previous
    // tick. Once it is lost it stays lost for this flight, which goes on to the last remembered
    // position; the projectiles then deal no damage there.
    if (homing && target && target->IsValid() && Distance3(target->Position(), targetPosition) < 1)
        targetPosition = target->Position();
    else
        homing = false;
    // Both callers come here only while elapsed is below time, so time is above zero and the
    // division holds.
    const float p = _speedCurve.Evaluate(elapsed / time);
    // The height shrinks or grows with the distance as a power: a HeightOffsetDistanceModifier of
    // 0.5 over a distance of 2 leaves a quarter of the height. The last factor of the scale,
    // lower, is 1 for the bolt and falls from bounce to bounce for the ball.
    const float h = HeightOffsetCurve.Evaluate(p) * HeightOffsetScale * lower *
                    std::pow(HeightOffsetDistanceModifier, dist);
    return origin + (targetPosition - origin) * std::clamp(p, 0.0f, 1.0f) + engine::Vec3{0, h, 0};
}

// ---- homing bolt

void PossessorProjectile::Init(ITargetable* target, engine::Vec3 origin, float range, float speed,
                               const TakeDamageInfo& damageInfo) {
    _target = target;
    _damageInfo = damageInfo;
    _range = range;
    _origin = origin;
    // Without a target the bolt has its own origin as its goal, and _homing starts out false, so
    // it deals no damage.
    _targetPosition = target ? target->Position() : origin;
    transform().SetPosition(origin);
    elapsedTime = 0;
    dist = Distance3(origin, _targetPosition);
    _homing = target != nullptr;
    time = FlightTime(speed, dist);
    // Set last: OnTick and OnDestroy do nothing before it, so a copy removed before Init hurts
    // nobody.
    initialized_ = true;
}

void PossessorProjectile::OnTick() {
    if (!initialized_ || landed_) return;
    // Landing only places the bolt and asks for its destruction; the hit itself follows in
    // OnDestroy. landed_ keeps further ticks from asking again.
    if (elapsedTime >= time) {
        transform().SetPosition(_targetPosition);
        landed_ = true;
        engine::Engine::Destroy(object());
        return;
    }
    transform().SetPosition(
        Fly(_target.get(), _homing, _targetPosition, _origin, elapsedTime, time, dist, 1));
    elapsedTime += engine::Time::delta();
}

void PossessorProjectile::OnDestroy() {
    ITargetable* t = _target.get();
    if (!initialized_ || !_homing || !t || !t->IsValid()) return;
    TakeDamageInfo hit = _damageInfo;
    t->TakeDamage(hit);
    OnHit.Raise();
}

// ---- bouncing ball

void PossessorProjectileWithBounce::Init(engine::Vec3 origin, float range, float speed,
                                         int32_t maxBounce, uint32_t layerMask,
                                         const TakeDamageInfo& damageInfo,
                                         ApplyExtraDamageHandler applyExtraDamage,
                                         std::function<void(ITargetable*)> targetHit) {
    _range = range;
    _origin = origin;
    _damageInfo = damageInfo;
    _speed = speed;
    _layerMask = layerMask;
    _maxBounce = maxBounce;
    ApplyExtraDamage = std::move(applyExtraDamage);
    TargetHit = std::move(targetHit);
    _bounce = 0;
    // With both times at 0 the first tick finds no flight under way and goes straight on to look
    // for a target.
    time = 0;
    elapsedTime = 0;
    transform().SetPosition(origin);
    initialized_ = true;
}

void PossessorProjectileWithBounce::OnTick() {
    if (!initialized_ || finished_) return;
    // A flight is under way while time exceeds elapsedTime. _bounce is already 1 on the first
    // flight, so with a HeightOffsetBounceFalloff of 0.4 and 4 bounces the factor is 0.9 on the
    // first flight and 0.6 on the last.
    if (time > elapsedTime) {
        // Later bounces arc lower.
        const float lower = _maxBounce > 0
                                ? 1 - HeightOffsetBounceFalloff * static_cast<float>(_bounce) /
                                          static_cast<float>(_maxBounce)
                                : 1.0f;
        transform().SetPosition(
            Fly(_target.get(), _homing, _targetPosition, _origin, elapsedTime, time, dist, lower));
        elapsedTime += engine::Time::delta();
        return;
    }
    // _maxBounce counts flights, the first one included. With 3, the first two hits are dealt in
    // Arrive and the third in OnDestroy, after the ball was destroyed here.
    if (_bounce < _maxBounce) {
        Arrive();
        FindTarget();
    } else {
        finished_ = true;
        engine::Engine::Destroy(object());
    }
}

void PossessorProjectileWithBounce::Arrive() {
    ITargetable* t = _target.get();
    if (_bounce == 0 && !t) return;  // the first flight has not started yet
    if (_homing && t && t->IsValid()) {
        // The hit is recorded before the extra damage is asked for. That does not affect the
        // answer for this ball, which depends on the other ball's list.
        if (TargetHit) TargetHit(t);
        TakeDamageInfo extra;
        const bool boosted = ApplyExtraDamage && ApplyExtraDamage(t, extra);
        // TakeDamage works on a copy, so _damageInfo stays unchanged for the bounces to come.
        TakeDamageInfo hit = boosted ? extra : _damageInfo;
        t->TakeDamage(hit);
        OnHit.Raise();
    }
    // The next flight starts where this one was aimed, also when the target got away and nothing
    // was hit.
    _origin = _targetPosition;
}

void PossessorProjectileWithBounce::FindTarget() {
    // The search circle narrows with the flights already made: with a range of 1000, a
    // RangeBounceFalloff of 0.5 and 4 bounces it is 1000 for the first search and 750 after two
    // flights. The unit just hit is not excluded and may be drawn again.
    const float shrink = _maxBounce > 0 ? 1 - RangeBounceFalloff * static_cast<float>(_bounce) /
                                                  static_cast<float>(_maxBounce)
                                        : 1.0f;
    const engine::Vec3 at = transform().position();
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({at.x, at.y}, _range * shrink, _layerMask, hits);
    // The battle's seeded draw, so a seeded battle bounces the same way every time.
    for (size_t i = hits.size(); i > 1; --i)
        std::swap(hits[i - 1],
                  hits[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    for (engine::Collider* c : hits) {
        ITargetable* t = misc::TargetLookup::Enemy(c);
        if (!t || !t->IsValid()) continue;
        _target = t;
        _targetPosition = t->Position();
        elapsedTime = 0;
        ++_bounce;
        // Measured from _origin, which Arrive has just moved, so Arrive has to run before
        // FindTarget.
        dist = Distance3(_origin, _targetPosition);
        _homing = true;
        time = FlightTime(_speed, dist);
        return;
    }
    finished_ = true;
    engine::Engine::Destroy(object());
}

void PossessorProjectileWithBounce::OnDestroy() {
    ITargetable* t = _target.get();
    // Deals the last flight's damage. A ball that lost its target has _homing false and ends
    // without a hit.
    if (!initialized_ || !_homing || !t || !t->IsValid()) return;
    TakeDamageInfo hit = _damageInfo;
    t->TakeDamage(hit);
}

}  // namespace dusk::battle
