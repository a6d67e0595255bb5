#pragma once
// The detail popup of one piece of equipment: slot title, tile, stats, equip and unequip, the
// stat reroll (by ad, a few a day and only with nothing locked, or by Blood for every unlocked
// stat) and the upgrade panel. The daily ad count lives in the preferences.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/time/DateTimeManager.h"
#include "engine/Ref.h"
#include "inventory/Item.h"
#include "ui/Popup.h"

namespace dusk {

namespace engine::ui {
class Button;
class Label;
class Toggle;
}  // namespace engine::ui
class AdsManager;
class BagObject;
class EquipmentObject;
class EquipmentRerollReference;
class EquipmentUpgradeView;
class ItemDatabaseObject;
struct EquipmentReroll;

class EquipmentView : public Popup {
  public:
    static constexpr const char* kAdsWatchedKey = "equipmentRerolledAdsWatched";
    static constexpr const char* kLastResetKey = "equipmentRerolledLastReset";
    static constexpr const char* kPlacement = "Stat Reroll";

    // --- the inventory's when unset ---
    engine::Ref<ItemDatabaseObject> database;
    engine::Ref<BagObject> equipmentBag, equippedBag;
    engine::Ref<EquipmentRerollReference> equipmentReroll;

    engine::Ref<EquipmentUpgradeView> upgradeView;
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::SceneObject> Preview, ItemStats, RerollStats;
    engine::Ref<engine::ui::Button> Equip, Unequip, RerollWatchAd, RerollPremium;
    engine::Ref<engine::ui::Label> RerollWatchAdText, RerollPremiumText;
    std::string PreviewTemplate, ItemStatTemplate, RerollStatTemplate;

    double rerollCost = 0;
    bool waitingResult = false;
    std::deque<bool> toggleState;

    std::shared_ptr<dusk::Item> Item() const { return item; }
    const EquipmentObject* ItemObject() const;
    BagObject* EquipmentBag() const;
    BagObject* EquippedBag() const;
    const dusk::EquipmentReroll& EquipmentReroll() const;

    // The stored time of the last count change; the eastern time now when it is missing, not a
    // number or outside the calendar.
    static DateTime LastReset();
    static void SetLastReset(DateTime value);
    // Today's (eastern) ad rerolls; a count of an earlier day reads as 0.
    static int AdsWatched();
    static void SetAdsWatched(int value);
    // The reroll rows' toggles, in stat order.
    std::vector<engine::ui::Toggle*> RerollToggles() const;

    // Shows a piece; the bag is not used (the view works on its own equipment bag).
    void SetData(std::shared_ptr<dusk::Item> piece, BagObject* bagObject);
    void PressedEquip();
    void PressedUnequip();
    void PressedRerollWatchAd();
    void PressedRerollPremium();
    void WatchAdComplete();
    void OnFinishedAd();
    void OnFailedAd();

    // Of a stack of copies of `piece` in `bag`, the others become an item of their own (same
    // fields, a new identity) first, so a change to one piece changes only that one.
    static void SplitCopies(BagObject* bag, const std::shared_ptr<dusk::Item>& piece);

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnTick() override;
    void OnLateTick() override;

  private:
    void Rebuild();
    // Listens to the ads manager there is now (none yet at creation: the next ad press).
    void Listen();
    void ClearRows();

    std::shared_ptr<dusk::Item> item;
    engine::Ref<engine::SceneObject> tile;
    engine::Ref<AdsManager> listened_;
};

}  // namespace dusk
