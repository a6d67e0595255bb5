#pragma once
// EquipmentSettings and its parts SlotModifier and EquipmentSlot: how equipment stats are rolled
// and grow with the item's rank. JSON keys are the field names.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/types/EquipmentType.h"
#include "core/types/ItemRarity.h"
#include "core/types/StatType.h"
#include "inventory/ItemStat.h"
#include "platform/Record.h"

namespace dusk {

// The multiplier of one equipment slot.
struct SlotModifier {
    dusk::EquipmentType Type = dusk::EquipmentType::Head;
    double Modifier = 0;
    bool operator==(const SlotModifier&) const = default;
};
DUSK_RECORD(SlotModifier, "SlotModifier", (), (Type, Modifier))
DUSK_JSON_ENUMS_BY_NAME(SlotModifier, "Type")

// How many stats an item of one rarity number carries.
struct EquipmentSlot {
    dusk::ItemRarity Rarity = dusk::ItemRarity::Common;
    int32_t Amount = 0;
    bool operator==(const EquipmentSlot&) const = default;
};
DUSK_RECORD(EquipmentSlot, "EquipmentSlot", (), (Rarity, Amount))
DUSK_JSON_ENUMS_BY_NAME(EquipmentSlot, "Rarity")

struct EquipmentSettings {
    // Base value of each stat per equipment rank: entry rank - 1 belongs to rank `rank`.
    std::vector<double> Health;
    std::vector<double> Damage;
    std::vector<double> AttackSpeed;
    std::vector<double> CritRate;
    std::vector<double> CritDamage;
    std::vector<double> HealthPercent;
    std::vector<double> DamagePercent;
    // Relative spread of a rolled value (0.1 = +-10 %).
    double StatRange = 0;
    double NecromancerModifier = 0;
    double RaceModifier = 0;
    double GlobalModifier = 0;
    std::vector<dusk::SlotModifier> SlotModifiers;
    std::vector<dusk::EquipmentSlot> EquipmentSlots;

    // The stat types equipment can roll, in draw order.
    static constexpr std::array<dusk::StatType, 7> AllStats = {
        dusk::StatType::Health,         dusk::StatType::Damage,
        dusk::StatType::AttackSpeed,    dusk::StatType::CriticalChance,
        dusk::StatType::CriticalDamage, dusk::StatType::HealthPercent,
        dusk::StatType::DamagePercent};

    // The Amount of the one slot entry of that rarity number; throws std::runtime_error when
    // there is none or more than one.
    int SlotsAmount(dusk::ItemRarity rarity) const;
    // A stat of `statType` for a piece of `equipmentType` at `rank`, or none when the type has
    // no table or the table's value there is not above 0. Draws the race, then the spread,
    // from the engine's shared generator. Throws std::out_of_range for a rank outside the table.
    std::optional<ItemStat> RollStat(dusk::EquipmentType equipmentType, dusk::StatType statType,
                                     int rank) const;
    // Rescales `stats` from rank `current` up by `ranks` in proportion to their tables. All or
    // nothing: throws (stats untouched) for a rank outside a table, a stat without a table, or
    // a base of 0 or less at the current rank.
    void UpgradeStats(std::vector<ItemStat>& stats, int current, int ranks) const;

    // What makes the record unusable (empty when nothing): a negative or non-finite value, a
    // table that drops back to 0 after a positive entry (a later upgrade would divide by it),
    // a negative spread, a slot type or rarity listed twice, a negative slot count.
    std::string Fault() const;

    bool operator==(const EquipmentSettings&) const = default;

  private:
    // The table of a stat type; null for types without one.
    const std::vector<double>* Table(dusk::StatType type) const;
    double SlotModifier(dusk::EquipmentType type) const;
    double StatModifier(dusk::RaceType race) const;
};
DUSK_RECORD(EquipmentSettings, "EquipmentSettings", (),
            (Health, Damage, AttackSpeed, CritRate, CritDamage, HealthPercent, DamagePercent,
             StatRange, NecromancerModifier, RaceModifier, GlobalModifier, SlotModifiers,
             EquipmentSlots))

}  // namespace dusk
