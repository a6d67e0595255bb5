#pragma once
// The endless battle's wave banner: "wave" over the number, shown as each wave starts.
#include <cstdint>

#include "core/events/EventManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class WavePupupTextView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> TextLabel;
    int32_t textSize = 250;  // the number's size, in percent

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnWaveStarted(const EventSender& sender, int wave);
};

}  // namespace dusk
