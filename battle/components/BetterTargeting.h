/*
 * Declares a target provider that caches a target and the candidates around it. CachedTarget and
 * HasValidTarget read the cache without searching, while Target() may replace its content first.
 * Setup supplies the range, the filter and the side, and has to come before any search.
 */
#pragma once
// A unit's one cached target, re-checked on a staggered schedule and replaced from the opposing
// units overlapping its reach circle.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/components/TargetProvider.h"
#include "core/units/ITargetable.h"
#include "core/units/TargetLookup.h"
#include "core/units/TargetRef.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class CircleCollider;
class Collider;
}  // namespace dusk::engine

namespace dusk::battle {

class TargetableComponent;

class BetterTargeting : public TargetProvider {
  public:
    // In frames; a unit's offset decides which frame of the eight is its own.
    static constexpr int kRefreshPeriod = 8;

    engine::Ref<TargetableComponent> _selfTarget;
    engine::Ref<engine::CircleCollider> rangeCollider;
    // Picks both the table of units to search and the direction of the y check in IsValid.
    LookUpType lookUpType = LookUpType::Enemies;
    uint32_t layerMask = 0xFFFFFFFFu;

    BetterTargeting();

    ITargetable* CachedTarget() const override { return cached_.get(); }
    bool IsValid(ITargetable* target) const override;
    bool HasValidTarget() const override { return IsValid(cached_.get()); }
    // Taken without a check; the next refresh keeps it if IsValid accepts it and replaces it
    // otherwise, when another is found.
    void OverrideTarget(ITargetable* target) override { cached_ = target; }
    ITargetable* Target() override;
    void Setup(float range, Predicate isValid, std::optional<uint32_t> layer,
               std::optional<LookUpType> type) override;
    void SetRange(float range) override;
    int Offset() const { return _offset; }
    // How many physics queries the refreshes made (tests count them).
    int QueryCount() const { return queries_; }

    void OnCreate() override;
    void OnTick() override;

  private:
    void UpdateTarget();

    std::vector<engine::Collider*> _colliders;
    // Outlives the refresh that filled it, to serve as the first choice of the next.
    std::vector<TargetRef> _inRangeTargets;
    bool _initialized = false;
    Predicate _isValid;
    int _offset = 0;
    const misc::TargetLookup::Map* _targetLookup = nullptr;
    TargetRef cached_;
    int queries_ = 0;
    // Shared by all instances, which is what spreads their offsets.
    static inline engine::ProcessValue<int> _sharedOffsetIndex;
};
DUSK_COMPONENT(BetterTargeting, (), (_selfTarget, rangeCollider, lookUpType, layerMask))

}  // namespace dusk::battle
