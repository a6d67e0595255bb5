#pragma once
// BoostView<Controller, Config>: the popup of a battle-boost offer. While open it pauses the
// battle; its watch button grants the boost for a rewarded ad, or at once with remove-ads; with
// remove-ads and auto battle on it grants the boost as soon as it opens. Closing it closes the
// offer, which then waits its cooldown.
#include <optional>
#include <string>

#include "battle/flow/AutoBattleControllerBase.h"
#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "online/AdsManager.h"
#include "online/AnalyticsManager.h"
#include "ui/Popup.h"

namespace dusk {

// Pauses or resumes the battle; nothing without a battle context.
inline void PauseBattle(bool paused) {
    if (battle::IBattleContext* context = combat_v2::CombatContextProvider::Context())
        context->SetPausedWithAnimations(paused);
}

template <class Controller, class Config>
class BoostView : public Popup {
  public:
    engine::Ref<Controller> controller;  // the class's instance, taken when first opened
    bool waitingResult = false;
    engine::Ref<battle::AutoBattleControllerBase> _autoController;  // none reads as off
    engine::Ref<engine::ui::Button> watchBTN;

    virtual std::string AnalyticsKey() const = 0;
    virtual bool ButtonInteractable() const {
        return SettingsManager::RemoveAds() || AdsManager::IsReady();
    }

    void PressedWatch() {
        if (SettingsManager::RemoveAds()) {
            Activate();
            AnalyticsManager::ClaimedReward("AdsRemoved", AnalyticsKey());
            return;
        }
        waitingResult = true;
        AdsManager::ShowRewardedAd(AnalyticsKey());
    }
    // Grants the configured boost and closes.
    virtual void Activate() {
        if (Controller* c = controller.get()) c->Activate(0);
        object().SetActive(false);
    }

    void OnCreate() override {
        Popup::OnCreate();
        _autoController = engine::Engine::FindObjectOfType<battle::AutoBattleControllerBase>(true);
        if (engine::ui::Button* button = watchBTN.get())
            button->onClick.Add(this, &BoostView::PressedWatch);
    }
    void OnStart() override {
        finished_.emplace(this, &BoostView::onFinishedAd);
        failed_.emplace(this, &BoostView::onFailedAd);
        AdsManager::AddListeners(*finished_, *failed_);
    }
    void OnDestroy() override {
        if (finished_) AdsManager::RemoveListeners(*finished_, *failed_);
        finished_.reset();
        failed_.reset();
    }
    void OnEnable() override {
        Popup::OnEnable();
        PauseBattle(true);
        if (!controller) controller = Controller::Instance();
        const battle::AutoBattleControllerBase* autoBattle = _autoController.get();
        if (autoBattle && autoBattle->IsActive() && SettingsManager::RemoveAds()) Activate();
    }
    void OnDisable() override {
        Popup::OnDisable();
        PauseBattle(false);
        if (Controller* c = controller.get()) c->Close();
    }
    void OnTick() override {
        if (engine::ui::Button* button = watchBTN.get())
            button->interactable = ButtonInteractable();
    }

    // Every open boost popup hears every finished ad; only the one that asked acts.
    void onFinishedAd() {
        if (!waitingResult) return;
        waitingResult = false;
        Activate();
        AnalyticsManager::ClaimedReward("Ads", AnalyticsKey());
    }
    void onFailedAd() { waitingResult = false; }

  private:
    std::optional<AdsManager::Handler> finished_, failed_;
};

}  // namespace dusk
