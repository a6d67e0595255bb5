#pragma once
// A second-generation unit's status effects: the list in the order they came, the running total
// of the stat modifiers per stat, and the bleed, blood-lust and soul-link slots.
#include <map>
#include <memory>
#include <vector>

#include "battle/second_generation/units/UnitInterfaces.h"
#include "core/types/StatType.h"
#include "core/types/StatusEffectType.h"
#include "engine/Event.h"

namespace dusk::combat_v2::units {

class StatusEffects : public IStatusEffects {
  public:
    using EffectEvent = engine::Event<battle::StatusEffect*>;
    std::vector<std::shared_ptr<battle::StatusEffect>> statusEffects;
    EffectEvent StatusEffectAdded, StatusEffectRemoved, StatusEffectsUpdated;

    battle::BleedEffect* Bleed() const override { return _bleed.get(); }
    battle::BloodLustEffect* BloodLust() const override { return _bloodLust.get(); }
    battle::StatusEffect* SoulLink() const override { return _soulLink.get(); }
    // The same origin with the same type again refreshes the entry it has; anything else is
    // appended. Throws std::invalid_argument for no effect, and std::bad_cast when a bleed or
    // blood lust is refreshed by an effect of another class.
    void AddEffect(std::shared_ptr<battle::StatusEffect> effect) override;
    // Removes every effect that has run out, in list order.
    void Expiration();
    float StatModifier(StatType stat) const;
    bool HasStatus(battle::StatusEffectType type) const;

  private:
    battle::StatusEffect* HasExistingEffect(const battle::StatusEffect& effect) const;
    void UpdateEffect(battle::StatusEffect& existing, const battle::StatusEffect& updated);
    void RemoveEffect(const std::shared_ptr<battle::StatusEffect>& effect);
    void AddStatModifier(const battle::StatusEffect& effect);
    void SubtractStatModifier(const battle::StatusEffect& effect);
    void FillSlot(const std::shared_ptr<battle::StatusEffect>& effect);
    std::shared_ptr<battle::StatusEffect> Find(const battle::StatusEffect* effect) const;

    std::map<StatType, float> _statModifiers;
    std::shared_ptr<battle::BleedEffect> _bleed;
    std::shared_ptr<battle::BloodLustEffect> _bloodLust;
    std::shared_ptr<battle::StatusEffect> _soulLink;
};

}  // namespace dusk::combat_v2::units
