/*
 * Turns a unit's death into a brood of weaker copies, and merges a brood into one golem when a
 * member is healed at full health. BloodlingsComponent listens for the parent's death, spawns the
 * members and adds them as one group to the list shared through Groups(). A member's
 * BloodlingComponent leaves its group when destroyed, or on a merge takes the whole group off the
 * list and hands it to Merge. A minion brood holds one BloodGolem in MinionCount while it is
 * listed, so code that drops a group must release that count too.
 */
#include "battle/units/BloodlingComponents.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "abilities/components/AbilityEffects.h"
#include "abilities/framework/AbilityCasts.h"
#include "battle/components/TargetableComponent.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/MinionCount.h"
#include "core/units/PositionProvider.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Reset.h"

namespace dusk::battle {

namespace {

// A unit of `prefab` at `at` under `container`, started with `model`; its health, or null.
template <class TController, class TModel>
TargetableComponent* SpawnUnit(const std::string& prefab, engine::Vec3 at,
                               engine::SceneObject* container, std::shared_ptr<TModel> model,
                               bool withSpawnEffect = true) {
    if (prefab.empty()) return nullptr;
    engine::SceneObject& unit = engine::Prefabs::Instantiate(prefab, at, 0, container);
    auto* c = unit.GetComponent<TController>();
    if (!c) return nullptr;
    // Setup starts the unit at once, so the spawn effect has to be cleared before it.
    if (!withSpawnEffect)
        if (TargetableComponent* h = c->Health()) h->spawnEffect = nullptr;
    c->Setup(std::move(model));
    return c->Health();
}

// The model of a bloodling or golem: a copy of `from` with the new numbers, race Vampiric.
template <class TModel>
std::shared_ptr<TModel> CopyWith(const TModel& from, double damage, double health);

template <>
std::shared_ptr<BattleMinion> CopyWith(const BattleMinion& from, double damage, double health) {
    auto m = std::make_shared<BattleMinion>(BattleMinion::CopyOf(from));
    m->damage = damage;
    m->health = health;
    m->race = RaceType::Vampiric;
    return m;
}

template <>
std::shared_ptr<BattleEnemy> CopyWith(const BattleEnemy& from, double damage, double health) {
    // Enemy records have no race, so everything except the two numbers stays as in the source.
    auto m = std::make_shared<BattleEnemy>(from);
    m->damage = damage;
    m->health = health;
    return m;
}

}  // namespace

bool BloodlingGroup::TryRemove(ITargetable* target) {
    const auto it = std::find_if(bloodlings.begin(), bloodlings.end(),
                                 [target](const TargetRef& r) { return r.get() == target; });
    if (it == bloodlings.end()) return false;
    bloodlings.erase(it);
    return true;
}

bool BloodlingGroup::Contains(ITargetable* target) const {
    return std::any_of(bloodlings.begin(), bloodlings.end(),
                       [target](const TargetRef& r) { return r.get() == target; });
}

void BloodlingsComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    auto* health = dynamic_cast<TargetableComponent*>(SelfTarget());
    // The listenedTo_ check keeps a repeated initialization from subscribing twice; OnDestroy
    // unsubscribes from that same component.
    if (!health || listenedTo_) return;
    listenedTo_ = health;
    health->OnDeath.Add(this, &BloodlingsComponent::OnDeath);
}

void BloodlingsComponent::OnDestroy() {
    if (TargetableComponent* h = listenedTo_.get())
        h->OnDeath.Remove(this, &BloodlingsComponent::OnDeath);
}

void BloodlingsComponent::OnDeath(TargetableComponent* sender) {
    engine::SceneObject& root = TargetableComponent::UnitRoot(sender->object());
    auto* minion = root.GetComponent<BattleMinionController>();
    auto* enemy = root.GetComponent<BattleEnemyController>();
    const ::dusk::BloodlingsAbility& r = Ability();
    const engine::Vec3 from = sender->Position();
    std::vector<TargetRef> members;
    for (int32_t k = 0; k < r.amount; ++k) {
        const engine::Vec2 scatter = engine::Random::InsideUnitCircle() * spread;
        const engine::Vec3 at{from.x + scatter.x, from.y + scatter.y - 0.5f, 0};
        TargetableComponent* born = nullptr;
        // A brood fights for the side of its parent.
        if (minion && minion->InitialData()) {
            const BattleMinion& m = *minion->InitialData();
            // Both products are rounded down: a parent's damage of 15 with a dmgPercentage of 0.5
            // gives 7.
            auto model = CopyWith(m, std::floor(m.damage * r.dmgPercentage),
                                  std::floor(m.health * r.hpPercentage));
            // Members count under None instead of the parent's kind; the brood as a whole is
            // counted once, as BloodGolem, at the end.
            model->type = GeneratorType::None;
            born = SpawnUnit<BattleMinionController>(
                bloodlingTemplate, at, misc::PositionProvider::MinionContainer(), model);
        } else if (enemy && enemy->InitialData()) {
            const BattleEnemy& e = *enemy->InitialData();
            born = SpawnUnit<BattleEnemyController>(
                enemyBloodlingTemplate, at, misc::PositionProvider::EnemyContainer(),
                CopyWith(e, std::floor(e.damage * r.dmgPercentage),
                         std::floor(e.health * r.hpPercentage)));
        }
        if (!born) continue;
        // Each bloodling reads the record of the parent it came from.
        engine::SceneObject& unit = TargetableComponent::UnitRoot(born->object());
        if (auto* b = unit.GetComponentInChildren<BloodlingComponent>()) b->parentAbility = ability;
        members.emplace_back(born);
    }
    // An empty group is never listed, since it would have no member whose destruction could remove
    // it and release its count.
    if (members.empty()) return;
    if (AbilitySystem* s = System()) NoteCast(s, "Bloodlings");
    BloodlingGroup group(std::move(members));
    group.countsAsGolem = minion != nullptr;
    BloodlingComponent::Groups().push_back(std::move(group));
    if (minion) MinionCount::Add(GeneratorType::BloodGolem);
}

std::vector<BloodlingGroup>& BloodlingComponent::Groups() {
    static engine::ProcessValue<std::vector<BloodlingGroup>> groups;
    return *groups;
}

const ::dusk::BloodlingsAbility& BloodlingComponent::ParentAbility() const {
    return parentAbility ? parentAbility->record : fallbackParent_;
}

double BloodlingComponent::Health() {
    ITargetable* self = SelfTarget();
    return self ? self->Health() : 0;
}

void BloodlingComponent::OnStart() {
    // Only current health is lowered, which leaves healing to do before a merge. The minimum
    // matters for small values: 6 * 0.1 = 0.6 becomes 1.
    if (auto* h = dynamic_cast<TargetableComponent*>(SelfTarget()))
        h->health = std::max(1.0, h->health * Ability().startHealthPercentage);
}

void BloodlingComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    auto* health = dynamic_cast<TargetableComponent*>(SelfTarget());
    if (!health || listenedTo_) return;
    listenedTo_ = health;
    health->OnTakeDamageEvent.Add(this, &BloodlingComponent::OnTakeDamage);
}

void BloodlingComponent::OnDestroy() {
    TargetableComponent* h = listenedTo_.get();
    if (h) h->OnTakeDamageEvent.Remove(this, &BloodlingComponent::OnTakeDamage);
    auto& groups = Groups();
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        if (!it->TryRemove(h)) continue;
        if (it->bloodlings.empty()) {
            // The last member to go releases the group's count; a merged group released it in
            // OnTakeDamage and is no longer listed.
            if (it->countsAsGolem) MinionCount::Remove(GeneratorType::BloodGolem);
            groups.erase(it);
        }
        // The erase above invalidates the iterator, so the loop must not continue after it.
        return;
    }
}

void BloodlingComponent::Blobing() {
    if (ITargetable* self = SelfTarget()) {
        // The bloodling ends itself through the ordinary damage path, with a hit that has no
        // origin and equals its current health.
        TakeDamageInfo hit(nullptr, self->Health(), 0, false, false);
        self->TakeDamage(hit);
    }
}

void BloodlingComponent::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& info) {
    ITargetable* self = SelfTarget();
    // Negative damage is healing. With a maximum of 40, a hit of -5 goes on to the merge when
    // health stands at 40 and stops here at 35.
    if (!(info.damage < 0) || !self || self->Health() < self->MaxHealth()) return;
    auto& groups = Groups();
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [self](const BloodlingGroup& g) { return g.Contains(self); });
    if (it == groups.end() || it->bloodlings.empty()) return;
    // The brood leaves the list before its members die, so it merges exactly once.
    BloodlingGroup brood = std::move(*it);
    groups.erase(it);
    // The brood's own count ends here; a minion golem spawned by Merge is counted under the same
    // type by its controller.
    if (brood.countsAsGolem) MinionCount::Remove(GeneratorType::BloodGolem);
    Merge(std::move(brood));
}

void BloodlingComponent::Merge(BloodlingGroup brood) {
    if (AbilitySystem* s = System()) NoteCast(s, "BloodGolem");
    // The golem appears at the centre of the box around the members, not at their average: x
    // positions 0, 2 and 10 give 5, not 4.
    engine::Vec3 lo = transform().position(), hi = lo;
    double health = 0;
    int members = 0;
    for (const TargetRef& m : brood.bloodlings) {
        ITargetable* t = m.get();
        if (!t) continue;
        const engine::Vec3 p = t->Position();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        health += t->Health();
        ++members;
    }
    const engine::Vec3 at = (lo + hi) * 0.5f;
    const float ys = transform().lossyScale().y;
    SpawnScaledEffect(effectTemplate, at + engine::Vec3{0, 180 * ys, 0}, transform(), effectSize);
    engine::SceneObject& root = TargetableComponent::UnitRoot(transform().object());
    const float share = ParentAbility().dmgPercentage;
    // Dividing by the share recovers roughly the parent's damage, capped at the members' sum. With
    // damage 5 and share 0.25, three members give min(20, 15) = 15 and six give min(20, 30) = 20.
    // A share of 0 skips the division and uses the sum.
    auto golemDamage = [&](double damage) {
        const double all = damage * members;
        return share > 0 ? std::min(damage / share, all) : all;
    };
    if (auto* minion = root.GetComponent<BattleMinionController>();
        minion && minion->InitialData()) {
        const BattleMinion& m = *minion->InitialData();
        auto model = CopyWith(m, golemDamage(m.damage), health);
        // The copy carries the bloodling's None type, so the golem's type must be set before Setup
        // counts the unit.
        model->type = GeneratorType::BloodGolem;
        SpawnUnit<BattleMinionController>(bloodGolemTemplate, at,
                                          misc::PositionProvider::MinionContainer(), model, false);
    } else if (auto* enemy = root.GetComponent<BattleEnemyController>();
               enemy && enemy->InitialData()) {
        const BattleEnemy& e = *enemy->InitialData();
        SpawnUnit<BattleEnemyController>(bloodGolemTemplate, at,
                                         misc::PositionProvider::EnemyContainer(),
                                         CopyWith(e, golemDamage(e.damage), health), false);
    }
    // The hits come last because the positions, health and record read above belong to members of
    // this brood. The brood is a local value, so changes to Groups() during the hits don't disturb
    // the loop.
    for (const TargetRef& m : brood.bloodlings)
        if (ITargetable* t = m.get()) {
            TakeDamageInfo hit(nullptr, t->MaxHealth(), 0, false, false);
            t->TakeDamage(hit);
        }
}

}  // namespace dusk::battle
