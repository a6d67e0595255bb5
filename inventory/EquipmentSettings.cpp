/*
 * Holds the arithmetic behind equipment stats. RollStat takes a base from the table for the stat
 * and rank, then applies a random spread and the race and slot modifiers; UpgradeStats later
 * scales the finished amounts by the ratio of two table entries. Lookups throw on bad data, and
 * Fault lets a caller detect several such cases beforehand.
 */
#include "inventory/EquipmentSettings.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Random.h"

namespace dusk {

namespace {

// The number drawn below this bound is cast straight to RaceType, so it depends on how that enum
// is numbered.
constexpr int kRaceCount = 6;

// Scans the whole list even after a match, because a second match must throw. The result refers
// into the list and lasts only as long as that element does.
template <class List, class Key, class Get>
const typename List::value_type& TheOne(const List& list, Key key, Get get, const char* what) {
    const typename List::value_type* found = nullptr;
    for (const auto& e : list) {
        if (get(e) != key) continue;
        if (found)
            throw std::runtime_error(fmt::format(
                "equipment settings: more than one {} entry for {}", what, static_cast<int>(key)));
        found = &e;
    }
    if (!found)
        throw std::runtime_error(
            fmt::format("equipment settings: no {} entry for {}", what, static_cast<int>(key)));
    return *found;
}

// Compares each pair once; an empty or one-entry list has no pairs and gives false.
template <class List, class Get>
bool HasDuplicate(const List& list, Get get) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t k = i + 1; k < list.size(); ++k)
            if (get(list[i]) == get(list[k])) return true;
    return false;
}

double At(const std::vector<double>& table, int rank) {
    // The sign is tested before the cast, as a negative rank would become a huge index. Rank 1
    // reads entry 0, and an empty table throws for every rank.
    if (rank < 1 || static_cast<size_t>(rank) > table.size())
        throw std::out_of_range(
            fmt::format("equipment settings: rank {} outside a table of {}", rank, table.size()));
    return table[static_cast<size_t>(rank - 1)];
}

}  // namespace

// A null result is handled differently by the callers: RollStat returns no stat, while
// UpgradeStats throws.
const std::vector<double>* EquipmentSettings::Table(dusk::StatType type) const {
    switch (type) {
        case StatType::Health:
            return &Health;
        case StatType::Damage:
            return &Damage;
        case StatType::AttackSpeed:
            return &AttackSpeed;
        case StatType::CriticalChance:
            return &CritRate;
        case StatType::CriticalDamage:
            return &CritDamage;
        case StatType::HealthPercent:
            return &HealthPercent;
        case StatType::DamagePercent:
            return &DamagePercent;
        default:
            return nullptr;
    }
}

int EquipmentSettings::SlotsAmount(dusk::ItemRarity rarity) const {
    return TheOne(
               EquipmentSlots, rarity, [](const EquipmentSlot& s) { return s.Rarity; }, "slot")
        .Amount;
}

double EquipmentSettings::SlotModifier(dusk::EquipmentType type) const {
    // The type needs its dusk:: prefix, because inside this struct the plain name means the member
    // function.
    return TheOne(
               SlotModifiers, type, [](const dusk::SlotModifier& s) { return s.Type; },
               "slot modifier")
        .Modifier;
}

double EquipmentSettings::StatModifier(dusk::RaceType race) const {
    if (race == RaceType::Necromancer) return NecromancerModifier;
    if (race == RaceType::All) return GlobalModifier;
    return RaceModifier;
}

std::optional<ItemStat> EquipmentSettings::RollStat(dusk::EquipmentType equipmentType,
                                                    dusk::StatType statType, int rank) const {
    const std::vector<double>* table = Table(statType);
    if (!table) return std::nullopt;
    const double v = At(*table, rank);
    // Written as a negation so that NaN is turned away too. Returning here, before the draws,
    // leaves the random generator untouched.
    if (!(v > 0)) return std::nullopt;
    const auto race = static_cast<RaceType>(engine::Random::Range(0, kRaceCount));
    const float range = static_cast<float>(StatRange);
    const double r = engine::Random::Range(-range, range);
    // A base of 100 with a spread of 0.05, a race modifier of 0.5 and a slot modifier of 1.2 gives
    // 105 * 0.5 * 1.2 = 63.
    const double amount = (v + v * r) * StatModifier(race) * SlotModifier(equipmentType);
    return ItemStat(race, statType, amount);
}

void EquipmentSettings::UpgradeStats(std::vector<ItemStat>& stats, int current, int ranks) const {
    // New amounts are collected first and written only after every stat has passed its checks, so
    // a throw midway changes nothing.
    std::vector<double> amounts;
    amounts.reserve(stats.size());
    for (const ItemStat& s : stats) {
        const std::vector<double>* table = Table(s.Type);
        if (!table)
            throw std::runtime_error(
                fmt::format("equipment settings: stat {} has no table", static_cast<int>(s.Type)));
        const double before = At(*table, current);
        const double after = At(*table, current + ranks);
        if (!(before > 0))
            throw std::domain_error(
                fmt::format("equipment settings: stat {} has no base at rank {} to scale from",
                            static_cast<int>(s.Type), current));
        // Scaling by the ratio preserves the rolled spread and modifiers: 42 on a base of 40
        // becomes 63 on a base of 60, 5 % above in both cases.
        amounts.push_back(after * s.Amount / before);
    }
    for (size_t i = 0; i < stats.size(); ++i) stats[i].Amount = amounts[i];
}

// Returns the first problem found, so later ones show up only once it is corrected.
std::string EquipmentSettings::Fault() const {
    const std::pair<const char*, const std::vector<double>*> tables[] = {
        {"Health", &Health},
        {"Damage", &Damage},
        {"AttackSpeed", &AttackSpeed},
        {"CritRate", &CritRate},
        {"CritDamage", &CritDamage},
        {"HealthPercent", &HealthPercent},
        {"DamagePercent", &DamagePercent}};
    for (const auto& [name, table] : tables) {
        bool positive = false;
        for (size_t i = 0; i < table->size(); ++i) {
            const double v = (*table)[i];
            if (!std::isfinite(v) || v < 0)
                return fmt::format("{} holds {} at rank {}", name, v, i + 1);
            // Zeros before the first positive value are accepted, since RollStat yields no stat
            // there. {0, 0, 5, 8} passes, while {0, 5, 0} is reported at rank 3.
            if (positive && v == 0)
                return fmt::format("{} drops to 0 at rank {} after a positive value", name, i + 1);
            positive = positive || v > 0;
        }
    }
    if (!std::isfinite(StatRange) || StatRange < 0)
        return fmt::format("StatRange is {}", StatRange);
    for (double m : {NecromancerModifier, RaceModifier, GlobalModifier})
        if (!std::isfinite(m)) return "a race modifier is not a number";
    // TheOne throws on a second match, so a repeated slot type would otherwise surface only when a
    // stat is rolled.
    if (HasDuplicate(SlotModifiers, [](const dusk::SlotModifier& s) { return s.Type; }))
        return "SlotModifiers lists a slot type twice";
    for (const auto& s : SlotModifiers)
        if (!std::isfinite(s.Modifier)) return "a slot modifier is not a number";
    if (HasDuplicate(EquipmentSlots, [](const EquipmentSlot& s) { return s.Rarity; }))
        return "EquipmentSlots lists a rarity twice";
    for (const auto& s : EquipmentSlots)
        if (s.Amount < 0) return fmt::format("EquipmentSlots holds a count of {}", s.Amount);
    return {};
}

}  // namespace dusk
