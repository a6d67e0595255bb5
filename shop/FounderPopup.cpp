/*
 * Shows the founder offer, its countdown and the button that opens it. FounderToggle waits for the
 * idle economy, removes itself if the offer is closed, and otherwise opens the popup the first
 * time in a run; later a click toggles it. Accept passes through a confirmation before
 * FounderManager makes the trade, and the OnAccepted event that follows removes the subscribed
 * toggles. The countdowns read the time left from the manager on each tick.
 */
#include "shop/FounderPopup.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/FounderManager.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// Shared rather than kept per object: the toggles have one hasShown between them, and Instance()
// caches the popup it found.
engine::ProcessValue<engine::Ref<FounderPopup>> instance;
engine::ProcessValue<bool> hasShown;

std::string Amount(double amount, CurrencyType type) {
    return NumberFilter::Format(amount, true) + " " + StyleGuide::CurrencyIconString(type, 125);
}

}  // namespace

FounderPopup* FounderPopup::Instance() {
    if (FounderPopup* p = instance->get()) return p;
    auto* found = engine::Engine::FindObjectOfType<FounderPopup>(true);
    *instance = found;
    return found;
}

std::string FounderPopup::Description() {
    return "A lot has changed in this patch, and to get the full experience you can exchange "
           "your " +
           Amount(IdleManager::SoftCurrency(), CurrencyType::Nether) + " & " +
           Amount(IdleManager::AscensionCurrency(), CurrencyType::Souls) + " & " +
           Amount(IdleManager::ReliquaryCurrency(), CurrencyType::Hearts) +
           " for the limited Founder’s Skin.\nThis is permanent, and can’t be reverted.\nThank "
           "you for your support <3";
}

void FounderPopup::OnCreate() {
    Popup::OnCreate();
    *instance = this;
}

void FounderPopup::OnEnable() {
    Popup::OnEnable();
    // Built on enabling, so the amounts are those held when the popup opens and stay fixed while
    // it is up.
    if (descriptionTMP) descriptionTMP->text = Description();
    if (FounderAnimation) FounderAnimation->SetActive(true);
}

void FounderPopup::OnDisable() {
    Popup::OnDisable();
    if (FounderAnimation) FounderAnimation->SetActive(false);
}

void FounderPopup::OnTick() {
    FounderManager* m = FounderManager::Instance();
    if (timeLeftTMP && m) timeLeftTMP->text = FounderManager::Format(m->TimeLeft());
}

void FounderPopup::Accept() {
    Question q;
    q.titleKey = "FounderPopup";
    q.questionKey = "FounderPopupMessage";
    q.yesKey = "Claim";
    q.noKey = "NotNow";
    // The same three amounts as in Description(), read again at the moment of the click.
    q.questionReplaceKeys = Question::Pairs{
        {"SoftCurrency", Amount(IdleManager::SoftCurrency(), CurrencyType::Nether)},
        {"AscensionCurrency", Amount(IdleManager::AscensionCurrency(), CurrencyType::Souls)},
        {"ReliquaryCurrency", Amount(IdleManager::ReliquaryCurrency(), CurrencyType::Hearts)}};
    // The answer comes later, when the popup may be gone, so it is held by a Ref and checked; the
    // manager, too, is looked up only then.
    q.answer = [self = engine::Ref<FounderPopup>(this)](bool yes) {
        if (yes)
            if (FounderManager* m = FounderManager::Instance()) m->AcceptReset();
        if (FounderPopup* p = self.get()) p->Hide();
    };
    GUIManager::QuestionPopupStyling styling;
    styling.YesButtonType = ConfirmationHelper::ButtonType::Green;
    styling.NoButtonType = ConfirmationHelper::ButtonType::Blue;
    styling.TitleGradient = ConfirmationHelper::GradientType::Yellow;
    GUIManager::ShowQuestion(q, &styling);
}

void FounderPopup::Decline() {
    if (FounderManager* m = FounderManager::Instance()) m->DeclineReset();
    Hide();
}

void FounderTimeLeft::OnCreate() {
    if (!timeLeftTMP) timeLeftTMP = object().GetComponent<engine::ui::Label>();
}

void FounderTimeLeft::OnTick() {
    FounderManager* m = FounderManager::Instance();
    if (!timeLeftTMP || !m) return;
    // The format is a field known only at run time, so it goes through vformat: "Ends in {0}"
    // becomes "Ends in 4d 07h 05m". A malformed one throws, and the bare time is shown instead.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(FounderManager::Format(m->TimeLeft()));
    try {
        timeLeftTMP->text = fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        timeLeftTMP->text = FounderManager::Format(m->TimeLeft());
    }
}

void FounderToggle::OnCreate() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    if (!_btn) return;
    // Earlier listeners are dropped, so one click toggles the popup once.
    _btn->onClick.Clear();
    _btn->onClick.Add(this, &FounderToggle::OnClick);
}

void FounderToggle::OnClick() {
    if (FounderPopup* p = FounderPopup::Instance()) p->Toggle();
}

void FounderToggle::OnStart() { StartRoutine(StartUp(), "StartUp"); }

engine::Routine<> FounderToggle::StartUp() {
    // The popup's text quotes the player's amounts, which come from IdleManager.
    co_await engine::Until([] { return IdleManager::IsReady(); });
    FounderManager* m = FounderManager::Instance();
    if (!m || !m->Open()) {
        Remove();
        co_return;
    }
    if (!*hasShown) {
        // Once per run, whichever founder button starts first.
        *hasShown = true;
        if (FounderPopup* p = FounderPopup::Instance()) p->Show();
    }
    FounderManager::OnAccepted.Add(this, &FounderToggle::Remove);
    // A toggle removed above has not subscribed, so OnDestroy takes the listener off only where
    // this is set.
    subscribed_ = true;
}

void FounderToggle::Remove() { engine::Engine::Destroy(object()); }

void FounderToggle::OnTick() {
    FounderManager* m = FounderManager::Instance();
    // Unlocked() is asked first: Expired() on a record with no start time would store the present
    // moment as the start.
    if (m && m->Unlocked() && m->Expired()) Remove();
}

void FounderToggle::OnDisable() {
    // Gone rather than hidden: the offer does not come back in this run.
    Remove();
}

void FounderToggle::OnDestroy() {
    if (subscribed_) FounderManager::OnAccepted.Remove(this, &FounderToggle::Remove);
}

}  // namespace dusk
