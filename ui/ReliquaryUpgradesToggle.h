#pragma once
// The upgrades tab's toggle and its caption, taken at creation.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class ReliquaryUpgradesToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Label> tmp;
    std::string toggleString;

    void OnCreate() override;
};

}  // namespace dusk
