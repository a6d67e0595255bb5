#pragma once
// The Hearts held, shown while the reliquary's boost panel is open (Hearts have no top-bar
// counter); it punches when the amount changes, as a Hearts burst lands.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class HeartsCounter : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> valueTMP;
    double shown = -1;  // the amount on the label; none yet

    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
