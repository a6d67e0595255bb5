/*
 * Cancels a unit's death by moving it back along its recent path and restoring earlier health.
 * Initialization starts Record, which samples health and position, and registers InterruptDeath
 * with the unit's health. A death off cooldown then starts Rewind, which stops the recording,
 * walks the samples backwards, restores the oldest health and begins a new recording.
 */
#include "battle/components/TimeWalkComponent.h"

#include <vector>

#include "abilities/components/AbilityEffects.h"
#include "abilities/framework/AbilityCasts.h"
#include "battle/components/TargetableComponent.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Curves.h"

namespace dusk::battle {

void TimeWalkComponent::OnInitialized() {
    AbilityWithCooldownComponent::OnInitialized();
    // The death hook belongs to the concrete health class, so another kind of target gets no
    // rewind.
    auto* health = dynamic_cast<TargetableComponent*>(SelfTarget());
    if (!health) return;
    // Without a cooldown the unit would rewind every death and never die.
    if (!(Cooldown() > 0)) {
        // Returning here leaves the death hook unregistered and nothing recorded.
        engine::Log::Error("[TimeWalkComponent] cooldown {} refused: it must be above 0",
                           Cooldown());
        return;
    }
    // Ready from the start: a unit that dies early in the battle still walks back.
    _lastUsed = static_cast<float>(engine::Time::time()) - Cooldown();
    recording_ = StartRoutine(Record());
    // The health may outlive this component: the hook asks through a handle.
    health->InteruptDeath(
        [self = engine::Ref<TimeWalkComponent>(this)] { return self && self->InterruptDeath(); });
}

engine::Routine<> TimeWalkComponent::Record() {
    // Two samples are kept for each second: 3 seconds keep 6, with the oldest at the front.
    const size_t kept = static_cast<size_t>(Ability().seconds * 2);
    while (object().activeInTree()) {
        ITargetable* self = SelfTarget();
        engine::Rigidbody* body = Body2D();
        if (self) {
            const engine::Vec3 at = transform().position();
            history.emplace_back(self->Health(),
                                 body ? body->position() : engine::Vec2{at.x, at.y});
            while (history.size() > kept) history.pop_front();
        }
        co_await engine::Seconds(kRecordInterval);
    }
}

bool TimeWalkComponent::InterruptDeath() {
    // A second lethal hit while running back does not start another rewind.
    if (rewinding_) return true;
    // Answering false lets the death go on.
    if (OnCooldown()) return false;
    // Set before the routine starts, so another death during the rewind is answered by the check
    // above.
    rewinding_ = true;
    NoteCast(System(), "TimeWalk");
    StartRoutine(Rewind());
    return true;
}

void TimeWalkComponent::Effect(const std::string& prefab) {
    if (ITargetable* self = SelfTarget())
        SpawnScaledEffect(prefab, self->Position(), transform(), effectSize);
}

engine::Routine<> TimeWalkComponent::Rewind() {
    StopRoutine(recording_);
    if (ITargetable* self = SelfTarget()) self->SetTargetable(false);
    if (!start.empty()) {
        Effect(start);
        co_await engine::Seconds(effectDelay);
    }
    if (engine::SpriteRenderer* h = head.get()) h->SetEnabled(false);
    if (engine::SceneObject* t = trail.get()) t->SetActive(true);
    std::vector<engine::Vec3> path;
    // Newest first, so the path leads from the place of death back to the oldest sample.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        path.push_back({it->Position.x, it->Position.y, 0});
    float t = 0;
    // With fewer than two samples there is no path to walk. At 0.5 of 2 seconds the body is a
    // quarter along; a duration of 0 skips the loop and its division.
    while (t < duration && path.size() > 1) {
        const engine::Vec3 p = engine::PointOnPath(path, t / duration);
        if (engine::Rigidbody* body = Body2D()) body->transform().SetPosition({p.x, p.y, 0});
        co_await engine::NextFrame();
        t += engine::Time::delta();
    }
    if (!end.empty()) {
        Effect(end);
        co_await engine::Seconds(effectDelay);
    }
    if (engine::SpriteRenderer* h = head.get()) h->SetEnabled(true);
    if (engine::SceneObject* tr = trail.get()) tr->SetActive(false);
    Use();
    // Straight onto the health: no heal event.
    if (auto* health = dynamic_cast<TargetableComponent*>(SelfTarget()); health && !history.empty())
        health->health = history.front().Health;
    // Cleared only after the oldest health was read, so the next rewind cannot reach back past
    // this one.
    history.clear();
    rewinding_ = false;
    recording_ = StartRoutine(Record());
}

}  // namespace dusk::battle
