#pragma once
// Starts a quest list's new period once it is due: every frame, once network time and the wallet
// are ready (a ready bonus is paid at the reset), daily first.
#include <vector>

#include "engine/Behaviour.h"

namespace dusk {

namespace quest {
class QuestService;
}

class QuestResetController : public engine::Behaviour {
  public:
    std::vector<quest::QuestService*> _services;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
