#pragma once
// A second-generation unit's health and damage intake: parry, dodge, defence, block and soul
// link on a hit, heals through the same path, the bleed tick, spawn and death effects and the
// vetoes that can stop a death.
#include <functional>
#include <vector>

#include "battle/second_generation/units/ControlledUnitComponent.h"
#include "battle/second_generation/units/UnitInterfaces.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::battle {
class EffectBase;
}
namespace dusk::engine {
class SceneObject;
}

namespace dusk::combat_v2::units {

class TargetableComponentV2 : public ControlledUnitComponent, public ITargetableV2 {
  public:
    static constexpr float kSoulLinkShare = 0.3f;  // of a hit, split among the linked units
    static constexpr float kSoulLinkKept = 0.7f;   // of a hit, for the linked unit itself

    engine::Ref<battle::EffectBase> deathEffect, spawnEffect;  // each may be absent
    engine::Ref<engine::SceneObject> healEffect;               // shown on a heal
    float health = 0;
    std::vector<std::function<bool()>> interruptOnDeath;
    bool isDying = false;
    bool isNecromancer = false;
    bool isSpawning = true;
    engine::Event<> OnDeath;
    bool targetable = true;
    DamageEvent OnDodge, OnParry, OnBlock;

    void OnContextReceived() override;
    void Tick(float deltaTime) override;
    void FixedTick(float) override {}

    engine::Vec3 Position() const override;
    // Alive, not spawning or dying, and switched on.
    bool Targetable() const override;
    void SetTargetable(bool value) override { targetable = value; }
    double Health() const override { return health; }
    bool IsDestructible() const override { return false; }
    double TakeDamage(battle::TakeDamageInfo& info) override;
    // Throws std::out_of_range naming "type" for a type outside the four.
    double Heal(battle::ITargetable* origin, double amount, battle::HealingType type) override;
    DamageEvent& OnTakeDamage() override { return onTakeDamage_; }
    virtual bool IsNecromancer() const { return isNecromancer; }

    void ForceKill();
    // A veto returning true stops a death: the unit lives on with at least 1 health.
    void InterruptDeath(std::function<bool()> interrupter);

    void OnStart() override;

  private:
    // The context handed over at start; throws engine::NullReferenceError before that.
    IUnitContext& Unit() const;
    void ApplyModifiers(battle::TakeDamageInfo& info);
    void ShareWithSoulLink(battle::TakeDamageInfo& info);
    bool Chance(float chance) const;
    engine::Routine<> Die();
    engine::Routine<> Spawn();
    DamageEvent onTakeDamage_;
};

}  // namespace dusk::combat_v2::units
