/*
 * Moves the battle camera after the frame's other ticks, easing its height towards the focused
 * unit while x and z stay put. OnCreate registers the shared instance and takes the camera and its
 * starting size, which the static zoom, shake and restart calls rely on. Zooms run as tweens on
 * real time, apart from the follow, which halts while game time is stopped.
 */
#include "battle/misc/CameraManager.h"

#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/tween/Curves.h"
#include "engine/tween/Tweens.h"

namespace dusk {

using engine::Vec3;

namespace {

// The follow would fight the menus and loading screens: it runs in the battle scene (2) and
// from the tutorial scene (5) on.
bool FollowsInScene(int buildIndex) { return buildIndex == 2 || buildIndex >= 5; }

constexpr float kZoomedSize = 2;

}  // namespace

engine::Transform* CameraManager::InstanceTransform() {
    // This is the manager's own transform, which need not be the camera's.
    CameraManager* m = Instance();
    return m ? &m->transform() : nullptr;
}

void CameraManager::OnCreate() {
    *instance = this;
    // A camera set beforehand is kept; the main one is just the fallback.
    if (!MainCamera) MainCamera = engine::Camera::main();
    if (engine::Camera* cam = MainCamera.get()) {
        _camTransform = &cam->object();
        initSize = cam->orthographicSize;
    }
}

void CameraManager::OnStart() {
    const engine::Scene* scene = object().scene();
    // Disabling stops the follow, but the instance stays registered, so the static calls still
    // reach it.
    if (scene && !FollowsInScene(scene->buildIndex())) SetEnabled(false);
}

void CameraManager::OnLateTick() {
    // While time stands still the follow keeps its hands off the camera, so it does not pull
    // against ZoomIn's move.
    if (engine::Time::scale() == 0) return;
    engine::SceneObject* cam = _camTransform.get();
    if (!focusedMinion) {
        auto* necromancer = battle::BattleNecromancerController::Instance();
        // Tried again each frame until a necromancer exists. The frame that finds one does not
        // move the camera; following begins on the next.
        focusedMinion = necromancer ? &necromancer->object() : nullptr;
        return;
    }
    if (!cam) return;
    float unitY = focusedMinion->transform().position().y;
    // A unit below the limit leaves the camera where it is, and the velocity goes back to its
    // starting value for when the follow resumes.
    if (LimitCamera && unitY < LimitCamera->transform().position().y) {
        _velocity = {0, 1, 0};
        return;
    }
    Vec3 at = cam->transform().position();
    // With the default offset of -1.5, a unit at height 10 draws the camera to 8.5.
    Vec3 target{at.x, unitY + OffsetCamera, at.z};
    cam->transform().SetPosition(
        engine::SmoothDamp(at, target, _velocity, smoothTime, maxSpeed, engine::Time::delta()));
}

void CameraManager::ChangeCameraSize(float size) {
    if (engine::Camera* cam = MainCamera.get()) cam->orthographicSize = size;
}

namespace {

void ZoomTo(CameraManager& m, float size) {
    const engine::Camera* cam = m.MainCamera.get();
    if (!cam) return;
    // The tween's callback holds a Ref and checks it, since the manager may be gone before the
    // tween ends.
    engine::Ref<CameraManager> self(&m);
    // Starts from the present size, so a ZoomOut called halfway through a ZoomIn carries on
    // without a jump.
    engine::Tweens::Value(&m.object(), cam->orthographicSize, size, m.ZoomTime,
                          [self](float s) {
                              if (CameraManager* c = self.get()) c->ChangeCameraSize(s);
                          })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled();
}

}  // namespace

void CameraManager::ZoomIn() {
    CameraManager* m = Instance();
    if (!m || !m->focusedMinion) return;
    if (engine::SceneObject* cam = m->_camTransform.get()) {
        Vec3 at = cam->transform().position();
        // The height is read once and without OffsetCamera, which centres the unit where it stood
        // at the call.
        float unitY = m->focusedMinion->transform().position().y;
        engine::Tweens::MoveTo(*cam, {at.x, unitY, at.z}, m->ZoomTime)
            .SetEase(engine::Ease::Linear)
            .SetUnscaled();
    }
    ZoomTo(*m, kZoomedSize);
}

void CameraManager::ZoomOut() {
    if (CameraManager* m = Instance()) ZoomTo(*m, m->initSize);
}

void CameraManager::Shake(Vec3 amount, float time) {
    CameraManager* m = Instance();
    if (engine::SceneObject* cam = m ? m->_camTransform.get() : nullptr)
        engine::Tweens::ShakePosition(*cam, amount, time);
}

void CameraManager::Restart() {
    CameraManager* m = Instance();
    if (!m) return;
    // Cleared even if the camera or limit is missing; the next running follow tick looks for the
    // necromancer again.
    m->focusedMinion = nullptr;
    engine::SceneObject* cam = m->_camTransform.get();
    if (!cam || !m->LimitCamera) return;
    Vec3 at = cam->transform().position();
    cam->transform().SetPosition(
        {at.x, m->LimitCamera->transform().position().y + m->OffsetCamera, at.z});
}

}  // namespace dusk
