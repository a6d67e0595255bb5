#pragma once
// The lantern on the campaign page: the income boost's time left, x2 (x4 with the premium
// unlock), a glow that fills and smoke that fades in with the charges of time left (their
// materials' "_FillAmount" and "_FadeIn"), and a badge when a charge or a reliquary upgrade is
// ready. A click opens the boost's window.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ReliquaryNotificationBadge;

namespace engine {
class Material;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

class IncomeBoostButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::SceneObject> notification;
    engine::Ref<engine::ui::Label> timerText;
    engine::Ref<engine::ui::Label> boostText;
    engine::Ref<engine::SceneObject> view;  // the boost's window
    engine::Ref<engine::Material> glowMaterial;
    engine::Ref<engine::Material> smokeMaterial;
    engine::Ref<engine::SceneObject> lantern;
    engine::Ref<engine::SceneObject> premiumLantern;
    // The window's tab dots; the badge follows them when they are set.
    engine::Ref<ReliquaryNotificationBadge> boosterBadge;
    engine::Ref<ReliquaryNotificationBadge> upgradesBadge;

    static constexpr const char* FillAmount = "_FillAmount";
    static constexpr const char* FadeIn = "_FadeIn";

    // The fraction of the charges of time left: what the glow and the smoke show.
    static float Fill();
    // Whether the badge shows: a tab dot wants to, or without them a charge or an upgrade is
    // ready.
    bool Notify();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void Toggle();
};

}  // namespace dusk
