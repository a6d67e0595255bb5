#pragma once
// A unit's one store of what changes it for a while or for good: stat modifiers, plain status
// effects and the bleed, burn and blood-lust slots. Stats read through it are the base value
// plus the live modifiers; it ticks bleed and burn damage every frame.
#include <memory>
#include <vector>

#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/BloodLustEffect.h"
#include "abilities/effects/BurnEffect.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "core/types/RaceType.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IUnit.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
}

namespace dusk::battle {

class StatusEffectsComponent : public ControlledBehaviour<enemies::IUnit> {
  public:
    RaceType race = RaceType::All;
    engine::Ref<engine::Animator> _animator;

    engine::Event<StatusEffectsComponent*, StatType> StatModifierChanged;
    engine::Event<> StatusEffectsChanged;

    // --- queries ---
    std::vector<StatEffect*> statEffects() const;
    const std::vector<std::shared_ptr<StatusEffect>>& StatusEffects() const {
        return _statusEffects;
    }
    bool HasStat(StatType stat) const;
    bool HasStatus(StatusEffectType type) const;
    bool HasLifeSteal() const { return HasStat(StatType::Lifesteal); }
    bool HasDodge() const { return HasStat(StatType::Dodge); }
    BleedEffect* Bleed() const { return _bleed.get(); }
    BurnEffect* Burn() const { return _burn.get(); }
    BloodLustEffect* BloodLust() const { return _bloodLust.get(); }
    bool HasBleed() const { return _bleed != nullptr; }
    bool HasBurn() const { return _burn != nullptr; }
    bool HasBloodLust() const { return _bloodLust != nullptr; }
    int BleedStacks() const { return _bleed ? _bleed->stacks : 0; }
    int BurnStacks() const { return _burn ? _burn->stacks : 0; }
    int BloodLustStacks() const { return _bloodLust ? _bloodLust->stacks : 0; }
    bool IsFeared() const { return _isFeared; }
    bool IsStunned() const { return _isStunned; }
    bool MovementInhibit() const { return _isFeared || _isStunned; }
    bool AttackInhibit() const { return _isFeared || _isStunned; }
    bool SoulLinked() const { return HasStatus(StatusEffectType::SoulLink); }
    // The first soul-link entry, run out or not; null without one.
    StatusEffect* SoulLink() const;
    float StatModifier(StatType stat) const;
    float BlockPercentage() const;
    ITargetable* TauntedBy() const;
    float DefaultStatModifer(StatType stat) const;
    static bool ExcludeStat(StatType stat);

    // --- changes ---
    void UpdateStatEffect(std::shared_ptr<StatEffect> updated);
    void UpdateEffect(std::shared_ptr<StatusEffect> updated);
    void AddStatusEffect(std::shared_ptr<StatusEffect> effect);
    void RemoveEffect(const EffectOrigin& origin);
    void RemoveEffect(const StatusEffect* effect);
    void RemoveFear();
    void OnStatusEffectsChanged();
    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& info);

    void OnCreate() override;
    void OnTick() override;

  protected:
    void Initialize() override;
    void Subscribe() override;
    void UnSubscribe() override;

  private:
    std::vector<std::shared_ptr<StatusEffect>> _statusEffects;
    std::shared_ptr<BleedEffect> _bleed;
    std::shared_ptr<BurnEffect> _burn;
    std::shared_ptr<BloodLustEffect> _bloodLust;
    bool _isFeared = false;
    bool _isStunned = false;
    bool _subscribed = false;
    TargetRef _subscribedTo;
};

DUSK_COMPONENT(StatusEffectsComponent, (), (race, _animator))

}  // namespace dusk::battle
