#include "battle/second_generation/TweenExplosionController.h"

namespace dusk::combat_v2 {

void TweenExplosionController::Explode(int amount, engine::SceneObject*, engine::SceneObject*,
                                       const std::function<void(int)>& onGain) {
    if (amount > 0 && onGain) onGain(amount);
}

}  // namespace dusk::combat_v2
