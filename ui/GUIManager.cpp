#include "ui/GUIManager.h"

#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "inventory/GiftView.h"
#include "shop/ShopView.h"
#include "ui/CurrencyGainLabel.h"

namespace dusk {

namespace {

GUIManager& Live() {
    GUIManager* m = GUIManager::Instance();
    if (!m) throw engine::NullReferenceError("GUIManager: no instance");
    return *m;
}

// The gain labels are decoration: a gain reported while no main screen is loaded is not an
// error for the one who granted it.
void AddGain(engine::Ref<CurrencyGainLabel> GUIManager::*label, double amount) {
    GUIManager* m = GUIManager::Instance();
    if (!m) return;
    if (CurrencyGainLabel* l = (m->*label).get()) l->Add(amount);
}

}  // namespace

void GUIManager::ShowPage(PageHelper::Page page) {
    GUIManager& m = Live();
    m.StartRoutine(m.PageHelper->Show(page));
}

void GUIManager::ShowAction(PageHelper::PageAction action) {
    GUIManager& m = Live();
    m.StartRoutine(m.PageHelper->Action(action));
}

void GUIManager::ShowShop() {
    dusk::ShopView& shop = *Live().ShopView;
    shop.object().SetActive(true);
    shop.ShopToggle->SetIsOn(true);
}

void GUIManager::ShowGift() { Live().GiftView->object().SetActive(true); }

void GUIManager::ShowQuestion(const Question& question) {
    Question asked = question;
    asked.extraMessageReplaceKeys.reset();
    ConfirmationController::ShowQuestion(asked);
}

void GUIManager::ShowQuestion(const Question& question, const QuestionPopupStyling* styling) {
    ConfirmationController::ShowQuestion(question, styling);
}

void GUIManager::ShowNotice(const std::string& titleKey, const std::string& questionKey,
                            const TextReplace::KeyValuePairs& pairs, bool titleReplaced) {
    QuestionPopupStyling styling;
    styling.YesButtonType = ConfirmationHelper::ButtonType::Blue;
    Question question{.titleKey = titleKey,
                      .questionKey = questionKey,
                      .yesKey = "Close",
                      .questionReplaceKeys = pairs};
    if (titleReplaced) question.titleReplaceKeys = pairs;
    ShowQuestion(question, &styling);
}

void GUIManager::IncreaseBagSizeDialog(std::function<void()> onAnswer) {
    ShowQuestion({.titleKey = "FullBag",
                  .questionKey = "FullBagQ",
                  .yesKey = "Okay",
                  .noKey = "No",
                  .answer = [onAnswer = std::move(onAnswer)](bool yes) {
                      if (!yes) return;
                      if (onAnswer) onAnswer();
                      ShowAction(PageHelper::PageAction::Armory_Minion_Upgrade_Inventory);
                  }});
}

void GUIManager::ShowBloodPack(double cost) {
    using A = PageHelper::PageAction;
    const double missing = cost - IdleManager::PremiumCurrency();
    A action = A::Shop_Blood_Bloodbath;
    if (missing <= 80)
        action = A::Shop_Blood_Small_Dose;
    else if (missing <= 500)
        action = A::Shop_Blood_Small_Vial;
    else if (missing <= 1200)
        action = A::Shop_Blood_Vial_Pack;
    else if (missing <= 2500)
        action = A::Shop_Blood_Royal;
    else if (missing <= 6500)
        action = A::Shop_Blood_Royal_Pack;
    ShowAction(action);
}

void GUIManager::BloodCurrencyGained(double amount) {
    AddGain(&GUIManager::BloodCurrencyGain, amount);
}
void GUIManager::NetherCurrencyGained(double amount) {
    AddGain(&GUIManager::NetherCurrencyGain, amount);
}
void GUIManager::SoulsCurrencyGained(double amount) {
    AddGain(&GUIManager::SoulsCurrencyGain, amount);
}

bool GUIManager::IsFullscreen() {
    const GUIManager* m = Instance();
    if (!m || m->MenuToggles.size() < 3) return false;
    const engine::ui::Toggle* campaign = m->MenuToggles[2].get();
    return campaign && !campaign->isOn();
}

void GUIManager::OnCreate() { *instance = this; }

void GUIManager::OnStart() {
    if (EndlessManager::RestoreView()) {
        if (dusk::EndlessPopupView* popup = EndlessPopupView.get()) popup->object().SetActive(true);
    }
}

void GUIManager::OnTick() {
    if (engine::SceneObject* removeAds = RemoveAds.get())
        removeAds->SetActive(!SettingsManager::RemoveAds());
    if (engine::SceneObject* splash = Splash.get()) splash->SetActive(!IdleManager::IsReady());
}

}  // namespace dusk
