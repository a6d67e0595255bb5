#pragma once
// The unit's auto attack on the ability framework: a trigger ability that keeps a target in
// reach, hits it (melee, area or projectile) and gives the unit energy for every use.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "abilities/components/ProjectileSpawnPositionComponent.h"
#include "abilities/framework/IProjectile.h"
#include "abilities/framework/ReachDistance.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetRef.h"
#include "core/util/Extensions.h"
#include "engine/Reset.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

template <class T>
class AutoAttackComponentBase : public TriggerAbilityComponent<T>, public IAutoAttackComponent {
  public:
    int32_t frameCountInterval = 30;  // frames between two target searches
    float range = 0;                  // world units; the record's range replaces it when set
    std::string projectile;           // a projectile prefab; set for ranged attackers
    engine::Ref<ProjectileSpawnPositionComponent> _projectileSpawnPositionComponent;
    engine::Ref<engine::Collider> areaOfEffect;
    engine::Ref<engine::CircleCollider> rangeCollider2D;
    uint32_t layermask = 0;
    bool homing = false;

    engine::Event<> TargetChanged;
    engine::Event<IAutoAttackComponent*, ITargetable*> UsedOnTarget;

    AutoAttackComponentBase() : _offset(SharedOffsetIndex()) {}

    // Successive auto attacks of one kind search on different frames.
    static int32_t SharedOffsetIndex() { return ++*sharedOffsetIndex_ % 30; }
    // Each battle spreads its searches the same way, whatever battles came before it.
    static void ResetSharedOffsetIndex() { *sharedOffsetIndex_ = 0; }
    int32_t Offset() const { return _offset; }

    float TargetDistance() const { return _targetDistance; }
    float Range() const override { return range; }
    int32_t EnergyPerHit() const { return BattleSettingsConfiguration::InUse().EnergyPerHit; }
    ITargetable* CachedTarget() const override { return _target.get(); }
    virtual float DamagePercentage() { return this->Ability().damagePercentage; }
    bool HasValidTarget() const override { return IsValid(_target.get()); }
    bool InRange() const override { return HasValidTarget(); }
    // Without a target nothing else is asked: a unit walking to the fight has none for most
    // of its frames, and its countdown has long run out.
    bool CanCast() override {
        ITargetable* t = _target.get();
        return t && TriggerAbilityComponent<T>::CanCast() && IsValid(t);
    }
    engine::Event<IEnergyGenerator*, int32_t>& EnergyGenerated() override {
        return energyGenerated_;
    }

    // The target after a search; TargetChanged when the search changed it.
    ITargetable* Target() {
        const TargetRef before = _target;
        TryGetTarget(_target);
        if (!(before == _target)) TargetChanged.Raise();
        return _target.get();
    }
    void OverrideTarget(ITargetable* target) override { _target = target; }

    bool IsValid(ITargetable* t) const override {
        return const_cast<AutoAttackComponentBase*>(this)->Check(t);
    }
    // The gap between the target's collider and the reach circle; negative when they overlap.
    float GetDistance(ITargetable* t) {
        engine::Collider* c = t ? t->Collider() : nullptr;
        engine::CircleCollider* reach = rangeCollider2D.get();
        _targetDistance = c && reach ? reachDistance_.Of(*c, *reach) : INFINITY;
        return _targetDistance;
    }

    // Keeps a valid target, else takes the nearest valid one of the last search, else
    // searches again (twice the reach for ranged attackers).
    bool TryGetTarget(TargetRef& target) {
        if (IsValid(target.get())) return true;
        for (const TargetRef& t : inRangeTargets)
            if (IsValid(t.get())) {
                target = t;
                return true;
            }
        inRangeTargets.clear();
        target = nullptr;
        engine::CircleCollider* reach = rangeCollider2D.get();
        AbilitySystem* system = this->System();
        if (!reach || !system) return false;
        const float radius = reach->radius;
        if (_isRanged) reach->radius = radius * 2;
        std::vector<std::pair<float, ITargetable*>> found;
        const engine::Vec3 at = this->transform().position();
        for (ITargetable* t : system->AOETargets(*reach, layermask))
            if (IsValid(t)) found.emplace_back(PlanarDistance(t->Position(), at), t);
        reach->radius = radius;
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& f : found) inRangeTargets.emplace_back(f.second);
        if (!inRangeTargets.empty()) target = inRangeTargets.front();
        return static_cast<bool>(target);
    }

    void GenerateEnergy() { energyGenerated_.Raise(this, EnergyPerHit()); }

    // A nearly equal range (within 0.01) keeps the range remembered before.
    void OverrideRange(float r) {
        if (std::abs(range - r) > 0.01f) previousRange = range;
        range = r;
        ApplyRadius();
    }
    void ResetRange() {
        range = previousRange;
        ApplyRadius();
    }

    void ValidateTemplate() override {
        TriggerAbilityComponent<T>::ValidateTemplate();
        if (rangeCollider2D && !Extensions::TemplateModeIsActive(this->object())) ApplyRadius();
    }

    void OnStart() override {
        TriggerAbilityComponent<T>::OnStart();
        _isRanged = !projectile.empty();
        if (this->Ability().range > 0) range = this->Ability().range;
        previousRange = range;
        ApplyRadius();
    }
    void OnTick() override {
        TriggerAbilityComponent<T>::OnTick();
        const uint64_t frame = engine::Time::frameCount() + static_cast<uint64_t>(_offset);
        if (frameCountInterval > 0 && frame % static_cast<uint64_t>(frameCountInterval) == 0)
            TryGetTarget(_target);
    }

    std::vector<TargetRef> inRangeTargets;  // the last search, nearest first
    float previousRange = 0;

  protected:
    void AbilityEffect() override {
        AbilitySystem* system = this->System();
        if (!system) return;
        const float p = DamagePercentage();
        if (_isRanged) {
            LaunchProjectile(*system, p);
        } else if (engine::Collider* area = areaOfEffect.get()) {
            for (ITargetable* t : system->AOETargets(*area, layermask)) system->DealDamage(t, p);
            // Buildings are not in the unit lookups: the target is hit on its own.
            if (ITargetable* t = _target.get(); t && t->IsDestructible() && IsValid(t))
                system->DealDamage(t, p);
        } else {
            if (!IsValid(_target.get())) return;
            system->DealDamage(_target.get(), p);
        }
        GenerateEnergy();
        UsedOnTarget.Raise(this, _target.get());
    }

  private:
    static float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    bool Check(ITargetable* t) {
        if (!TargetRef::Alive(t) || !t->IsValid()) return false;
        AbilitySystem* system = this->System();
        if (system && system->TargetIsBehind(t)) return false;
        if (_isRanged && !(PlanarDistance(t->Position(), this->transform().position()) < range))
            return false;
        if (t->IsDestructible()) return true;
        return GetDistance(t) <= 0;
    }
    void ApplyRadius() {
        if (engine::CircleCollider* reach = rangeCollider2D.get())
            Extensions::SetRadius(*reach, range);
    }
    // Energy counts when the projectile leaves, not when it lands.
    void LaunchProjectile(AbilitySystem& system, float p) {
        engine::SceneObject& copy = misc::SpawnEffect(projectile, this->transform(), true);
        if (ProjectileSpawnPositionComponent* at = _projectileSpawnPositionComponent.get())
            copy.transform().SetPosition(at->SpawnPosition());
        copy.transform().SetLocalRotation(this->transform().rotation());
        if (!IsValid(_target.get())) {
            _target = nullptr;
            TryGetTarget(_target);
        }
        std::optional<engine::Vec3> aim;
        if (ITargetable* t = _target.get()) aim = t->Position();
        if (auto* shot = copy.GetComponent<IProjectile>())
            shot->Setup(aim, system.DamageInfo(p), range);
    }

    static inline engine::ProcessValue<int32_t> sharedOffsetIndex_;
    int32_t _offset = 0;
    float _targetDistance = 0;
    bool _isRanged = false;
    TargetRef _target;
    ReachDistance reachDistance_;
    engine::Event<IEnergyGenerator*, int32_t> energyGenerated_;
};

}  // namespace dusk::battle
