#pragma once
// K1DifficultyStageRewards, K2DifficultyStageRewards,
// KingdomStageRewards, K1StageRewardsConfig, K2StageRewardsConfig and their references: what a
// won stage pays, one rule per difficulty; the first kingdom pays Nether and Souls by steps,
// the others Pages with bonus Scrolls and Tomes every few stages.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "core/types/StageDifficulty.h"
#include "economy/CurrencyDouble.h"
#include "platform/Record.h"

namespace dusk {

struct K1DifficultyStageRewards {
    StageDifficulty difficulty = StageDifficulty::Normal;
    int32_t minimumStageIndexForPages = 0;  // counted from 1; 0 pays from the first stage
    int32_t pagesPerStage = 2;
    double netherBase = 1000;
    int32_t netherGrowth = 800;
    int32_t growthIndex = 5;  // stages per Nether step
    int32_t soulRatio = 24;   // Souls are Nether divided by this

    // `stage` counts from 0.
    std::vector<CurrencyDouble> Reward(int32_t stage) const;
};
DUSK_RECORD(K1DifficultyStageRewards, "Quillmoss.Campaign.K1DifficultyStageRewards", (),
            (difficulty, minimumStageIndexForPages, pagesPerStage, netherBase, netherGrowth,
             growthIndex, soulRatio))

struct K2DifficultyStageRewards {
    StageDifficulty difficulty = StageDifficulty::Normal;
    int32_t pagesPerStage = 0;
    int32_t everyXthStage = 0;  // period of the bonus stages
    int32_t scrollsPerXthStage = 0;
    int32_t tomesPerXthStage = 0;

    std::vector<CurrencyDouble> Reward(int32_t stage) const;
};
DUSK_RECORD(K2DifficultyStageRewards, "Quillmoss.Campaign.K2DifficultyStageRewards", (),
            (difficulty, pagesPerStage, everyXthStage, scrollsPerXthStage, tomesPerXthStage))

class IKingdomStageRewards {
  public:
    virtual ~IKingdomStageRewards() = default;
    virtual std::vector<CurrencyDouble> StageReward(StageDifficulty difficulty,
                                                    int32_t stage) const = 0;
};

template <class T>
struct KingdomStageRewards : IKingdomStageRewards {
    std::vector<T> difficulties;

    // The first rule of the difficulty; an empty list without one.
    std::vector<CurrencyDouble> StageReward(StageDifficulty difficulty,
                                            int32_t stage) const override {
        for (const T& rule : difficulties)
            if (rule.difficulty == difficulty) return rule.Reward(stage);
        return {};
    }
    BOOST_DESCRIBE_CLASS(KingdomStageRewards, (), (difficulties), (), ())
};
template <class T>
constexpr platform::RecordName dusk_record_name(platform::RecordTag<KingdomStageRewards<T>>) {
    return {"KingdomStageRewards`1", platform::kGameLibrary, false};
}

using K1StageRewardsConfig = KingdomStageRewards<K1DifficultyStageRewards>;
using K2StageRewardsConfig = KingdomStageRewards<K2DifficultyStageRewards>;

// Rules that would divide by zero are refused on arrival.
std::string ValidationError(const K1StageRewardsConfig& table);
std::string ValidationError(const K2StageRewardsConfig& table);

class K1StageRewardsReference : public CheckedRemoteReferenceData<K1StageRewardsConfig> {
  public:
    const IKingdomStageRewards& KingdomStageRewards() const { return Value(); }
};
class K2StageRewardsReference : public CheckedRemoteReferenceData<K2StageRewardsConfig> {
  public:
    const IKingdomStageRewards& KingdomStageRewards() const { return Value(); }
};

}  // namespace dusk
