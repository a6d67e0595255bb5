#pragma once
// Sits on screens whose closing can change the cards: closing one scans again.
#include "engine/Behaviour.h"

namespace dusk {

class ProcessQuickUpgrade : public engine::Behaviour {
  public:
    void OnDisable() override;
};

}  // namespace dusk
