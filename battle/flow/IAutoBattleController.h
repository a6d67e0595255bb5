#pragma once
// Auto battle as the summon cards see it: whether it runs, and when that changes.
#include "engine/Event.h"

namespace dusk::battle {

class IAutoBattleController {
  public:
    virtual ~IAutoBattleController() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual engine::Event<>& AutoBattleStateChanged() = 0;
};

}  // namespace dusk::battle
