/*
 * Treats the tier as an index into the price list: the entry at the tier is the next price, and
 * the entries below it add up to what has been spent. Upgrade reports a purchase, raises the tier
 * and announces it, while the object at the end tells the interface sounds whether a research has
 * reached its cap.
 */
#include "economy/ResearchModifier.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/audio/IResearchProgress.h"
#include "core/events/EventManager.h"
#include "online/AnalyticsManager.h"

namespace dusk {

ResearchModifier::ResearchModifier(int32_t tier, int32_t tierMax, double modifier,
                                   std::shared_ptr<JSONArray> upgradeCost, std::string key) {
    UpdateValues(tier, tierMax, modifier, std::move(upgradeCost), std::move(key));
}

void ResearchModifier::UpdateValues(int32_t tier_, int32_t tierMax_, double modifier_,
                                    std::shared_ptr<JSONArray> upgradeCost_, std::string key_) {
    tier = tier_;
    tierMax = tierMax_;
    modifier = modifier_;
    upgradeCost = std::move(upgradeCost_);
    key = std::move(key_);
}

double ResearchModifier::UpgradeCost() const {
    // The tier is checked before the cast because a negative one would turn into a huge index.
    // Without a price list the cost is 0.
    return upgradeCost && tier >= 0 ? upgradeCost->At(static_cast<size_t>(tier)) : 0;
}

double ResearchModifier::AccumulatedCost() const {
    double sum = 0;
    // With prices 10, 20 and 40 and tier 2, this adds entries 0 and 1 and gives 30.
    for (int32_t i = 0; i < tier && upgradeCost; ++i)
        sum += upgradeCost->At(static_cast<size_t>(i));
    return sum;
}

void ResearchModifier::Upgrade(ResearchUpgradeType researchType) {
    // Reported before the tier goes up, so that analytics gets the old tier together with the
    // price of leaving it. The event comes afterwards and shows its handlers the new tier.
    AnalyticsManager::ResearchUpgrade(boost::describe::enum_to_string(researchType, "?"), tier,
                                      UpgradeCost());
    ++tier;
    EventManager::ON_RESEARCH_PURCHASED(*this);
}

// --- what the interface sounds read of a research bought

namespace {
// Registered when the program starts, so it is there whenever a research can be bought.
class ResearchProgress final : public IResearchProgress {
  public:
    ResearchProgress() { Register(this); }

    bool AtMaxTier(const ResearchModifier& research) override {
        return research.tier == research.tierMax;
    }
};

ResearchProgress researchProgress;
}  // namespace

}  // namespace dusk
