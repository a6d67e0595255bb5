#pragma once
// The header of a collapsible list: "+ Title" while collapsed, "- Title" while open.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class TitleTreeView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> tmp;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string title;  // the label's text at creation

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
