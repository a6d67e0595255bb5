/*
 * Drives the boost panel from IncomeBoostController, which holds the state of the boost. Enabling
 * the panel hooks the charge button, claims a free reward if there is one and shows the Hearts
 * holder; disabling it unhooks the button and hides the holder. In between, each tick rewrites the
 * button, track, reward, multiplier and timer, so a charge needs no refresh of its own.
 */
#include "economy/views/IncomeBoostPopupView.h"

#include <fmt/format.h>

#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/IncomeBoostController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

std::string Term(const char* term) {
    // A term without a translation shows its own key.
    return platform::Localization::GetTranslation(term).value_or(term);
}

std::string ButtonText() {
    // Full is tested first, so a full track reads as full even with the remove-ads purchase.
    if (IncomeBoostController::Full()) return Term("Common/Full");
    if (SettingsManager::RemoveAds()) return Term("Common/Claim");
    // The charge's duration is divided by 60 for the minutes: 1800 seconds reads "+30".
    return fmt::format("{}+{} {}\n<size=60%>{}</size>", "<sprite name=\"icon_ad\"> ",
                       IncomeBoostController::DurationPerCharge() / 60, Term("Time/minutes_abbr"),
                       Term("BoosterView/IncludingOffline"));
}

}  // namespace

void IncomeBoostPopupView::Charge() { IncomeBoostController::OnClick(); }

void IncomeBoostPopupView::OnEnable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Add(&IncomeBoostPopupView::Charge);
    if (IncomeBoostController::FreeReward()) IncomeBoostController::ClaimFreeReward();
    if (engine::SceneObject* h = heartsCurrency.get()) h->SetActive(true);
}

void IncomeBoostPopupView::OnDisable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Remove(&IncomeBoostPopupView::Charge);
    if (engine::SceneObject* h = heartsCurrency.get()) h->SetActive(false);
}

void IncomeBoostPopupView::OnTick() {
    if (!IncomeBoostController::IsReady()) return;
    const bool active = IncomeBoostController::Active();
    if (engine::ui::Button* b = button.get())
        b->interactable = IncomeBoostController::Interactable();
    if (engine::SceneObject* n = buttonNotification.get())
        n->SetActive(IncomeBoostController::Interactable());
    // Written every tick, so the slider is moved without raising its change event.
    if (engine::ui::Slider* s = slider.get())
        s->SetValueWithoutNotify(static_cast<float>(IncomeBoostController::CurrentCharge()));
    if (engine::ui::Label* t = buttonText.get()) t->text = ButtonText();
    if (engine::ui::Label* t = rewardText.get())
        t->text = fmt::format("+{}", IncomeBoostController::RewardPremium());
    if (engine::ui::Label* t = boostText.get())
        t->text = (IncomeBoostController::Premium() ? "4x " : "2x ") +
                  StyleGuide::CurrencyIconString(CurrencyType::Nether, 150) +
                  StyleGuide::CurrencyIconString(CurrencyType::Souls, 150);
    if (engine::ui::Label* t = timerText.get()) {
        // Without a running boost the whole label is hidden and its text is left as it was.
        t->object().SetActive(active);
        if (active) {
            const std::string left =
                NumberFilter::Duration(IncomeBoostController::SecondsLeft(), 3);
            std::string text = Term("BoosterView/TimeLeft");
            // The placeholder lets each translation put the time where its grammar wants it; 6 is
            // the length of "[time]". A text without it is shown unchanged, with no time in it.
            if (auto at = text.find("[time]"); at != std::string::npos) text.replace(at, 6, left);
            t->text = text;
        }
    }
}

}  // namespace dusk
