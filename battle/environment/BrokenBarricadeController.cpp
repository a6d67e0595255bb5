/*
 * Pieces measure their distance from one camera, which they share through the static cam: a piece
 * created while cam is unset looks it up, later ones reuse it.
 */
#include "battle/environment/BrokenBarricadeController.h"

#include "battle/misc/CameraManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"

namespace dusk::battle {

void BrokenBarricadeController::OnCreate() {
    if (*cam) return;
    CameraManager* manager = CameraManager::Instance();
    if (manager && manager->MainCamera)
        *cam = manager->MainCamera.get();
    else
        *cam = engine::Camera::main();
}

void BrokenBarricadeController::OnTick() {
    const engine::Camera* c = cam->get();
    if (!c) return;
    const engine::Vec3 d = transform().position() - c->transform().position();
    // No square root is taken, so the limit is about 17.3 units: 17 away gives 289 and stays, 18
    // gives 324 and goes.
    if (d.x * d.x + d.y * d.y + d.z * d.z > MAX_DISTANCE) engine::Engine::Destroy(object());
}

void BrokenBarricadeController::OnDisable() {
    if (!object().destroyRequested()) engine::Engine::Destroy(object());
}

}  // namespace dusk::battle
