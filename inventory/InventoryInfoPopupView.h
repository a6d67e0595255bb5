#pragma once
// Explains an item-held currency and leads to where it is spent: the texts and the go-to
// press follow the item's first currency. A go-to target whose screen is missing is skipped;
// the popup hides in every case.
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "engine/Ref.h"
#include "inventory/BagSlotPopup.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
class Toggle;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class ItemDatabaseObject;
class MenuButtonV2;
class MiscObject;

class InventoryInfoPopupView : public BagSlotPopup {
  public:
    struct Texts {
        std::string Title, Description, GoToButtonLabel;
        bool operator==(const Texts&) const = default;
    };

    engine::Ref<ItemDatabaseObject> database;  // the misc database; the inventory's when unset
    engine::Ref<engine::SceneObject> Preview;
    engine::Ref<engine::ui::Label> Title, Description, GoToButtonLabel;
    engine::Ref<engine::ui::Button> GoToButton;
    std::string PreviewTemplate = "Inventory/PreviewMiscButton";
    const MiscObject* itemObject = nullptr;
    std::vector<engine::Ref<MenuButtonV2>> navigationMenuButtons;
    engine::Ref<engine::ui::Button> reliquaryButton, tombOfRuinButton;
    engine::Ref<engine::ui::Toggle> reliquaryUpgradeTab, minionSummonTab, minionSummonNormalTab,
        minionSummonFactionTab, necromancerSkillsTab;

    // The three terms of a first currency.
    static Texts TermsOf(CurrencyType currency);

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag);
    void PressedGoTo();

    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SwitchOnMenu(size_t index) const;
};

}  // namespace dusk
