#pragma once
// PeriodicBooster<T, Config>, PeriodicBoostWithDuration<T, Config>: the offer cycle of a battle
// boost. After Cooldown_Start seconds the offer comes on screen for LifeTime seconds, leaves,
// and comes back every Cooldown seconds; the timers run on game time, so a paused battle stops
// them. The duration base adds the boost's own time and the start and end events, and never
// offers a boost that still runs. T is the concrete controller, one instance a scene.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "core/types/PeriodicBoostType.h"
#include "economy/IAutoBattleState.h"
#include "economy/IPeriodicBooster.h"
#include "economy/views/PeriodicBoostsView.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

// The remote value every booster reads its member from.
inline constexpr const char* kBoosterValuesKey = "Booster Values";
// The endless-mode battle scene, the only one that offers the minion-speed boost.
inline constexpr int kEndlessBattleScene = 8;
// Seconds an offer stays before auto battle takes it for a player who owns remove-ads.
inline constexpr double kAutoCollectDelay = 2;

template <class T, class Config>
class PeriodicBooster : public engine::Behaviour, public IPeriodicBooster {
  public:
    std::unique_ptr<Config> config;  // none until the start has loaded it
    double cooldownTime = 0;
    bool showing = false;
    engine::Ref<PeriodicBoostsView> boostsView;  // on the same object; none shows no button
    bool initialized = false;
    engine::Ref<engine::Component> _autoController;  // an IAutoBattleState; none reads as off

    static T* Instance() { return instance->get(); }

    bool Paused() const override { return paused_; }
    void SetPaused(bool value) override { paused_ = value; }
    bool IsInteractable() const override { return initialized; }
    virtual std::string JSON_KEY() const = 0;
    virtual bool RequiredForStartup() const { return true; }
    virtual PeriodicBoostType Type() const = 0;

    void Activate(double /*duration*/) override {
        cooldownTime = 0;  // the next tick hides a showing offer
        EventManager::ON_BOOST_ACTIVATED();
    }
    // The popup closed: the offer leaves and the wait starts again.
    void Close() {
        AnimateOut();
        cooldownTime = config ? config->Cooldown : 0;
    }
    // "Booster Values"[JSON_KEY]; zeros where it is missing or unreadable.
    void LoadConfig() {
        config = std::make_unique<Config>();
        std::string text = "{}";
        if (auto all = platform::RemoteConfigService::Instance().appConfig())
            text = all->GetJson(kBoosterValuesKey, "{}");
        try {
            nlohmann::json values = nlohmann::json::parse(text);
            auto it = values.find(JSON_KEY());
            if (it != values.end() && it->is_object()) platform::json::Read(it->dump(), *config);
        } catch (const std::exception& e) {
            engine::Log::Warning("[Periodic Boost] {}: {}", JSON_KEY(), e.what());
            config = std::make_unique<Config>();
        }
    }

    void OnCreate() override {
        if (T* other = Instance(); other && other != this) {
            engine::Engine::Destroy(object());
            return;
        }
        *instance = static_cast<T*>(this);
        boostsView = object().template GetComponent<PeriodicBoostsView>();
        _autoController = dynamic_cast<engine::Component*>(
            engine::Engine::FindObjectOfType<IAutoBattleState>(true));
    }
    void OnStart() override {
        if (Instance() == this) StartRoutine(StartUp());
    }
    void OnTick() override {
        if (!initialized || paused_) return;
        if (Type() == PeriodicBoostType::MinionSpeed && !InEndlessBattle()) return;
        if (cooldownTime > 0) {
            cooldownTime -= engine::Time::delta();
            return;
        }
        if (showing) {
            AnimateOut();
            cooldownTime = config->Cooldown;
        } else if (IsInteractable()) {
            AnimateIn();
            cooldownTime = config->LifeTime;
        } else {
            cooldownTime = config->Cooldown;
        }
    }

  protected:
    virtual void Setup() { cooldownTime = config->Cooldown_Start; }
    virtual engine::Routine<> Started() { co_return; }
    virtual void AnimateIn() {
        showing = true;
        if (PeriodicBoostsView* view = boostsView.get()) view->LoadBoost(Type(), this);
        this->StartRoutine(ShouldAutoCollect());
    }
    virtual void AnimateOut() {
        showing = false;
        if (PeriodicBoostsView* view = boostsView.get()) view->UnloadBoost(Type());
    }
    // Auto battle takes a showing offer by itself for a player without ads.
    engine::Routine<> ShouldAutoCollect() {
        co_await engine::Seconds(kAutoCollectDelay);
        const IAutoBattleState* autoBattle = AutoBattle();
        if (!autoBattle || !autoBattle->IsActive() || !showing || !SettingsManager::RemoveAds())
            co_return;
        if (Type() == PeriodicBoostType::FreshRecruits) {
            // The wheel spins by itself once open.
            if (PeriodicBoostsView* view = boostsView.get())
                if (engine::SceneObject* wheel = view->PopupOf(Type())) wheel->SetActive(true);
        } else {
            Activate(0);
            AnimateOut();
        }
        cooldownTime = config ? config->Cooldown : 0;
    }

  private:
    // The controller as its interface. Every offer asks, so through the engine's remembered cast.
    const IAutoBattleState* AutoBattle() const {
        engine::Component* controller = _autoController.get();
        return controller ? engine::ComponentAs<const IAutoBattleState>(controller) : nullptr;
    }
    static bool InEndlessBattle() {
        const engine::Scene* active = engine::Scenes::Active();
        return active && active->buildIndex() == kEndlessBattleScene;
    }
    engine::Routine<> StartUp() {
        while (!RequiredForStartup()) co_await engine::NextFrame();
        LoadConfig();
        Setup();
        initialized = true;
        co_await Started();
    }

    bool paused_ = false;
    static inline engine::ProcessValue<engine::Ref<T>> instance;
};

template <class T, class Config>
class PeriodicBoostWithDuration : public PeriodicBooster<T, Config> {
    using Base = PeriodicBooster<T, Config>;

  public:
    double boostTime = 0;  // seconds of boost left

    bool IsActive() const { return boostTime > 0; }
    double TimeLeft() const { return boostTime; }
    // The configured duration of the class's instance.
    static double Duration() {
        T* t = Base::Instance();
        return t && t->config ? t->config->Duration : 0;
    }

    // The instance's configured Amount while its boost runs, else 0 (also without an instance).
    static double AmountWhileActive() {
        const T* t = Base::Instance();
        return t && t->IsActive() && t->config ? t->config->Amount : 0;
    }

    bool IsInteractable() const override { return this->initialized && boostTime <= 0; }
    // Replaces a running boost; a boost of no time ends at once, so its indicator goes.
    void Activate(double duration) override {
        Base::Activate(duration);
        boostTime = duration > 0 ? duration : (this->config ? this->config->Duration : 0);
        EventManager::ON_BOOST_START(this->Type());
        if (boostTime <= 0) OnBoostEnded();
    }
    void OnTick() override {
        Base::OnTick();
        if (boostTime > 0) {
            boostTime -= engine::Time::delta();
            if (boostTime <= 0) OnBoostEnded();
        }
    }
    void OnDestroy() override {
        if (boostTime > 0) OnBoostEnded();
    }

  protected:
    void Setup() override {
        Base::Setup();
        boostTime = 0;
    }
    virtual void OnBoostEnded() {
        boostTime = 0;
        EventManager::ON_BOOST_END(this->Type());
    }
};

}  // namespace dusk
