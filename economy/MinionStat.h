#pragma once
// One stat amount: the base of the rolled equipment stats and of the talent stats.
#include "core/types/StatType.h"
#include "platform/Record.h"

namespace dusk {

struct MinionStat {
    dusk::StatType Type = dusk::StatType::Power;
    double Amount = 0;

    MinionStat() = default;
    MinionStat(dusk::StatType type, double amount) : Type(type), Amount(amount) {}
    bool operator==(const MinionStat&) const = default;
};
DUSK_RECORD(MinionStat, "Quillmoss.Viri.Inventory.MinionStat", (), (Type, Amount))

}  // namespace dusk
