#pragma once
// FounderPopup, FounderToggle, FounderTimeLeft: the founder offer's screens. The popup tells
// what the trade takes (the player's Nether, Souls and Hearts) and what it gives (the Founder's
// Skin), counts the days down and asks once more before trading; not now keeps the offer. The
// toggle opens it, by itself once per run, and goes once the offer is taken or over.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class FounderPopup : public Popup {
  public:
    engine::Ref<engine::ui::Label> descriptionTMP;
    engine::Ref<engine::ui::Label> timeLeftTMP;
    engine::Ref<engine::SceneObject> FounderAnimation;

    // The registered popup, else the first in the scene (inactive ones too), else null.
    static FounderPopup* Instance();
    // The trade's text with the player's amounts now.
    static std::string Description();
    // The claim button: asks, and trades on yes; hides either way.
    void Accept();
    // The not-now button: the offer stays.
    void Decline();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;
};

class FounderTimeLeft : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> timeLeftTMP;
    // The format, with {0} for the time left.
    std::string text = "{0}";

    void OnCreate() override;
    void OnTick() override;
};

class FounderToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> _btn;

    void OnClick();
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    engine::Routine<> StartUp();
    void Remove();
    bool subscribed_ = false;
};

}  // namespace dusk
