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

    // Shows the banner; its text is written on the first frame drawn (a simulated battle,
    // which draws nothing, never formats it nor reads the localized word).
    void ShowText(int wave);
    void OnCreate() override;
    void OnTick() override;

  private:
    void WriteText();
    int wave_ = 0;
    bool stale_ = false;
};

}  // namespace dusk::battle
