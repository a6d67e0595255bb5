#pragma once
// What the battle scene adds to every battle unit when it is created (its floating numbers and
// status icons); nothing while no scene has set it.
#include <functional>

#include "engine/Reset.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class UnitPresentation {
  public:
    static inline engine::ProcessValue<std::function<void(engine::SceneObject&)>> Decorate;
};

}  // namespace dusk::battle
