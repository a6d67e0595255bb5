#pragma once
// The research page: when it first starts it offers the refund of the Blood spent on research.
#include "engine/Behaviour.h"

namespace dusk {

class ResearchView : public engine::Behaviour {
  public:
    void OnStart() override;
};

}  // namespace dusk
