#pragma once
// GrimoireView, GrimoireMinionButton: parts of the grimoire page that only hold what the page
// is built with.
#include "engine/Behaviour.h"

namespace dusk {

class GrimoireView : public engine::Behaviour {};

class GrimoireMinionButton : public engine::Behaviour {
  public:
    float cooldown = 0.25f;
};

}  // namespace dusk
