/*
 * Decides whether a minion's next level can be bought, takes the price and draws the matching
 * button state. Show and Pay both rely on CanAfford, so what the button offers and what is charged
 * follow one test. UpgradeEffect is independent of these rules: it keeps one effect instance and
 * restarts it at a limited rate.
 */
#include "inventory/LevelUpRules.h"

#include <string_view>

#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/Minion.h"
#include "inventory/MinionUpgradeConfig.h"
#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

std::string L(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}
// Any currency other than Souls is read from the soft balance; Pay splits the same way, so the
// balance tested is the one charged.
double Balance(CurrencyType currency) {
    return currency == CurrencyType::Souls ? IdleManager::AscensionCurrency()
                                           : IdleManager::SoftCurrency();
}

}  // namespace

bool LevelUpRules::CanAfford(const MinionUpgradeConfig& config, const Minion& minion) {
    // The cap is tested first, so no price is asked for a level that does not exist.
    return !config.IsLevelUpgradeMaxed(minion) &&
           Balance(config.LevelUpgradeCurrency(minion)) >= config.LevelUpgradeCost(minion);
}

// Only the currency changes here: the minion is const, and raising its level is left to the
// caller.
bool LevelUpRules::Pay(const MinionUpgradeConfig& config, const Minion& minion) {
    if (!CanAfford(config, minion)) return false;
    const double cost = config.LevelUpgradeCost(minion);
    if (config.LevelUpgradeCurrency(minion) == CurrencyType::Souls)
        IdleManager::AddAscensionCurrency(-cost, 0, false);
    else
        IdleManager::AddSoftCurrency(-cost);
    return true;
}

void LevelUpRules::Show(const MinionUpgradeConfig& config, const Minion& minion,
                        engine::ui::Button* levelUp, engine::ui::Label* text,
                        engine::SceneObject* rankUpNotification) {
    // At the level cap with rank 3 of 5 the button stays visible but cannot be pressed, and the
    // badge shows. With rank 5 of 5 the button is hidden and the badge is off.
    const bool maxLevel = config.IsLevelUpgradeMaxed(minion);
    const bool belowMaxRank = minion.rank < minion.maxRank;
    if (levelUp) levelUp->object().SetActive(!maxLevel || belowMaxRank);
    if (!maxLevel) {
        if (text)
            text->text = L("ArmoryView/LevelUp") + "\n<size=75%>" +
                         NumberFilter::Format(config.LevelUpgradeCost(minion), true) + "</size> " +
                         StyleGuide::CurrencyIconString(config.LevelUpgradeCurrency(minion), 100);
        if (levelUp) levelUp->interactable = CanAfford(config, minion);
        if (rankUpNotification) rankUpNotification->SetActive(false);
        return;
    }
    if (text) text->text = L("ArmoryView/LevelMax");
    if (levelUp) levelUp->interactable = false;
    if (rankUpNotification) rankUpNotification->SetActive(belowMaxRank);
}

void UpgradeEffect::Play(const std::string& prefab, engine::SceneObject* parent) {
    const double now = engine::Time::time();
    // With rate 0.5 and the last play at 10.0, a call at 10.5 is still dropped and one at 10.6
    // plays. The initial last of -1e9 lets the first call through.
    if (now <= last + rate) return;
    last = now;
    ++played;
    if (prefab.empty()) return;
    if (!instance) instance = &engine::Prefabs::Instantiate(prefab, parent);
    // Switching the kept instance off and on restarts it instead of creating another.
    instance->SetActive(false);
    instance->SetActive(true);
}

void UpgradeEffect::Clear(engine::SceneObject* parent) {
    if (parent)
        for (engine::SceneObject* c : parent->children()) engine::Engine::Destroy(*c);
    instance = nullptr;
}

}  // namespace dusk
