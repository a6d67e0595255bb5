/*
 * Places a map piece by its ground sprite and destroys it once the ground's top edge has sunk to
 * the bottom of the view. Capture must have found the ground and its bounds before SetPosition,
 * Offset or Top give useful heights. The camera and its measured offset are static, so the pieces
 * share one view.
 */
#include "battle/maps/MapView.h"

#include "core/util/Extensions.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

using engine::Vec3;

void MapView::UseCamera(engine::Camera* camera) {
    *_cam = nullptr;
    // Clearing first means a null camera hands the choice back to the main camera at the next
    // TakeCamera.
    if (!camera) return;
    *_cam = camera;
    // Measured once per camera: with the camera at 3 and the view's bottom at -2 the offset is 5,
    // so at height 10 the bottom is 5.
    const Vec3 bottomLeft = camera->ViewportToWorldPoint({0, 0, 0});
    *_camOffset = camera->transform().position().y - bottomLeft.y;
}

void MapView::TakeCamera() {
    // Taken again with each new camera: a later scene's camera may show more or less.
    if (!*_cam) UseCamera(engine::Camera::main());
}

float MapView::CameraBottomY() {
    TakeCamera();
    const engine::Camera* cam = _cam->get();
    return cam ? cam->transform().position().y - *_camOffset : 0;
}

Vec3 MapView::Offset() const {
    return {0, grassBounds.extents().y * transform().lossyScale().x, 0};
}

Vec3 MapView::Top() const {
    const engine::SpriteRenderer* ground = grassRenderer.get();
    const Vec3 at = ground ? ground->transform().position() : transform().position();
    return at + Offset();
}

void MapView::SetPosition(Vec3 lastMapTop) {
    if (lastMapTop == Vec3{}) lastMapTop = {0, CameraBottomY(), 0};
    transform().SetPosition(lastMapTop);
    // Shifts the piece so that the ground's centre, not the piece's origin, is on the edge. With
    // the edge at 4, the ground 1 above the origin and a half height of 3, the piece goes to 4,
    // then 3, then 6; the ground's centre ends at 7 and its bottom at 4.
    if (const engine::SpriteRenderer* ground = grassRenderer.get())
        transform().SetPosition(transform().position() +
                                (transform().position() - ground->transform().position()));
    transform().SetPosition(transform().position() + Offset());
}

void MapView::Capture() {
    if (!Container) Container = Extensions::FindObject(object(), "Container");
    if (!grassRenderer) {
        if (engine::SceneObject* grass = object().Find("Container/Grass"))
            grassRenderer = grass->GetComponentInChildren<engine::SpriteRenderer>(true);
        // Snow replaces the grass when a piece has both.
        if (engine::SceneObject* snow = object().Find("Container/Content/Snow"))
            if (auto* r = snow->GetComponentInChildren<engine::SpriteRenderer>(true))
                grassRenderer = r;
    }
    if (const engine::SpriteRenderer* ground = grassRenderer.get()) {
        // A sprite covers one world unit about its object, scaled with it.
        const Vec3 c = ground->transform().position();
        const Vec3 s = ground->transform().lossyScale();
        grassBounds.min = {c.x - s.x * 0.5f, c.y - s.y * 0.5f};
        grassBounds.max = {c.x + s.x * 0.5f, c.y + s.y * 0.5f};
    }
}

void MapView::OnEnable() { TakeCamera(); }

void MapView::OnTick() {
    // Without a camera the bottom reads as 0, which would destroy pieces lying at or below that
    // height, hence the first test.
    if (*_cam && Top().y <= CameraBottomY()) engine::Engine::Destroy(object());
}

}  // namespace dusk::battle
