#pragma once
// SummonCost, GachaSettings, GachaSettingsReference: what the summon altars give and take, and
// the rarity weights of a summoned card.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "platform/Record.h"

namespace dusk {

struct SummonCost {
    int32_t Amount = 1;  // cards
    int32_t Cost = 1;    // coffins
    bool operator==(const SummonCost&) const = default;
};
DUSK_RECORD(SummonCost, "Quillmoss.Viri.SummonCost", (), (Amount, Cost))

struct GachaSettings {
    // Weights of Uncommon, Rare, Epic and Legendary, in that order.
    std::vector<float> SummonRates{0.6f, 0.3f, 0.08f, 0.02f};
    SummonCost SummonSingle{1, 1};
    SummonCost SummonBulk{10, 10};
    float FactionCost = 50;   // blood to switch the race altar
    float CurrencyCost = 25;  // blood per coffin
    bool operator==(const GachaSettings&) const = default;
};
DUSK_RECORD(GachaSettings, "Quillmoss.Viri.GachaSettings", (),
            (SummonRates, SummonSingle, SummonBulk, FactionCost, CurrencyCost))

// Negative weights, a summon of no cards and a negative cost or price would grant or
// loop; such values are refused.
std::string ValidationError(const GachaSettings& settings);

class GachaSettingsReference : public CheckedRemoteReferenceData<GachaSettings> {};

}  // namespace dusk
