/*
 * Runs the soul catcher's economy: an enemy death reaches the distributor, which picks one essence
 * eater, and that eater plays a flight routine and stores the soul as a stack when it lands. Each
 * stack change is raised as an event, from which the auto attack, the body growth and the parting
 * blast keep their own copy of the count. The beam instead asks the eater directly and brackets
 * its spending with StartUsingEssence and StopUsingEssence, during which no new soul is accepted.
 * Components hold each other through refs that can go null, so they are read again after every
 * wait.
 */
#include "abilities/components/SoulCatcherComponents.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>

#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace dusk::battle {

namespace {

// Degrees in one radian, about 57.3: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Distance in the x/y plane; z is left out, so draw depth does not lengthen a flight or skew a
// direction.
float PlanarLength(engine::Vec3 v) { return std::hypot(v.x, v.y); }

// The enemies whose colliders are among the hits, each once, in the order first hit.
void AddEnemies(const std::vector<engine::Collider*>& colliders, std::vector<ITargetable*>& out) {
    // The list is added to, not cleared, so a caller can pass the same one for several queries and
    // still get each enemy once.
    for (engine::Collider* c : colliders) {
        ITargetable* t = misc::TargetLookup::Enemy(c);
        if (t && t->IsValid() && std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    }
}

// The turn order shared by all essence eaters. The refs do not own the eaters, and a destroyed one
// stays in the list as null until a DeList or Reset removes it.
struct Distribution {
    std::vector<engine::Ref<SoulCatcherEssenceEaterComponent>> subscribers;
    // Position in the eligible list of the next death, not in subscribers; it may be one past the
    // end until OnEnemyDied wraps it.
    int32_t index = 0;
    bool listening = false;
};

engine::ProcessValue<Distribution>& State() {
    static engine::ProcessValue<Distribution> state;
    return state;
}

// Stateless functions set once by the battle's registration, so kept across process resets
// (the event they subscribe to drops its handlers at a reset, and so does `listening`).
SoulCatcherEssenceDistributor::DeathSource& Source() {
    static SoulCatcherEssenceDistributor::DeathSource source;
    return source;
}

// Keeps the subscription single: a call that would not change the state does nothing, so subscribe
// and unsubscribe alternate. An empty function is skipped, but the flag still changes.
void Listen(Distribution& d, bool on) {
    if (d.listening == on) return;
    d.listening = on;
    auto& fn = on ? Source().subscribe : Source().unsubscribe;
    if (fn) fn();
}

}  // namespace

// ---- distributor

void SoulCatcherEssenceDistributor::SetDeathSource(DeathSource source) {
    // Must come before the first eater enlists: Listen calls subscribe at the change to listening,
    // and a source set after that is not subscribed until listening has gone off and on again.
    Source() = std::move(source);
}

void SoulCatcherEssenceDistributor::Reset() {
    Distribution& d = *State();
    // Unsubscribes through Listen, so the flag and the event stay in step and the next Enlist
    // subscribes afresh.
    Listen(d, false);
    d.subscribers.clear();
    d.index = 0;
}

void SoulCatcherEssenceDistributor::Enlist(SoulCatcherEssenceEaterComponent* eater) {
    Distribution& d = *State();
    d.subscribers.emplace_back(eater);
    // The first eater in the list turns the death event on; later ones share that subscription.
    // Duplicates are not checked here, the eater's enlisted_ flag prevents them.
    if (d.subscribers.size() == 1) Listen(d, true);
}

void SoulCatcherEssenceDistributor::DeList(SoulCatcherEssenceEaterComponent* eater) {
    Distribution& d = *State();
    // A destroyed eater reads as null: it goes with this one.
    std::erase_if(d.subscribers, [eater](const auto& e) { return !e || e.get() == eater; });
    if (d.subscribers.empty()) Listen(d, false);
}

// Round robin over the eaters that can take a soul now. With A, B, C eligible and index 1, B gets
// the soul and index becomes 2; if B is then full, the list is A, C, and 2 % 2 = 0 picks A.
void SoulCatcherEssenceDistributor::OnEnemyDied(engine::Vec3 deathPosition) {
    Distribution& d = *State();
    std::vector<SoulCatcherEssenceEaterComponent*> eligible;
    for (const auto& e : d.subscribers)
        if (SoulCatcherEssenceEaterComponent* eater = e.get(); eater && eater->CanReceiveEssence())
            eligible.push_back(eater);
    // With nobody able to take it the soul is dropped and the turn does not move. This also keeps
    // the modulo below from dividing by zero.
    if (eligible.empty()) return;
    d.index %= static_cast<int32_t>(eligible.size());
    SoulCatcherEssenceEaterComponent* chosen = eligible[static_cast<size_t>(d.index)];
    ++d.index;
    chosen->ConsumeEssence(deathPosition);
}

// May count destroyed eaters that have not been swept out yet.
size_t SoulCatcherEssenceDistributor::Subscribers() { return State()->subscribers.size(); }
bool SoulCatcherEssenceDistributor::Listening() { return State()->listening; }

// ---- essence eater

engine::AnimationCurve SoulCatcherEssenceEaterComponent::ArcCurve() {
    // Height over flight progress: 0 at the start, 1 at the middle where the slope is flat, 0
    // again at the end. Flight multiplies it by the arc height.
    return engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
}

// One lock for all eaters, held while AddStacksChanged makes its first call to the new handler.
// The mutex is not recursive, so a handler must not add another handler from within that call.
std::mutex& SoulCatcherEssenceEaterComponent::StacksLock() {
    static std::mutex lock;
    return lock;
}

void SoulCatcherEssenceEaterComponent::SetStacks(int32_t value) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    _stacks = std::clamp(value, 0, std::max(0, MaxStacks()));
    _stacksChanged.Raise(_stacks);
}

// Grows exponentially with distance, and the -1 cancels the power at distance 0. With the
// defaults, 0 away takes 0.6 s and 10 away takes 0.6 + 2.59 - 1, about 2.19 s.
float SoulCatcherEssenceEaterComponent::FlightTime(float distance) const {
    return _animationTime + std::pow(_speedDistanceFalloff, distance) - 1;
}

void SoulCatcherEssenceEaterComponent::OnStart() {
    _activeSouls.clear();
    // Cleared before SetStacks raises the event, so a handler that asks for Stacks() also sees 0.
    _incommingStacks = 0;
    SetStacks(0);
    // A repeated start must not enlist twice, or this eater would get two turns per round.
    if (!enlisted_) {
        SoulCatcherEssenceDistributor::Enlist(this);
        enlisted_ = true;
    }
}

void SoulCatcherEssenceEaterComponent::OnDestroy() {
    // Leaves the turn order first, so no further death is sent here while the flying souls are
    // cleaned up.
    if (enlisted_) SoulCatcherEssenceDistributor::DeList(this);
    enlisted_ = false;
    for (const auto& soul : _activeSouls)
        if (engine::SceneObject* s = soul.get()) engine::Engine::Destroy(*s);
    _activeSouls.clear();
}

void SoulCatcherEssenceEaterComponent::ConsumeEssence(engine::Vec3 deathPosition) {
    // Maxed counts souls in flight too: with a maximum of 10, 9 stored and 1 flying refuses
    // another, so landings do not overshoot.
    if (Maxed() || _usingEssence) return;
    // Reserved before the flight starts, so the next death already sees this soul in Stacks().
    ++_incommingStacks;
    engine::Log::Info("Consume Essence {0}", _stacks);
    NoteCast(System(), "EssenceEater");
    StartRoutine(Flight(deathPosition));
}

// Moves one soul from the death position to the eater, one step per frame, then turns its
// reservation into a stored stack. Without an effect object the same time passes and the soul
// still counts.
engine::Routine<> SoulCatcherEssenceEaterComponent::Flight(engine::Vec3 from) {
    engine::Ref<engine::SceneObject> soul;
    engine::Vec3 baseScale{1, 1, 1};
    if (!_effectTemplate.empty()) {
        try {
            engine::SceneObject& s = misc::SpawnEffect(_effectTemplate, transform(), false);
            s.transform().SetPosition(from);
            baseScale = s.transform().localScale();
            soul = &s;
            _activeSouls.emplace_back(soul);
        } catch (const std::exception& e) {
            // A broken template costs the look, not the soul.
            engine::Log::Error("soul effect {}: {}", _effectTemplate, e.what());
        }
    }
    // Remembers whether an object ever existed: a null ref later means "destroyed on the way" for
    // a visible soul, but is normal for an invisible one.
    const bool visible = static_cast<bool>(soul);
    const float d = PlanarLength(transform().position() - from);
    // Fixed at the start from the initial distance; the eater may move and the soul still arrives
    // on time. A total of 0 or less skips the loop, so elapsed / total does not divide by zero.
    const float total = FlightTime(d);
    const float arc = HeightOffsetScale * std::pow(HeightOffsetDistanceModifier, d);
    float angle = soul ? soul->transform().rotation() : 0.0f;
    float elapsed = 0;
    while (elapsed < total) {
        if (visible && !soul.get()) break;
        const float p = _speedCurve.Evaluate(elapsed / total);
        // Read each frame so that the soul homes in on a moving eater.
        const engine::Vec3 to = transform().position();
        if (engine::SceneObject* s = soul.get()) {
            engine::Vec3 at = engine::Lerp(from, to, p);
            at.y += HeightOffsetCurve.Evaluate(p) * arc;
            s->transform().SetPosition(at);
            // Its up axis turns to point back the way it came.
            const engine::Vec3 up = (to - from) * -1.0f;
            // Rotating by this angle turns the up axis (0, 1) onto `up`. A soul flying towards +x
            // has up = (-1, 0), which gives atan2(1, 0) = 90 degrees.
            const float goal = std::atan2(-up.x, up.y) * kDegrees;
            // The shortest way round, within -180..180: from 170 to -170 the raw difference is
            // -340, and the remainder makes it +20.
            const float turn = std::remainder(goal - angle, 360.0f);
            angle += turn * std::clamp(p, 0.0f, 1.0f);
            s->transform().SetRotation(angle);
            s->transform().SetLocalScale(baseScale * _scaleCurve.Evaluate(p));
        }
        elapsed += engine::Time::delta();
        co_await engine::NextFrame();
    }
    // Given back on every way out of the loop and before the stack is stored, so the soul is not
    // counted twice while handlers run.
    --_incommingStacks;
    if (visible) {
        std::erase_if(_activeSouls, [&](const auto& s) { return !s || s == soul; });
        // Destroyed on the way: the soul is lost.
        engine::SceneObject* s = soul.get();
        if (!s) {
            // The stored count is unchanged, but the total has dropped by the lost soul, so
            // listeners are told.
            _stacksChanged.Raise(Stacks());
            co_return;
        }
        engine::Engine::Destroy(*s);
    }
    SetStacks(_stacks + 1);
}

// Fixes the amount that UseEssence takes shares of and blocks new souls. Souls already flying are
// included in it and can still land meanwhile.
void SoulCatcherEssenceEaterComponent::StartUsingEssence() {
    _usingEssence = true;
    _restSouls = 0;
    _soulsBeingUsed = Stacks();
}

void SoulCatcherEssenceEaterComponent::StopUsingEssence() {
    _usingEssence = false;
    _restSouls = 0;
}

// Spends whole souls and saves the fractions until they add up to one. With 5 souls and a share of
// 0.25, n is 1.25: three calls spend 1 each, and the fourth brings the rest to 1.0 and spends 2,
// making 5. SetStacks stops at 0 if the snapshot was larger than what is stored.
void SoulCatcherEssenceEaterComponent::UseEssence(float percentageOfMax) {
    const float n = static_cast<float>(_soulsBeingUsed) * percentageOfMax;
    const float whole = std::floor(n);
    _restSouls += n - whole;
    SetStacks(_stacks - static_cast<int32_t>(whole));
    if (_restSouls >= 1) {
        SetStacks(_stacks - 1);
        _restSouls -= std::floor(_restSouls);
    }
}

// ---- auto attack

void SoulCatcherAutoComponent::OnStart() {
    AutoAttackComponentBase::OnStart();
    if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get()) {
        // Adding the handler calls it at once, so _stacks is right before the first attack even if
        // the eater already holds souls.
        e->AddStacksChanged(this, &SoulCatcherAutoComponent::OnEssenceChanged);
        listening_ = true;
    }
}

void SoulCatcherAutoComponent::OnDestroy() {
    AutoAttackComponentBase::OnDestroy();
    // The eater may have been destroyed first; its ref is then null and there is nothing to
    // remove.
    if (listening_)
        if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get())
            e->RemoveStacksChanged(this, &SoulCatcherAutoComponent::OnEssenceChanged);
}

// ---- glut

void SoulCatcherGlutComponent::OnStart() {
    // Read before subscribing, because the subscription calls OnEssenceChanged at once and that
    // can start Grow, which needs the ungrown scale.
    if (engine::SceneObject* g = _growTarget.get()) _defaultScale = g->transform().localScale();
    if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get()) {
        e->AddStacksChanged(this, &SoulCatcherGlutComponent::OnEssenceChanged);
        listening_ = true;
    }
}

void SoulCatcherGlutComponent::OnDestroy() {
    if (listening_)
        if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get())
            e->RemoveStacksChanged(this, &SoulCatcherGlutComponent::OnEssenceChanged);
}

void SoulCatcherGlutComponent::OnEssenceChanged(int32_t stacks) {
    // The event is also raised when the count has not changed; without this test each such raise
    // would restart the growth.
    if (stacks == _stacks) return;
    // The health bonus is updated before the heal, and _stacks is written after it because the
    // heal needs the difference. Going from 2 to 4 stacks with 200 health and 0.05 per stack heals
    // 200 * 2 * 0.05 = 20; losing stacks heals nothing.
    UpdateEffect(stacks);
    if (stacks > _stacks)
        if (ITargetable* self = SelfTarget(); self && self->IsValid())
            self->Heal(
                self,
                self->Health() * std::max(1, stacks - _stacks) * Ability().MaxLifeIncreasePerStack,
                false, HealingType::Flat);
    _stacks = stacks;
    // Two growth routines would both write the scale. The new one starts from the present scale,
    // so an interrupted growth continues without a jump.
    StopRoutine(growing_);
    growing_ = StartRoutine(Grow());
}

// Carries the bonus for the whole count, not for the change: 4 stacks at 0.05 give 0.2.
void SoulCatcherGlutComponent::UpdateEffect(int32_t stacks) {
    if (StatusEffectsComponent* s = StatusEffects())
        s->UpdateStatEffect(std::make_shared<StatEffect>(
            this, StatType::HealthPercent, Ability().MaxLifeIncreasePerStack * stacks, 0));
}

engine::Routine<> SoulCatcherGlutComponent::Grow() {
    engine::SceneObject* target = _growTarget.get();
    if (!target) co_return;
    const engine::Vec3 start = target->transform().localScale();
    // Based on the scale from the start, not the current one, so growth does not compound and the
    // body shrinks back as stacks are spent.
    const engine::Vec3 goal = _defaultScale * (1 + Ability().SizeIncreasePerStack * _stacks);
    for (float t = 0; t < _growTime; t += engine::Time::delta()) {
        // The target can be destroyed between frames, so its ref is resolved again before each
        // write.
        if (!(target = _growTarget.get())) co_return;
        target->transform().SetLocalScale(start +
                                          (goal - start) * std::clamp(t / _growTime, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

// ---- deathly departure

void SoulCatcherDeathlyDepartureComponent::OnStart() {
    if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get()) {
        e->AddStacksChanged(this, &SoulCatcherDeathlyDepartureComponent::OnStacksChanged);
        listening_ = true;
    }
    // This scale doubles as the blast radius, which Blast reads from lossyScale: a scale of 1 and
    // an area of 3 give radius 3 when no parent is scaled.
    transform().SetLocalScale(transform().localScale() * Ability().AreaOfEffect);
}

void SoulCatcherDeathlyDepartureComponent::OnDestroy() {
    if (listening_)
        if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get())
            e->RemoveStacksChanged(this, &SoulCatcherDeathlyDepartureComponent::OnStacksChanged);
    // The removal itself sets off the blast. It uses the last count received, so it works even if
    // the eater has gone already.
    Blast();
}

void SoulCatcherDeathlyDepartureComponent::Blast() {
    // Raised before the early return, so listeners hear of the removal even without an ability
    // system.
    _destroyed.Raise();
    AbilitySystem* s = System();
    if (!s) return;
    const engine::Vec3 at = transform().position();
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({at.x, at.y}, transform().lossyScale().x, _layerMask, hits);
    std::vector<ITargetable*> enemies;
    AddEnemies(hits, enemies);
    if (!enemies.empty()) NoteCast(s, "DeathlyDeparture");
    // Checked again at each hit, since damage to one enemy may have made a later one invalid.
    for (ITargetable* t : enemies)
        if (t->IsValid()) s->DealDamage(t, BlastDamage());
}

// ---- netherworld unleashed

float SoulCatcherNetherworldUnleashedComponent::WorldScale() const {
    return transform().lossyScale().x;
}

void SoulCatcherNetherworldUnleashedComponent::SetWidths() {
    // Computed from the stored base each time, not from the line's current width, so repeated
    // calls do not multiply the scale in again.
    const float w = _widthMultiplierBase * WorldScale();
    for (const auto& r : _lineRenderer)
        if (engine::LineRenderer* line = r.get()) {
            line->startWidth = w;
            line->endWidth = w;
        }
}

void SoulCatcherNetherworldUnleashedComponent::ShowBeam(bool shown) {
    for (const auto& r : _lineRenderer)
        if (engine::LineRenderer* line = r.get()) line->SetEnabled(shown);
    if (engine::SceneObject* e = _startEffect.get()) e->SetActive(shown);
}

void SoulCatcherNetherworldUnleashedComponent::OnStart() {
    // Must run before SetWidths overwrites startWidth. With several lines, the last live one sets
    // the base for them all.
    for (const auto& r : _lineRenderer)
        if (engine::LineRenderer* line = r.get()) _widthMultiplierBase = line->startWidth;
    SetWidths();
    ShowBeam(false);
    _layerMask = engine::PhysicsLayers::GetMask({"enemy"});
}

// Runs on below zero, which CanCast accepts as ready.
void SoulCatcherNetherworldUnleashedComponent::OnTick() { _cooldown -= engine::Time::delta(); }

bool SoulCatcherNetherworldUnleashedComponent::CanCast() {
    return !_beaming && UltComponent::CanCast() && _cooldown <= 0;
}

// Runs one cast from start to end: claim range and essence, then each frame aim, draw and perhaps
// deal a tick, then undo every claim. The clean-up sits after the loop, so running out of time and
// being inhibited both pass through it.
engine::Routine<> SoulCatcherNetherworldUnleashedComponent::AbilityRoutine() {
    SoulCatcherAutoComponent* attack = _attackComponent.get();
    SoulCatcherEssenceEaterComponent* eater = _essenceComponent.get();
    _beaming = true;
    NoteCast(System(), "NetherworldUnleashed");
    if (attack) attack->OverrideRange(Ability().Range);
    TriggerBySlot(AbilityTrigger::Dash);
    if (eater) eater->StartUsingEssence();
    ShowBeam(true);
    TargetRef target;
    // Straight up unless a target gives a better direction.
    _beamTargetDirection = {0, 1, 0};
    if (attack && attack->HasValidTarget()) {
        target = attack->CachedTarget();
        const engine::Vec3 to = target->Position() - transform().position();
        const float length = PlanarLength(to);
        // A target practically on top of the caster has no direction; zero is used instead of
        // dividing by a tiny length.
        _beamTargetDirection = length < 0.00001f ? engine::Vec3{} : to * (1.0f / length);
    }
    _beamLerpedTargetDirection = _beamTargetDirection;
    // Counted once, so damage per tick stays the same while the ticks spend the stacks. At least
    // 1, so a beam without souls still does damage.
    const int32_t totalStacks = std::max(1, eater ? eater->Stacks() : 0);
    const int32_t ticks = std::max(1, Ability().DamageTicks);  // no tick length of 1/0
    const float interval = Ability().Duration / static_cast<float>(ticks);
    float elapsed = 0;
    int32_t done = 0;
    for (;;) {
        const StatusEffectsComponent* effects = StatusEffects();
        // Time is tested before it advances, so the frame that reaches the full duration still
        // gets to its tick check below.
        if (!(elapsed < Ability().Duration) || (effects && effects->AttackInhibit())) break;
        if (ITargetable* t = target.get(); t && t->IsValid()) {
            const engine::Vec3 to = t->Position() - transform().position();
            const float length = PlanarLength(to);
            _beamTargetDirection = length < 0.00001f ? engine::Vec3{} : to * (1.0f / length);
        } else {
            engine::Log::Info("Try get new target");
            // A new target steers the beam from the next frame; until then the last direction
            // holds.
            target = (attack = _attackComponent.get()) ? attack->Target() : nullptr;
        }
        LerpBeam();
        SetWidths();
        elapsed += engine::Time::delta();
        // Tick k is due at k intervals (not a running sum, which can drift past the end and
        // lose the last tick); the end of the beam is always the last tick's time.
        const float due = done + 1 == ticks ? Ability().Duration : interval * (done + 1);
        if (done < ticks && due <= elapsed) {
            DamageTick(totalStacks);
            ++done;
        }
        co_await engine::NextFrame();
    }
    TriggerBySlot(AbilityTrigger::StopDash);
    ShowBeam(false);
    if (auto* face = dynamic_cast<IFacingOverride*>(_lookAtTarget.get())) face->ClearOverride();
    // Refs are resolved again here because these components may have been destroyed during the
    // beam. Without this call a living eater would go on refusing souls.
    if ((eater = _essenceComponent.get())) eater->StopUsingEssence();
    // Set at the end, so the cooldown counts from when the beam stops, not from the cast.
    _cooldown = Ability().Cooldown;
    if ((attack = _attackComponent.get())) attack->ResetRange();
    _beaming = false;
}

// Swings the aim by a sine wave and lets the drawn direction trail behind it. With the default
// amplitude the swing is 15 degrees to each side, turned into radians for the rotation below.
void SoulCatcherNetherworldUnleashedComponent::LerpBeam() {
    const float angle = _waveOffsetAmplitude *
                        std::sin(static_cast<float>(engine::Time::time()) * _waveOffsetFrequency) /
                        kDegrees;
    const float c = std::cos(angle), s = std::sin(angle);
    const engine::Vec3 d = _beamTargetDirection;
    const engine::Vec3 wanted{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    // Closes a fixed share of the gap per call: at 0.2 a gap of 1 shrinks to 0.8, then 0.64. A
    // drag of 0 freezes the direction and 1 follows at once.
    _beamLerpedTargetDirection =
        _beamLerpedTargetDirection +
        (wanted - _beamLerpedTargetDirection) * std::clamp(_angleDrag, 0.0f, 1.0f);
    const engine::Vec3 at = transform().position();
    const engine::Vec3 start = at + _beamLerpedTargetDirection * (WorldScale() * _originOffset);
    const engine::Vec3 end = at + _beamLerpedTargetDirection * Ability().Range;
    for (const auto& r : _lineRenderer)
        if (engine::LineRenderer* line = r.get()) {
            line->SetPositionCount(2);
            line->SetPosition(0, start);
            line->SetPosition(1, end);
        }
    // The cast gives null both for a missing object and for one that is no IFacingOverride, so
    // such units just keep their own facing.
    if (auto* face = dynamic_cast<IFacingOverride*>(_lookAtTarget.get()))
        face->SetOverride({end.x, end.y});
}

void SoulCatcherNetherworldUnleashedComponent::RayHits(engine::Vec3 offset,
                                                       std::vector<ITargetable*>& found) {
    const engine::Vec3 from = transform().position() + offset;
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll({from.x, from.y},
                                {_beamLerpedTargetDirection.x, _beamLerpedTargetDirection.y},
                                Ability().Range, _layerMask, hits);
    std::vector<engine::Collider*> colliders;
    colliders.reserve(hits.size());
    for (const engine::RaycastHit& h : hits) colliders.push_back(h.collider);
    // Both rays of a tick add to the same list, so an enemy crossed by both is damaged once.
    AddEnemies(colliders, found);
}

void SoulCatcherNetherworldUnleashedComponent::DamageTick(int32_t totalStacks) {
    const int32_t ticks = std::max(1, Ability().DamageTicks);
    // Each tick spends an equal share, so all ticks together use the souls held at the start.
    if (SoulCatcherEssenceEaterComponent* e = _essenceComponent.get())
        e->UseEssence(1.0f / static_cast<float>(ticks));
    const float side = _beamWidth * WorldScale();
    // The aim turned by 90 degrees: aiming up (0, 1) gives (-side, 0). One ray runs on each side,
    // so they are two `side` apart, 0.6 for a beam width of 0.15 at scale 2.
    const engine::Vec3 offset{-_beamTargetDirection.y * side, _beamTargetDirection.x * side, 0};
    std::vector<ITargetable*> found;
    RayHits(offset, found);
    RayHits(offset * -1.0f, found);
    AbilitySystem* s = System();
    if (!s) return;
    // The stack bonus is spread over the ticks: 0.5 per stack with 8 stacks and 4 ticks is 1 per
    // tick, 4 over a full beam.
    const float p = Ability().DamageModifierPerStack * static_cast<float>(totalStacks) /
                    static_cast<float>(ticks);
    for (ITargetable* t : found)
        if (t->IsValid()) s->DealDamage(t, p);
}

}  // namespace dusk::battle
