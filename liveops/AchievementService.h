#pragma once
// The achievements: one group per configured group, or per minion type for the minion kinds,
// with their collected tiers in "achievements.save". Built again at every load of the save store;
// achievements never reset.
#include <memory>
#include <string>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "engine/Ref.h"
#include "liveops/AchievementConfigsReference.h"
#include "liveops/AchievementSave.h"
#include "liveops/IQuest.h"

namespace dusk {
class BagObject;
class MinionBaseValuesReference;
class MinionCardObject;
}  // namespace dusk

namespace dusk::quest {

class AchievementGroup;

class AchievementService : public IQuestList, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "achievements.save";

    ~AchievementService() override;

    std::vector<std::shared_ptr<IQuest>> groups;
    engine::Ref<AchievementConfigsReference> remoteConfigReference;
    std::shared_ptr<AchievementSave> save;
    engine::Ref<BagObject> cardsBag;
    engine::Ref<BagObject> necromancerBag;
    engine::Ref<MinionBaseValuesReference> minionBaseValues;

    const std::vector<std::shared_ptr<IQuest>>& List() override { return groups; }
    int CanCollectCount() override;
    std::string Key() const override { return StaticKey; }

    const AchievementsConfig& MainConfig() const;
    void Load();
    void Save();
    // The group's standing now.
    int Status(const AchievementGroup& group) const;
    int CollectedIndex(AchievementType type, GeneratorType minionType) const;
    void SetCollectedIndex(AchievementType type, GeneratorType minionType, int index);
    void OnUpdated() { _canCollectCountCache = -1; }

    int MinionIndex(GeneratorType type) const;
    int MinionMaxRank(GeneratorType type) const;
    int MinionMaxLevel(GeneratorType type) const;
    bool MinionUnlocked(GeneratorType type) const;
    int NecromancerMaxRank() const;
    int RankMaxIndex(GeneratorType type) const;
    int LevelMaxIndex(GeneratorType type) const;
    static int RankMaxIndexFor(ItemRarity rarity);
    static int RarityBasedMaxRank(ItemRarity rarity);
    static int RarityBasedMaxRankLevel(ItemRarity rarity);

  private:
    void DisposeGroups();
    ItemRarity Rarity(GeneratorType type) const;
    // The first card of that minion type in the cards bag's database, or null.
    const MinionCardObject* Card(GeneratorType type) const;
    int _canCollectCountCache = -1;
};
DUSK_SAVE_PROVIDER(AchievementService, AchievementSave)

}  // namespace dusk::quest
