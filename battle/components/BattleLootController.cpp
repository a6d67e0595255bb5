#include "battle/components/BattleLootController.h"

#include "engine/tween/Tweens.h"

namespace dusk::battle {

void BattleLootController::Setup(const RewardConfig& value, engine::Vec3 restingPoint) {
    reward = value;
    endSpawnPosition = restingPoint;
    engine::Tweens::MoveTo(object(), restingPoint, kGlideSeconds);
}

}  // namespace dusk::battle
