#pragma once
// A faction's progress on the tombs picker: its next tomb, or cleared.
#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class TombsFactionToggleView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> progressText;
    RaceType faction = RaceType::Zombie;

    void OnEnable() override;
};

}  // namespace dusk
