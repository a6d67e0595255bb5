/*
 * Rebuilds the popup's texts and button states from PiggyBankManager on start and on each tick, so
 * it needs no subscription to OnChange and keeps no copy of the jar's values. Instance lets other
 * code reach the popup while it is hidden, and Toggle flips its active state. Unset references are
 * skipped, so a layout may leave parts out.
 */
#include "shop/PiggyBankPopupView.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/text/TextReplace.h"
#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopItemViewDefaultText.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {
engine::ProcessValue<engine::Ref<PiggyBankPopupView>> registered;
// The text size of the current capacity's line; the label's own size sets the next level's.
constexpr int kCurrentCapacitySize = 55;

// A term without a translation is shown as the term itself, not as a blank.
std::string Translate(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}
}  // namespace

PiggyBankPopupView* PiggyBankPopupView::Instance() {
    // Searches only when no popup is registered, and includes inactive ones so that a hidden popup
    // can still be opened.
    if (!registered->get())
        *registered = engine::Engine::FindObjectOfType<PiggyBankPopupView>(true);
    return registered->get();
}

void PiggyBankPopupView::Toggle() { object().SetActive(!object().activeSelf()); }

void PiggyBankPopupView::OnCreate() { *registered = this; }

void PiggyBankPopupView::OnStart() { Refresh(); }

void PiggyBankPopupView::OnTick() { Refresh(); }

void PiggyBankPopupView::Refresh() {
    // Until the manager is ready the popup keeps its previous contents, and Instance is not
    // dereferenced.
    if (!PiggyBankManager::IsReady()) return;
    const PiggyBankManager& bank = *PiggyBankManager::Instance();
    const std::string icon = StyleGuide::CurrencyIconString(CurrencyType::Blood, 150);
    // Rounded down to match the payout in OnCollected: 99.9 shows as 99.
    if (bloodTMP)
        bloodTMP->text =
            fmt::format("{0}{1}", static_cast<int64_t>(std::floor(bank.Blood())), icon);
    // Levels are stored from 0 but shown from 1.
    if (levelTMP) levelTMP->text = std::to_string(bank.Level() + 1);
    // The two formats number their arguments differently: {3} is the text size in the first and
    // the current-capacity text in the second. Adding an argument means renumbering that branch
    // only.
    if (capacityTMP) {
        const std::string current = Translate("TextArea/CurrentCapacity");
        // This level's line larger than the next level's.
        capacityTMP->text =
            bank.IsMaxLevel()
                ? fmt::format("<size={3}>{0}\t\t{1}{2}</size>", current, bank.Capacity(), icon,
                              kCurrentCapacitySize)
                : fmt::format("<size={5}>{3}\t\t{0}{2}</size>\n{4}\t\t{1}{2}", bank.Capacity(),
                              bank.NextLevelCapacity(), icon, current,
                              Translate("TextArea/NextLevelCapacity"), kCurrentCapacitySize);
    }
    // The hint and the buy button below both follow CanCollect, so they agree.
    if (infoTMP)
        infoTMP->text = TextReplace::ProcessDynamicText(
            Translate(std::string("TextArea/") + (bank.CanCollect()
                                                      ? "BuyToCollectAndUpgradePiggyBank"
                                                      : "GetMoreBloodBeforeCollectPiggyBank")),
            {{"sprite", icon}});
    if (ShopItemViewDefaultText* entry = shopItemView.get())
        entry->defaultText =
            TextReplace::ProcessDynamicText(Translate("TextArea/FillPercentageToBuy"),
                                            {{"percentage", bank.PercentageRequiredString()}});
    if (buyBTN) buyBTN->interactable = bank.CanCollect();
    if (engine::SceneObject* full = fullRef.get()) {
        // Compared first, so SetActive is called only when the state changes and not on each tick.
        if (full->activeSelf() != bank.Full()) full->SetActive(bank.Full());
    }
}

}  // namespace dusk
