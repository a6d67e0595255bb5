#pragma once
// One race icon of the race altar: the current race (its parent's first child) counts down to
// the next daily switch, the others show the blood price of switching to them.
#include <chrono>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class GachaRaceTypeButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> Time;
    engine::Ref<engine::ui::Label> Cost;

    // "5h 31m" for 5 h 30 min 20 s: the minutes part plus 1, except that 59 stays 59.
    static std::string TimeLeftText(std::chrono::seconds left);

    void OnValidate();
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
