#pragma once
// The upgrade view of one minion card: its level-up (Nether, Souls at the gates), its rank-up
// with fodder cards, its lock, browsing through the bag it was opened from, and its stats.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/Item.h"
#include "inventory/LevelUpRules.h"
#include "inventory/Minion.h"

namespace dusk {

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Label;
class Toggle;
}  // namespace ui
}  // namespace engine
class BagObject;
class InventoryPooledDataProvider;
class ItemDatabaseObject;
class MinionCardObject;
class MinionUpgradeConfigReference;
struct MinionUpgradeConfig;
struct RankUpRequirement;
struct RankUpRequirements;

class ArmoryUpgradeView : public engine::Behaviour {
  public:
    // --- configuration (the inventory's when unset) ---
    engine::Ref<ItemDatabaseObject> database;
    engine::Ref<BagObject> upgradeBag, fodderBag;
    engine::Ref<MinionUpgradeConfigReference> minionUpgrade;

    // --- display ---
    engine::Ref<engine::ui::Label> Name, Level;
    engine::Ref<engine::ui::Button> Previous, Next;
    // Prefab names of the effect and the result card.
    std::string UpgradeParticleTemplate, UpgradeMinionResultTemplate;
    std::string UpgradeMinionCardTemplate = "Inventory/UpgradeMinionCardButton";
    engine::Ref<engine::ui::Toggle> Lock;
    engine::Ref<dusk::InventoryPooledDataProvider> InventoryPooledDataProvider;
    engine::Ref<engine::SceneObject> Types, Zombie, Skeletal, Ethereal, Vampiric;
    engine::Ref<engine::SceneObject> Ranks;
    engine::Ref<engine::ui::Label> Power, Mana, Capacity, Health, Damage;
    engine::Ref<engine::ui::Label> LevelUpText;
    engine::Ref<engine::ui::Button> LevelUp;
    engine::Ref<engine::ui::Toggle> Equipment;  // starts off
    engine::Ref<engine::SceneObject> LevelParticleParent;
    // Holds the requirement cards of the current step, one per slot of upgradeBag.
    engine::Ref<engine::SceneObject> Requirements;
    engine::Ref<engine::ui::Label> RankMax;
    engine::Ref<engine::ui::Button> RankUp;
    engine::Ref<engine::SceneObject> RankUpNotification;
    engine::Ref<engine::ui::Label> RankUpText;
    engine::Ref<engine::SceneObject> Result;
    engine::Ref<engine::Behaviour>
        AbilityPreview;  // the shown minion's abilities (an IAbilityPreview)

    UpgradeEffect effect;  // at most one each half second

    std::shared_ptr<dusk::Item> Item() const { return item; }
    BagObject* Bag() const { return bagObject.get(); }
    BagObject* FodderBag() const { return fodderBag.get(); }
    const MinionCardObject* ItemObject() const { return itemObject; }
    // The model of the shown card; only meaningful while a card is shown.
    const dusk::Minion* Minion() const { return minion.get(); }
    ItemDatabaseObject* Database() const;
    const MinionUpgradeConfig& MinionUpgrade() const;

    void SetData(std::shared_ptr<dusk::Item> item, BagObject* bag);
    void PressedLevelUp();
    void PressedRankUp();
    void PressedLock(bool value);
    void PressedPreviousButton();
    void PressedNextButton();
    std::vector<dusk::RankUpRequirements> RankUpRequirements() const;
    bool IsMaxLevel() const;
    bool IsMaxRank() const;
    // The next level-up's price and currency, and whether the balance covers it.
    double LevelUpCost() const;
    bool CanAffordLevelUp() const;
    void ClearResult();
    // The shown card's name and "Level 12" lines, and its race badge and rank pips on the given
    // parts (the rank path popup shows the same).
    std::string NameText() const;
    std::string LevelText() const;
    void ShowTypesAndRanks(engine::SceneObject* types, engine::SceneObject* const (&races)[4],
                           engine::SceneObject* ranks) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void BuildRequirements();
    void PlayUpgradeParticle();
    void Refresh();
    void Browse(std::shared_ptr<dusk::Item> to);
    void AfterUpgrade();

    std::shared_ptr<dusk::Item> item;
    engine::Ref<BagObject> bagObject;
    const MinionCardObject* itemObject = nullptr;
    std::unique_ptr<dusk::Minion> minion;
};

}  // namespace dusk
