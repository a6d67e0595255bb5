/*
 * Builds a minion's numbers from its base record and config, then adjusts them on each read with
 * talent and equipment bonuses. The constructor settles which source each value comes from, and
 * CombatStats adds the rank limit for the rarity found there. The getters store nothing, so a
 * changed bonus shows on the next read.
 */
#include "inventory/Minion.h"

#include <algorithm>
#include <cmath>

#include "economy/TalentManager.h"
#include "inventory/EquipmentModifiers.h"

namespace dusk {

namespace {
const MinionConfig& Required(const MinionConfig* config) {
    if (!config) throw std::invalid_argument("config");
    return *config;
}
}  // namespace

Minion::Minion(const MinionBase* baseValues, const MinionConfig* config)
    : Unit(baseValues, config) {
    const MinionConfig& c = Required(config);
    // An empty SpawnCap or a zero ManaCost in the config means "not set" and falls back to the
    // base record. Race, rarity and id come from the base alone.
    spawnCap = c.SpawnCap.empty() ? baseValues->spawnCap : c.SpawnCap;
    manaCost = c.ManaCost != 0 ? c.ManaCost : baseValues->manaCost;
    race = baseValues->race;
    rarity = baseValues->Rarity();
    id = baseValues->ID();
}

Minion& Minion::CombatStats(const MinionDefinition& definition, const RankModifiers& rankProvider,
                            double statGrowth) {
    maxRank = rankProvider.MaxRank(rarity);
    Unit::CombatStats(definition, rankProvider, statGrowth);
    return *this;
}

double Minion::TalentModifier(StatType stat) const {
    const TalentManager* talents = TalentManager::Instance();
    // Without a talent manager the bonus is 0, which changes neither the sums nor the 1 + percent
    // factors.
    return talents ? talents->Stat(race, type, stat) : 0;
}

double Minion::EquipmentModifier(StatType stat) const {
    return battle::EquipmentModifiers::StatOf(race, stat);
}

int32_t Minion::Capacity() const {
    // An empty array counts as none: indexing it would read before its start.
    int32_t c = 1;
    if (!spawnCap.empty()) {
        const size_t last = spawnCap.size() - 1;
        // The rank is clamped at both ends: with caps {2, 3, 5}, rank 4 gives 5 and rank -1 gives
        // 2.
        c = spawnCap[std::min(last, static_cast<size_t>(std::max(rank, 0)))];
    }
    return c + static_cast<int32_t>(std::nearbyint(TalentModifier(StatType::Capacity)));
}

double Minion::Damage() const {
    return (damage + TalentModifier(StatType::Damage)) *
           (1 + TalentModifier(StatType::DamagePercent));
}

double Minion::Health() const {
    return (health + TalentModifier(StatType::Health)) *
           (1 + TalentModifier(StatType::HealthPercent));
}

double Minion::DamageWithEquipment() const {
    // Flat bonuses add up before the percentages, which multiply each other: (10 + 2 + 3) * 1.5 *
    // 1.2 = 27.
    return (damage + TalentModifier(StatType::Damage) + EquipmentModifier(StatType::Damage)) *
           (1 + TalentModifier(StatType::DamagePercent)) *
           (1 + EquipmentModifier(StatType::DamagePercent));
}

double Minion::HealthWithEquipment() const {
    return (health + TalentModifier(StatType::Health) + EquipmentModifier(StatType::Health)) *
           (1 + TalentModifier(StatType::HealthPercent)) *
           (1 + EquipmentModifier(StatType::HealthPercent));
}

}  // namespace dusk
