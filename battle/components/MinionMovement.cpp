/*
 * Picks a target, tracks whether it is close, and sets the body's velocity. OnTick refreshes the
 * target at intervals, OnLateTick updates the close flag, and Move steers by both, walking
 * straight up when either fails.
 */
#include "battle/components/MinionMovement.h"

#include "battle/flow/BattleManager.h"
#include "battle/units/BattleNecromancerController.h"
#include "core/units/TargetLookup.h"
#include "core/util/Extensions.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

MinionMovement::MinionMovement() {
    // Consecutive minions get consecutive offsets, so their searches fall on different frames:
    // offset 1 searches on frames 29, 59 and so on.
    _offset = (*_sharedOffsetIndex + 1) % 30;
    ++*_sharedOffsetIndex;
}

bool MinionMovement::IsValid(ITargetable* t) const {
    engine::Vec3 at, own;
    return IsValid(t, at, own);
}

// A target level with or above the minion counts; one it has passed does not. `at` and `own` are
// left unwritten when the target itself is null or invalid.
bool MinionMovement::IsValid(ITargetable* t, engine::Vec3& at, engine::Vec3& own) const {
    if (!t || !t->IsValid()) return false;
    at = t->Position();
    own = transform().position();
    return at.y >= own.y;
}

// Tries the cheapest source first: the current target, then candidates already taken, then the
// rest of the last walk. Only when all fail is a new walk started.
bool MinionMovement::TryGetTarget() {
    if (IsValid(_target.get())) return true;
    for (const TargetRef& t : inRangeTargets)
        if (IsValid(t.get())) {
            _target = t;
            return true;
        }
    while (const misc::TargetGrid::Item* item = _rest.Next()) {
        // Stored before the test, so a candidate that fails now can be tried again by a later
        // call.
        inRangeTargets.push_back(item->target);
        if (IsValid(item->target.get())) {
            _target = item->target;
            return true;
        }
    }
    // Every enemy unit that is valid now, nearest first; buildings are never walked at.
    inRangeTargets.clear();
    _rest = misc::TargetGrid::Walk(misc::TargetLookup::Grid(LookUpType::Enemies),
                                   transform().position());
    // Cleared so that a walk without a valid enemy ends with no target and returns false.
    _target = nullptr;
    while (const misc::TargetGrid::Item* item = _rest.Next()) {
        ITargetable* t = item->target.get();
        if (!t || !t->IsValid()) continue;  // died since the grid was built
        inRangeTargets.push_back(item->target);
        _target = item->target;
        break;
    }
    return _target.get() != nullptr;
}

void MinionMovement::OnTick() {
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % 30 == 0) TryGetTarget();
}

void MinionMovement::OnLateTick() {
    // Both positions are read once: every minion asks this every frame.
    engine::Vec3 at, own;
    if (!IsValid(_target.get(), at, own)) {
        _closeToTarget = false;
        return;
    }
    // The flag stays set if the target moves out of range again; only an invalid target clears it.
    if ((at - own).SqrLength() <= _distance * _distance) _closeToTarget = true;
}

float MinionMovement::Speed() const {
    return _movementSpeedStatModifier *
           static_cast<float>(speed * _speedModifier *
                              (1 + BoosterMinionSpeedController::SpeedModifier()));
}

void MinionMovement::Move() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const engine::Vec3 here = body->transform().position();
    if (BattleNecromancerController* necro = BattleNecromancerController::Instance()) {
        const engine::Vec2 n = necro->Position();
        const float dx = n.x - here.x, dy = n.y - here.y;
        const BattleSettings& s = BattleManager::Settings();
        // The squared distance is divided by the setting as it stands, so a setting of 25 reaches
        // full effect at 5 units. With a rolloff value of 0.5, a squared distance of 12.5 gives t
        // = 0.5 and a modifier of 0.75.
        const float t = Extensions::Clamp((dx * dx + dy * dy) / s.SpeedRolloffDistance, 0.0f, 1.0f);
        _speedModifier = 1 + (s.SpeedRolloffValue - 1) * t;
    }
    engine::Vec2 direction{0, 1};
    engine::Vec3 p, own;
    if (IsValid(_target.get(), p, own) && _closeToTarget)
        direction = engine::Vec2{p.x - here.x, p.y - here.y}.Normalized();
    body->velocity = direction * (Speed() * engine::Time::fixedDelta());
}

}  // namespace dusk::battle
