#include "inventory/CardsBagUpgradeButton.h"

#include <string>

#include "core/types/CurrencyType.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "inventory/InventoryManager.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"
#include "ui/StyleGuide.h"

namespace dusk {

void CardsBagUpgradeButton::OnCreate() {
    Behaviour::OnCreate();
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, &CardsBagUpgradeButton::PressedButton);
}

void CardsBagUpgradeButton::OnTick() {
    if (!InventoryManager::IsReady()) return;
    if (engine::ui::Button* b = button.get())
        b->interactable = !InventoryManager::CardsBagUpgradeMaxed();
}

void CardsBagUpgradeButton::PressedButton() {
    if (!InventoryManager::IsReady() || InventoryManager::CardsBagUpgradeMaxed()) return;
    const int gained = InventoryManager::CardsBagUpgradeSize() - InventoryManager::CardsBagSize();
    const std::string icon = StyleGuide::CurrencyIconString(CurrencyType::Blood, 150);
    GUIManager::ShowQuestion(
        {.titleKey = "UpgradeInventory",
         .questionKey = "InventoryUpgrade",
         .yesKey = "ValueAndIcon",
         .noKey = "Cancel",
         .answer =
             [](bool yes) {
                 if (yes) Upgrade();
             },
         .centered = true,
         .questionReplaceKeys = Question::Pairs{{"size", std::to_string(gained)}},
         .yesReplaceKeys = Question::Pairs{
             {"value", std::to_string(InventoryManager::CardsBagUpgradeCost())}, {"icon", icon}}});
}

void CardsBagUpgradeButton::Upgrade() {
    if (!InventoryManager::IsReady() || InventoryManager::CardsBagUpgradeMaxed()) return;
    const double cost = InventoryManager::CardsBagUpgradeCost();
    if (IdleManager::PremiumCurrency() >= cost) {
        IdleManager::AddPremiumCurrency(-cost, 0);
        InventoryManager::UpgradeCardsBagSize();
        return;
    }
    GUIManager::ShowQuestion(
        {.titleKey = "UpgradeInventory",
         .questionKey = "InventoryUpgradeNotEnough",
         .yesKey = "Shop",
         .noKey = "Okay",
         .answer =
             [cost](bool yes) {
                 if (yes) GUIManager::ShowBloodPack(cost);
             },
         .centered = true,
         .questionReplaceKeys =
             Question::Pairs{{"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)}}});
}

}  // namespace dusk
