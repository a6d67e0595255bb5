/*
 * Keeps one item, the model built from it and the bags a rank-up works with. SetData replaces item
 * and model together; the presses change the item and then go through SetData, and the toggle and
 * bag handlers only mark the stats for the next tick.
 */
#pragma once
// The necromancer's panel of the armory: its level-ups (Nether, Souls at the gates) and its
// rank-ups with minion cards the player picks in the fodder popup, any minion of the rank.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"
#include "inventory/LevelUpRules.h"
#include "inventory/Minion.h"

namespace dusk {

namespace engine::ui {
class Button;
class Label;
class Toggle;
}  // namespace engine::ui
class ItemDatabaseObject;
class NecromancerUpgradeConfigReference;
struct MinionUpgradeConfig;

class ArmoryNecromancerView : public engine::Behaviour {
  public:
    // --- configuration (the inventory's when unset) ---
    std::string necromancerID = "battle-necromancer";
    // Only necromancerBag and cardsBag fall back to the inventory's. The other two are used as
    // set, and PressedRankUp does nothing when either is unset.
    engine::Ref<BagObject> necromancerBag, cardsBag, upgradeBag, fodderBag;
    engine::Ref<ItemDatabaseObject> database;
    engine::Ref<NecromancerUpgradeConfigReference> necromancerUpgrade;

    // --- display ---
    engine::Ref<engine::ui::Label> Level;
    // With an empty result template no result card is made.
    std::string UpgradeParticleTemplate, UpgradeMinionResultTemplate;
    std::string UpgradeMinionCardTemplate = "Inventory/UpgradeMinionCardButton";
    engine::Ref<engine::SceneObject> Ranks;
    engine::Ref<engine::ui::Label> Power, Mana, ManaRegen, Health, Damage;
    engine::Ref<engine::ui::Label> LevelUpText;
    engine::Ref<engine::ui::Button> LevelUp;
    engine::Ref<engine::ui::Toggle> Equipment;
    engine::Ref<engine::SceneObject> LevelParticleParent, Requirements;
    engine::Ref<engine::ui::Label> RankMax;
    engine::Ref<engine::ui::Button> RankUp;
    engine::Ref<engine::SceneObject> RankUpNotification, Result;

    UpgradeEffect effect;
    // Set by SetData, the equipment toggle and equipped bag changes; cleared by OnTick once the
    // stats are rewritten.
    bool _levelDetailsDirty = false;

    const MinionUpgradeConfig& NecromancerUpgrade() const;
    std::shared_ptr<dusk::Item> Item() const { return _item; }
    // Owned by the view and replaced on each SetData, so do not keep the pointer across an
    // upgrade. Null before the first item.
    const Minion* Necromancer() const { return _necromancer.get(); }
    bool IsMaxLevel() const;
    bool IsMaxRank() const;

    void SetData(std::shared_ptr<dusk::Item> item);
    void PressedLevelUp();
    void PressedRankUp();
    void PressedEquipment(bool isOn);
    void OnEquippedBagChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    void ClearFodderBag();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    engine::Routine<> StartUp();
    BagObject* Bag(const engine::Ref<BagObject>& own, BagObject* (*inventory)()) const;

    std::shared_ptr<dusk::Item> _item;
    std::unique_ptr<Minion> _necromancer;
    // The bag whose OnItemsChanged this view is subscribed to; unset if there was none at start.
    engine::Ref<BagObject> watchedEquipment;
};

}  // namespace dusk
