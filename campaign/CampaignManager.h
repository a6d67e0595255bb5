#pragma once
// The campaign's one owner: the kingdoms with their live progress, the current kingdom and
// difficulty, the stage reward tables, and the inputs stages are built from. It saves
// everything under "campaign.save" and rebuilds the current kingdom's stages when the kingdom,
// the difficulty or the remote configuration changes.
//
// The saved record is applied on the main thread in the load handler; no worker touches the
// progress, and stage tasks read the copy their population took.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageRewards.h"
#include "core/save/IDataProvider.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "platform/Values.h"

namespace dusk {

class RemoteConfigurationManager;
namespace platform {
struct ConfigResponse;
}

struct NewCampaignSaveFile : SaveFile {
    int32_t currentKingdom = 0;
    int32_t currentDifficulty = 0;
    std::vector<KingdomDifficultyProgress> progress;
    bool operator==(const NewCampaignSaveFile&) const = default;
};
DUSK_RECORD(NewCampaignSaveFile, "Quillmoss.Campaign.NewCampaignSaveFile", (SaveFile),
            (currentKingdom, currentDifficulty, progress))

// The asset names of one kingdom in the manager's JSON: its stage halves, then per difficulty
// (in enumeration order) the enemy configurations and the progress.
struct CampaignKingdomNames {
    int32_t kingdomId = 0;
    std::vector<std::string> stageConfigs;
    std::vector<std::string> enemies;
    std::vector<std::string> progress;
};
DUSK_RECORD(CampaignKingdomNames, "CampaignKingdomNames", (),
            (kingdomId, stageConfigs, enemies, progress))

struct CampaignManagerNames {
    std::vector<CampaignKingdomNames> kingdoms;
    std::string remoteK1StageRewards;
    std::string remoteK2StageRewards;
    std::string enemyBaseValues;
    std::string enemyRankModifiers;
    double enemyStatGrowth = 1.01;
    bool debug = true;
    std::string color = "#FFFFFF";  // "#RRGGBB" or "#RRGGBBAA"
};
DUSK_RECORD(CampaignManagerNames, "CampaignManagerNames", (),
            (kingdoms, remoteK1StageRewards, remoteK2StageRewards, enemyBaseValues,
             enemyRankModifiers, enemyStatGrowth, debug, color))

class CampaignManager : public ScriptableSingletonManager<CampaignManager>,
                        public IDataProvider,
                        public IKingdomFactoryDependencies {
  public:
    static constexpr const char* StaticKey = "campaign.save";
    static inline engine::StaticEvent<> DifficultyChanged;
    static inline engine::StaticEvent<> KingdomChanged;

    std::vector<std::unique_ptr<dusk::Kingdom>> kingdoms;
    const K1StageRewardsReference* remoteK1StageRewards = nullptr;
    const K2StageRewardsReference* remoteK2StageRewards = nullptr;
    int32_t currentKingdom = 0;
    StageDifficulty currentDifficulty = StageDifficulty::Normal;
    const EnemyBaseValuesReference* enemyBaseValues = nullptr;
    const RankModifiersReference* enemyRankModifiers = nullptr;
    double enemyStatGrowth = 1.01;
    bool debug = true;
    engine::Color color;

    // --- the campaign (static ones act on the instance; std::logic_error without one)
    static CampaignManager& Get();
    static std::vector<std::unique_ptr<dusk::Kingdom>>& Kingdoms();
    // Not validated; std::out_of_range outside the list.
    static dusk::Kingdom& GetKingdom(int index);
    // The current kingdom, validated (its stages rebuilt when their count is off).
    static dusk::Kingdom& Kingdom();
    int32_t CurrentKingdom() const { return currentKingdom; }
    void CurrentKingdom(int32_t value);
    StageDifficulty CurrentDifficulty() const { return currentDifficulty; }
    void CurrentDifficulty(StageDifficulty value);
    void SelectKingdom(int32_t index) { CurrentKingdom(index); }
    void SelectKingdomAndDifficulty(int32_t kingdom, StageDifficulty difficulty);

    static int32_t CurrentStageIndex();
    static int32_t StagesCleared();
    // std::out_of_range for a stage not built (yet).
    static const dusk::Stage& Stage(int32_t stageIndex);
    static bool DifficultyUnlocked(StageDifficulty difficulty);
    static bool K2Unlocked();
    static KingdomDifficultyProgress& Progress();
    static KingdomDifficultyProgress& Progress(StageDifficulty difficulty);
    static int32_t UnlockedChestCount();
    // Completes the stage on the current difficulty of the current kingdom, then saves.
    static void CompleteStage(int32_t selectedStageIndex);
    // Records the claim, then saves; std::out_of_range outside the progress.
    static void ClaimChest(int32_t stageId, int32_t rewardId);
    // The same in a kingdom at a difficulty (a map's own, whichever is current).
    static void ClaimChest(int32_t kingdom, StageDifficulty difficulty, int32_t stageId,
                           int32_t rewardId);
    const IKingdomStageRewards& KingdomStageRewards(int32_t kingdomIndex) const;
    std::vector<CurrencyDouble> StageRewards(int32_t kingdom, StageDifficulty difficulty,
                                             int32_t stage) const;
    // Debug: every stage of the kingdom below the difficulty completed, up to the index on it.
    void SetProgress(int32_t kingdomIndex, StageDifficulty helperDifficulty, int32_t helperIndex);

    // --- saving
    std::string Key() const override { return StaticKey; }
    NewCampaignSaveFile Data() const;
    void Save() const;
    void Populate();
    // The save store's load handler: reset, apply the record (fitted, with what was refused
    // logged), populate.
    void OnLoad();
    void RePopulate(RemoteConfigurationManager& sender, const platform::ConfigResponse& response);

    // --- enemy factory inputs
    const IUnitConfigProvider<EnemyType, EnemyConfig>* Configs() const override;
    const UnitBaseValues<EnemyType, EnemyBase>& Values() const override;
    const dusk::RankModifiers& RankModifiers() const override;
    double StatGrowth() const override { return enemyStatGrowth; }

    // --- remote keys and authoring
    static std::string RemoteKeyBase(int32_t kingdomIndex);
    static std::string StageLevelsString(int32_t i);
    static std::string RemoteKeyStageDefinitions(int32_t kingdomIndex, int32_t i);
    static std::string RemoteKeyDifficultyEnemies(int32_t kingdomIndex, StageDifficulty d);
    static std::string RemoteKeyStageRewards(int32_t kingdomIndex, StageDifficulty d);
    // Where the authoring tools keep the campaign's local and remote assets.
    static constexpr const char* DirectoryPath = "Campaign/";
    static constexpr const char* RemoteDirectoryPath = "Campaign/";
    static std::string KingdomStagePath(int32_t kingdomIndex, int32_t i);
    static std::string KingdomDifficultyEnemiesPath(int32_t kingdomIndex, StageDifficulty d);
    static std::string KingdomDifficultyProgressPath(int32_t kingdomIndex, StageDifficulty d);
    // "#RRGGBB" of a colour's channels (each clamped to 0..1).
    static std::string ToRGBHex(float r, float g, float b);
    static uint8_t ToByte(float f);
    // Creates both asset folders under the resource root when missing; std::filesystem_error
    // when it cannot.
    static void Load();
    // The authoring tools' log: nothing is written.
    static void Log(std::string_view message);

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplySave(const NewCampaignSaveFile& saved);
};
DUSK_SAVE_PROVIDER(CampaignManager, NewCampaignSaveFile)

}  // namespace dusk
