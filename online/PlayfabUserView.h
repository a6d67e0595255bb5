#pragma once
// The player id label: "ID: <id>" while there is a login result, else empty.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class PlayfabUserView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> userIdTMP;

    void OnTick() override;
};

}  // namespace dusk
