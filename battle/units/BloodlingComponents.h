#pragma once
// Bloodlings: a minion with the ability bursts into a brood of small bloodlings when it dies;
// as soon as one of them is healed to full the whole brood merges into one blood golem.
#include <string>
#include <utility>
#include <vector>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class TargetableComponent;

// The health components of one brood.
class BloodlingGroup {
  public:
    std::vector<TargetRef> bloodlings;
    bool countsAsGolem = false;  // a minions' brood counts as one live blood golem

    explicit BloodlingGroup(std::vector<TargetRef> members) : bloodlings(std::move(members)) {}
    const std::vector<TargetRef>& Bloodlings() const { return bloodlings; }
    // True when the target was a member.
    bool TryRemove(ITargetable* target);
    bool Contains(ITargetable* target) const;
};

class BloodlingsComponent : public AbilityComponent<::dusk::BloodlingsAbility> {
  public:
    std::string bloodlingTemplate;       // the minions' bloodling prefab
    std::string enemyBloodlingTemplate;  // the one an enemy's brood fights as
    float spread = 1;                    // radius of the scatter around the parent

    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnDeath(TargetableComponent* sender);
    engine::Ref<TargetableComponent> listenedTo_;
};

class BloodlingComponent : public AbilityComponent<::dusk::BloodlingAbility> {
  public:
    engine::Ref<abilities::AbilityReferenceData<::dusk::BloodlingsAbility>> parentAbility;
    std::string bloodGolemTemplate;
    std::string effectTemplate;
    float effectSize = 1;

    // Every brood alive in this battle; the battle's context empties it.
    static std::vector<BloodlingGroup>& Groups();

    const ::dusk::BloodlingsAbility& ParentAbility() const;
    double Health();
    // Deals the bloodling a hit of its whole health; for an animation event to call.
    void Blobing();

    void OnStart() override;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& info);
    void Merge(BloodlingGroup group);
    engine::Ref<TargetableComponent> listenedTo_;
    ::dusk::BloodlingsAbility fallbackParent_{};
};

DUSK_COMPONENT(BloodlingsComponent, (),
               (ability, bloodlingTemplate, enemyBloodlingTemplate, spread))
DUSK_COMPONENT(BloodlingComponent, (),
               (ability, parentAbility, bloodGolemTemplate, effectTemplate, effectSize))

}  // namespace dusk::battle
