#pragma once
// The main screen's hub: the counters that flying currency aims at, the gain labels, the menu
// tabs, the shop, the gift view, the endless popup, the splash and the remove-ads button, with
// static entry points to open a page, press a page's button, ask a question, offer the right
// blood pack and tell whether a full-screen page covers the battlefield.
//
// The shop, the gift view and the endless popup belong to features above the GUI: the screen
// that builds each page sets its component here, and the manager opens it through IGUIPage.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "ui/ConfirmationController.h"
#include "ui/PageHelper.h"
#include "ui/Question.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Toggle;
}

namespace dusk {

class CurrencyGainLabel;

class GUIManager : public engine::Behaviour {
  public:
    using QuestionPopupStyling = ConfirmationController::QuestionPopupStyling;

    engine::Ref<dusk::PageHelper> PageHelper;
    // Where each counter sits; flying currency aims at these.
    engine::Ref<engine::SceneObject> BloodCurrency, HeartsCurrency, PumpkinsCurrency,
        CookiesCurrency, PagesCurrency;
    engine::Ref<CurrencyGainLabel> BloodCurrencyGain;
    // The bottom menu's tabs, in menu order; the third (index 2) is the campaign tab.
    std::vector<engine::Ref<engine::ui::Toggle>> MenuToggles;
    engine::Ref<engine::SceneObject> NetherCurrency;
    engine::Ref<CurrencyGainLabel> NetherCurrencyGain;
    engine::Ref<engine::SceneObject> RemoveAds;
    // Each an IGUIPage.
    engine::Ref<engine::Behaviour> ShopView;
    engine::Ref<engine::Behaviour> GiftView;
    engine::Ref<CurrencyGainLabel> SoulsCurrencyGain;
    engine::Ref<engine::SceneObject> SoulsCurrencyTop;
    // Covers the screen until the idle economy is ready.
    engine::Ref<engine::SceneObject> Splash;
    // An IGUIPage; opened again at the start when it asks to be.
    engine::Ref<engine::Behaviour> EndlessPopupView;

    // The manager created last.
    static GUIManager* Instance() { return instance->get(); }

    static void ShowPage(PageHelper::Page page);
    static void ShowAction(PageHelper::PageAction action);
    static void ShowShop();
    static void ShowGift();

    // Every feature asks its questions through these two: the dialog's two forms, except that
    // the centred one shows the extra message without placeholders.
    static void ShowQuestion(const Question& question);
    static void ShowQuestion(const Question& question, const QuestionPopupStyling* styling);
    // A notice: one blue Close button, the answer ignored; `pairs` fill the title and the text.
    static void ShowNotice(const std::string& titleKey, const std::string& questionKey,
                           const TextReplace::KeyValuePairs& pairs, bool titleReplaced = false);

    // The bag is full: on yes, `onAnswer` (when given), then the armory's bag upgrade.
    static void IncreaseBagSizeDialog(std::function<void()> onAnswer);
    // Opens the smallest blood pack that covers what `cost` lacks of the blood held.
    static void ShowBloodPack(double cost);

    static void BloodCurrencyGained(double amount);
    static void NetherCurrencyGained(double amount);
    static void SoulsCurrencyGained(double amount);

    // A page other than the campaign page is showing: the campaign tab exists and is off.
    static bool IsFullscreen();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    static inline engine::ProcessValue<engine::Ref<GUIManager>> instance;
};

}  // namespace dusk
