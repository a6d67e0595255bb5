#pragma once
// The front door of a campaign battle: enters, retries, continues, completes and leaves a
// stage; builds minion models for the menus; and holds the battle tuning values.
#include <string>
#include <vector>

#include "battle/flow/MinionFactory.h"
#include "core/config/BattleSettings.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/save/ScriptableSingletonManager.h"
#include "inventory/Minion.h"

namespace dusk {
class BagObject;
class Item;
}  // namespace dusk

namespace dusk::battle {

class CampaignBattleContextAsset;

// The asset names the manager's JSON gives.
struct BattleManagerNames {
    std::string campaignContext = "battle/CampaignContext";
    std::string bag;
    std::string settings = "battle/BattleSettings";
};
DUSK_RECORD(BattleManagerNames, "BattleManagerNames", (), (campaignContext, bag, settings))

class BattleManager : public ScriptableSingletonManager<BattleManager> {
  public:
    static constexpr const char* kSettingsAsset = BattleSettingsConfiguration::kDefaultAsset;

    CampaignBattleContextAsset* campaignContext = nullptr;
    const BagObject* bag = nullptr;
    const BattleSettingsConfiguration* settings = nullptr;

    void Bind(std::string_view json) override;

    // The campaign context (stored on first read).
    static CampaignBattleContextAsset* Context();
    const BagObject* Bag() const { return bag; }
    // The battle tuning in use: the manager's asset, or the default one without a manager.
    static const BattleSettings& Settings();
    static dusk::MinionFactory& MinionFactory();

    static void EnterCampaign(int selectedStageIndex);
    static void EnterCampaign();
    static void EnterCampaign(int selectedStageIndex, const BagObject* teamBag,
                              const BagObject* ownedBag, const BagObject* necroBag, int sceneIndex);
    static void EnterCampaign(const BagObject* teamBag, const BagObject* ownedBag,
                              const BagObject* necroBag, int sceneIndex);
    static void Victory();
    static void TryAgain();
    static void Next();
    static void Menu(bool showConfirmation);
    static void ReloadMinions(const BagObject* teamBag, const BagObject* ownedBag,
                              const BagObject* necroBag);
    static void ReloadMinions();
    static const std::vector<dusk::Minion>& Minions();
    // The model of a minion card at the item's rank and level; std::invalid_argument for an
    // item whose definition is not a minion card.
    static dusk::Minion MinionData(const Item& item);
    static dusk::Minion MinionData(GeneratorType type, int rank, int level);
    static void LevelStartedAnalytics();
    static void VictoryAnalytics();
    static void LoseAnalytics();

  private:
    static BattleManager& Required();
    CampaignBattleContextAsset* _context = nullptr;
};

}  // namespace dusk::battle
