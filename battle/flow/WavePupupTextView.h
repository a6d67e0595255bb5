#pragma once
// The banner that announces a wave.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk::battle {

class WavePupupTextView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> TextTMP;
    int32_t textSize = 250;  // the wave number's size, in percent

    void ShowText(int wave);
    void OnCreate() override;
};

}  // namespace dusk::battle
