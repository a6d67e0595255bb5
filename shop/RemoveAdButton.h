#pragma once
// The label of an ad-reward button: "watch an ad" with the ad icon, or "claim" once the ad
// removal is owned (the reward then comes without an ad).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class RemoveAdButton : public engine::Behaviour {
  public:
    std::string Text;
    engine::Ref<engine::ui::Label> tmp;

    // The label's text for the current ad removal state.
    static std::string LabelText();

    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
