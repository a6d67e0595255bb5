/*
 * Holds on to one target for as long as it stays valid and searches for another when it does not.
 * OnTick does this on the unit's own frames, Target() on demand, and both go through UpdateTarget.
 * A search tries the candidates of the last physics query before paying for a new one. Nothing is
 * searched until Setup has run.
 */
#include "battle/components/BetterTargeting.h"

#include "battle/components/TargetableComponent.h"
#include "core/util/Extensions.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

BetterTargeting::BetterTargeting() {
    // 32 is a multiple of the refresh period, so eight units created in a row refresh on eight
    // different frames. Offset 3 refreshes on frames 5, 13 and 21; offset 11 shares them.
    _offset = (*_sharedOffsetIndex + 1) % 32;
    ++*_sharedOffsetIndex;
}

void BetterTargeting::OnCreate() {
    if (!rangeCollider) rangeCollider = object().GetComponent<engine::CircleCollider>();
    if (!_selfTarget) _selfTarget = object().GetComponentInParent<TargetableComponent>();
}

bool BetterTargeting::IsValid(ITargetable* target) const {
    if (!target || !target->IsValid()) return false;
    TargetableComponent* self = _selfTarget.get();
    if (self) {
        const float ty = target->Position().y, own = self->Position().y;
        // Targets behind the unit are refused. With own y at 10, a unit that looks for Enemies
        // refuses y 9 and accepts 10 or 12; for the other sides it is reversed.
        if (lookUpType == LookUpType::Enemies ? ty < own : ty > own) return false;
    }
    const engine::CircleCollider* reach = rangeCollider.get();
    const engine::Collider* body = target->Collider();
    // A distance of 0 or less means the shapes touch or overlap.
    if (!reach || !body || engine::Physics::Distance(*reach, *body) > 0) return false;
    return !_isValid || _isValid(target);
}

void BetterTargeting::OnTick() {
    if (!_initialized) return;
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % kRefreshPeriod == 0)
        UpdateTarget();
}

ITargetable* BetterTargeting::Target() {
    UpdateTarget();
    return cached_.get();
}

void BetterTargeting::UpdateTarget() {
    if (!_initialized) return;
    if (IsValid(cached_.get())) return;
    for (const TargetRef& t : _inRangeTargets)
        if (IsValid(t.get())) {
            cached_ = t;
            return;
        }
    _inRangeTargets.clear();
    const engine::CircleCollider* reach = rangeCollider.get();
    if (!reach) return;
    ++queries_;
    engine::Physics::OverlapCollider(*reach, {layerMask, true}, _colliders);
    // The old target stays cached here, so ask HasValidTarget before using CachedTarget.
    if (_colliders.empty()) return;
    for (engine::Collider* c : _colliders) {
        ITargetable* t = misc::TargetLookup::Find(*_targetLookup, c);
        if (t && t->IsValid()) _inRangeTargets.emplace_back(t);
    }
    cached_ = _inRangeTargets.empty() ? TargetRef() : _inRangeTargets.front();
}

void BetterTargeting::Setup(float range, Predicate isValid, std::optional<uint32_t> layer,
                            std::optional<LookUpType> type) {
    SetRange(range);
    _isValid = std::move(isValid);
    if (layer) layerMask = *layer;
    if (type) lookUpType = *type;
    if (engine::CircleCollider* reach = rangeCollider.get()) reach->isTrigger = true;
    // Has to follow the assignment of lookUpType, which picks the table.
    _targetLookup = &misc::TargetLookup::Side(lookUpType);
    _initialized = true;
}

void BetterTargeting::SetRange(float range) {
    if (engine::CircleCollider* reach = rangeCollider.get()) Extensions::SetRadius(*reach, range);
}

}  // namespace dusk::battle
