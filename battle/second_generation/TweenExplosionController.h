#pragma once
// Stand-in for the recruit burst of the summon cards until it is built: the whole amount lands
// at once, in one portion.
#include <functional>

#include "engine/Behaviour.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::combat_v2 {

class TweenExplosionController : public engine::Behaviour {
  public:
    // Flies `amount` from `from` to `to`, handing each portion that lands to `onGain`.
    void Explode(int amount, engine::SceneObject* from, engine::SceneObject* to,
                 const std::function<void(int)>& onGain);
};

}  // namespace dusk::combat_v2
