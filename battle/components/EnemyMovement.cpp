/*
 * Steers an enemy by writing its body's velocity. OnLateTick decides when the necromancer is near
 * enough, and Move reads that decision to choose between straight down and homing. Once set, the
 * decision stays set.
 */
#include "battle/components/EnemyMovement.h"

#include <cmath>

#include "battle/flow/BattleManager.h"
#include "battle/units/BattleNecromancerController.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

void EnemyMovement::OnStart() {
    MovementComponent::OnStart();
    // Replaces whatever distance the prefab carried.
    distance = BattleManager::Settings().EnemyNecromancerDistance;
}

void EnemyMovement::OnLateTick() {
    // The distance is tested on one frame in 30, and no longer once the enemy has been close.
    if (engine::Time::frameCount() % 30 != 0 || _closeToNecromancer) return;
    BattleNecromancerController* necro = BattleNecromancerController::Instance();
    if (!necro) return;
    const engine::Vec2 n = necro->Position();
    const engine::Vec3 p = transform().position();
    const float dx = n.x - p.x, dy = n.y - p.y;
    if (std::sqrt(dx * dx + dy * dy) <= distance) _closeToNecromancer = true;
}

void EnemyMovement::Move() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const float step = engine::Time::fixedDelta();
    const engine::Vec3 here = body->transform().position();
    BattleNecromancerController* necro = BattleNecromancerController::Instance();
    engine::Vec2 v = body->velocity;
    float wantedY;
    // Homing needs the necromancer below the enemy; one that has already passed it walks straight
    // down.
    if (_closeToNecromancer && necro && necro->Position().y < here.y) {
        const engine::Vec2 n = necro->Position();
        const engine::Vec2 d = engine::Vec2{n.x - here.x, n.y - here.y}.Normalized();
        v.x = d.x * Speed() * step;
        wantedY = d.y * Speed() * step;
    } else {
        wantedY = -Speed() * step;
    }
    // An upward velocity is kept and worn down by the walk: from 1.0 with `wantedY` -0.2, the next
    // values are 0.8 and 0.6. A downward one is replaced, so walking doesn't accelerate.
    v.y = wantedY + (body->velocity.y > 0 ? body->velocity.y : 0.0f);
    body->velocity = v;
    if (engine::Animator* a = _animator.get()) a->SetBool(IsMovingBool(), true);
}

}  // namespace dusk::battle
