#include "ui/GUIManager.h"

#include "core/settings/SettingsManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "ui/CurrencyGainLabel.h"
#include "ui/FullscreenPageCover.h"
#include "ui/IGUIPage.h"
#include "ui/IWallet.h"
#include "ui/PatchDialog.h"

namespace dusk {

namespace {

// The code below the GUI reaches the manager's full-screen rule and its question dialog
// through these; they register when the program starts.
[[maybe_unused]] const bool installed = [] {
    FullscreenPageCover::Install();
    PatchDialog::Install();
    return true;
}();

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

// The pages above the GUI are set as their components, each of which implements IGUIPage.
IGUIPage& PageOf(engine::Behaviour& page) { return dynamic_cast<IGUIPage&>(page); }

double BloodHeld() {
    IWallet* wallet = IWallet::Registered();
    return wallet ? wallet->Blood() : 0;
}

bool WalletReady() {
    IWallet* wallet = IWallet::Registered();
    return wallet && wallet->IsReady();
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

void GUIManager::ShowShop() { PageOf(*Live().ShopView).OpenPage(); }

void GUIManager::ShowGift() { PageOf(*Live().GiftView).OpenPage(); }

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
    const double missing = cost - BloodHeld();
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
    if (engine::Behaviour* popup = EndlessPopupView.get()) {
        IGUIPage& page = PageOf(*popup);
        if (page.ReopenOnStart()) page.OpenPage();
    }
}

void GUIManager::OnTick() {
    if (engine::SceneObject* removeAds = RemoveAds.get())
        removeAds->SetActive(!SettingsManager::RemoveAds());
    if (engine::SceneObject* splash = Splash.get()) splash->SetActive(!WalletReady());
}

}  // namespace dusk
