#pragma once
// The device-link button of the main scene: gone for a social login or in another scene; its
// label follows the login kind and its press does nothing (the login choice is the only way to
// switch).
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::play_fab {

class LinkSocialButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Label> btnTextTMP;
    DateTime lastClicked{};

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
};

}  // namespace dusk::play_fab
