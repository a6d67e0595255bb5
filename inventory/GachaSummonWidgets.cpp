// The summon page's coffin purchase popup and race icons.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/NumberFilter.h"
#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/ChildLookup.h"
#include "inventory/GachaCurrencyPopup.h"
#include "inventory/GachaRaceTypeButton.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryTexts.h"
#include "inventory/MiscObject.h"
#include "inventory/summon/GachaManager.h"
#include "ui/AmountInputController.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

std::string BloodIcon() { return InventoryTexts::Icon(CurrencyType::Blood, 150); }

}  // namespace

// --- coffin purchase ---

double GachaCurrencyPopup::TotalCost() const {
    // Yields 0 while the settings or the amount picker are missing, so OnTick can call it at any
    // time. With a price of 100 and an amount of 3 it returns 300.
    if (!GachaManager::IsReady() || !Input) return 0;
    return GachaManager::Settings().CurrencyCost * Input->Amount();
}

int32_t GachaCurrencyPopup::Affordable(double blood, double price) {
    // Written as negated comparisons so that a NaN price or balance also ends in 0, because a
    // comparison with NaN is false.
    if (!(price > 0) || !(blood >= price)) return 0;
    // Part coffins are dropped: 250 blood at a price of 100 gives 2.5, so 2. The count stays a
    // double until it is known to fit, because casting a double beyond the int32_t range is
    // undefined behaviour.
    const double count = std::floor(blood / price);
    return count >= static_cast<double>(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : static_cast<int32_t>(count);
}

// Called on opening and after each purchase, because both can find a different balance. While the
// manager is not ready the price counts as 0, Affordable returns 0, and the range closes to 0 to
// 0. The amount goes back to the lower limit, so a purchase does not leave the previous choice
// standing.
void GachaCurrencyPopup::UpdateLimits() {
    if (!Input) return;
    const double price = GachaManager::IsReady() ? GachaManager::Settings().CurrencyCost : 0;
    const int32_t upper = Affordable(IdleManager::PremiumCurrency(), price);
    Input->LowerLimit = upper > 0 ? 1 : 0;
    Input->UpperLimit = upper;
    Input->Amount(Input->LowerLimit);
}

void GachaCurrencyPopup::PressedBuy() {
    if (!Input || !Currency || !GachaManager::IsReady() || Input->Amount() <= 0) return;
    // Taken before UpdateLimits resets the amount, so the blood charged matches the coffins added.
    // The balance is compared again here because it may have changed since the limits were set.
    const double total = TotalCost();
    if (total <= IdleManager::PremiumCurrency()) {
        // Blood is taken only once the bag took the coffins.
        if (!InventoryManager::AddMisc(*Currency, Input->Amount(), 1, 1)) {
            engine::Log::Warning(
                "GachaCurrencyPopup: the misc bag took no coffins; no blood taken");
            return;
        }
        IdleManager::AddPremiumCurrency(-total, 0);
        UpdateLimits();
        return;
    }
    GUIManager::ShowQuestion(
        {.titleKey = "GachaCurrency",
         .questionKey = "GachaCurrencyNotEnough",
         .yesKey = "Shop",
         .noKey = "Okay",
         .answer =
             [self = engine::Ref<GachaCurrencyPopup>(this), total](bool shop) {
                 // The answer can come after the popup is gone, so self is tested before hiding.
                 // The blood shop needs the total alone and opens either way.
                 if (!shop) return;
                 GUIManager::ShowBloodPack(total);
                 if (self) self->Hide();
             },
         .questionReplaceKeys = TextReplace::KeyValuePairs{{"icon", BloodIcon()}}});
}

void GachaCurrencyPopup::OnValidate() {
    const engine::SceneObject& o = object();
    ChildLookup::Fill(Description, o, "Description");
    ChildLookup::Fill(Input, o, "Amount");
    ChildLookup::Fill(Buy, o, "Buttons/Buy");
    ChildLookup::Fill(BuyText, o, "Buttons/Buy/Text");
}

void GachaCurrencyPopup::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    // Keeps the label's own text before OnEnable writes the translated one over it. OnValidate has
    // to come first, since it finds the label and the button.
    if (Description) descriptionString = Description->text;
    if (Buy) Buy->onClick.Add(this, &GachaCurrencyPopup::PressedBuy);
}

void GachaCurrencyPopup::OnEnable() {
    Popup::OnEnable();
    if (!GachaManager::IsReady()) {
        object().SetActive(false);
        engine::Log::Error("[GachaCurrencyPopup]: Gacha Manager is not ready");
        return;
    }
    if (Description)
        Description->text = InventoryTexts::Term(
            "TextArea/BuyMoreCurrency",
            {{"bloodAmount", NumberFilter::Format(GachaManager::Settings().CurrencyCost, true)},
             {"coffinSprite", InventoryTexts::Icon(CurrencyType::CoffinsNormal, 150)},
             {"bloodSprite", BloodIcon()}});
    UpdateLimits();
}

// Button state and caption are derived from the amount on every tick, so changes in the picker
// need no event. An amount of 0 disables the button and swaps the price for the no-amount text.
void GachaCurrencyPopup::OnTick() {
    if (!Input) return;
    const bool some = Input->Amount() > 0;
    if (Buy) Buy->interactable = some;
    if (BuyText)
        BuyText->text = some ? NumberFilter::Format(TotalCost(), true) + " " + BloodIcon()
                             : InventoryTexts::Term("Button/NoAmount");
}

void GachaCurrencyPopup::OnDisable() {
    Popup::OnDisable();
    if (Input) {
        // A closed popup keeps no choice: the limits and amount drop to 0 until OnEnable works
        // them out again.
        Input->LowerLimit = Input->UpperLimit = 0;
        Input->Amount(0);
    }
    if (BuyText) BuyText->text.clear();
}

// --- race icons ---

std::string GachaRaceTypeButton::TimeLeftText(std::chrono::seconds left) {
    // A reset time already past counts as 0 seconds and reads "0h 1m". Adding 1 at 59 would give
    // "60m", so 1 h 59 min 30 s reads "1h 59m".
    const auto total = std::max<int64_t>(left.count(), 0);
    const int64_t minutes = (total % 3600) / 60;
    return fmt::format("{}h {}m", total / 3600, minutes == 59 ? 59 : minutes + 1);
}

void GachaRaceTypeButton::OnValidate() {
    ChildLookup::Fill(Time, object(), "Time");
    ChildLookup::Fill(Cost, object(), "Cost");
}

void GachaRaceTypeButton::OnCreate() { OnValidate(); }

void GachaRaceTypeButton::OnTick() {
    if (!DateTimeManager::IsReady()) return;
    // The position is the only sign of the current race; GachaView::SetRace moves that race's icon
    // to index 0. It is read on every tick, so an icon swaps between countdown and price as soon
    // as the order changes.
    const bool current = object().siblingIndex() == 0;
    if (current) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(
            DateTimeManager::ResetTime() - DateTimeManager::UtcNow());
        if (Time) Time->text = TimeLeftText(left);
        if (Cost) Cost->text.clear();
        return;
    }
    if (Time) Time->text.clear();
    if (Cost && GachaManager::IsReady())
        Cost->text = fmt::format(
            "{} {}", static_cast<int64_t>(GachaManager::Settings().FactionCost), BloodIcon());
}

}  // namespace dusk
