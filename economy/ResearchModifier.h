#pragma once
// One research: tiers bought with Blood, a value per tier and the price of each tier. The
// record is stored as it is in "research.save", its cost list as the JSON reader's array node.
#include <cstdint>
#include <memory>
#include <string>

#include "economy/JSONArray.h"
#include "economy/ResearchUpgradeType.h"
#include "platform/Record.h"

namespace dusk {

class ResearchModifier {
  public:
    std::string key;      // the remote key it was built from ("summoningStone", "walkSpeed_Zombie")
    double modifier = 0;  // value per tier
    int32_t tier = 0;     // tiers bought, 0 to tierMax
    int32_t tierMax = 0;  // number of tiers
    std::shared_ptr<JSONArray> upgradeCost;  // entry i: the price from tier i to i + 1

    ResearchModifier() = default;
    ResearchModifier(int32_t tier, int32_t tierMax, double modifier,
                     std::shared_ptr<JSONArray> upgradeCost, std::string key);
    void UpdateValues(int32_t tier, int32_t tierMax, double modifier,
                      std::shared_ptr<JSONArray> upgradeCost, std::string key);

    const std::string& Key() const { return key; }
    int32_t Tier() const { return tier; }
    void SetTier(int32_t value) { tier = value; }
    int32_t TierMax() const { return tierMax; }
    double Modifier() const { return modifier * tier; }
    double ModifierPreview(int32_t t) const { return modifier * t; }
    // The next tier's price; 0 past the list's end.
    double UpgradeCost() const;
    // The Blood spent on the tiers bought.
    double AccumulatedCost() const;
    void Clear() { tier = 0; }
    // Reports the purchase, adds a tier and raises RESEARCH_PURCHASED. The caller checks the
    // cap and takes the Blood.
    void Upgrade(ResearchUpgradeType researchType);
};
DUSK_RECORD(ResearchModifier, "Quillmoss.Viri.ResearchModifier", (),
            (key, modifier, tier, tierMax, upgradeCost))

}  // namespace dusk
