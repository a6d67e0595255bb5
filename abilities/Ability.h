#pragma once
// Ability, TriggerAbility, AutoAttackAbility: the bases of the ability records. The title (in
// English, with spaces: "Normal Attack") makes the ability's localization terms.
#include <string>
#include <utility>

#include "abilities/framework/AbilityTrigger.h"
#include "platform/Record.h"

namespace dusk {

class Ability {
  public:
    Ability() = default;
    explicit Ability(std::string abilityTitle) : title(std::move(abilityTitle)) {}
    virtual ~Ability() = default;
    std::string title;
    std::string description;  // a format text: doubled braces stand for single ones
    std::string icon;         // sprite name

    // The description with doubled braces made single; every other character as written.
    virtual std::string Description() const;
};
DUSK_RECORD(Ability, "Quillmoss.Ability", (), (title, description, icon))

class TriggerAbility : public Ability {
  public:
    float cooldown = 0;
    battle::AbilityTrigger trigger = battle::AbilityTrigger::AutoAttack;
    float animationSpeedModifier = 1;  // divides the cast timings: always above 0
};
DUSK_RECORD(TriggerAbility, "Quillmoss.TriggerAbility", (Ability),
            (cooldown, trigger, animationSpeedModifier))

class AutoAttackAbility : public TriggerAbility {
  public:
    float damagePercentage = 1;
    float range = 0;  // 0 keeps the component's own range
};
DUSK_RECORD(AutoAttackAbility, "Quillmoss.AutoAttackAbility", (TriggerAbility),
            (damagePercentage, range))

}  // namespace dusk
