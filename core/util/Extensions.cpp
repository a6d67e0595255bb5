/*
 * Stateless helpers over engine objects: whatever must last between calls, such as the property
 * block, belongs to the caller. ScreenPosition builds the screen's rectangle in the corner order
 * Position expects and leaves the choice of point to it. The lookup and the template test only
 * read the scene.
 */
#include "core/util/Extensions.h"

#include "core/util/CanvasSettings.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace dusk {

void Extensions::SetFloatProperty(engine::Renderer& renderer,
                                  std::optional<engine::MaterialPropertyBlock>& propertyBlock,
                                  std::string_view name, float value) {
    if (!propertyBlock) propertyBlock.emplace();
    // The read comes before the change, so the write-back carries the renderer's current overrides
    // and not what the block held from an earlier call.
    renderer.GetPropertyBlock(*propertyBlock);
    propertyBlock->SetFloat(name, value);
    renderer.SetPropertyBlock(*propertyBlock);
}

engine::SceneObject* Extensions::FindObject(const engine::SceneObject& parent,
                                            std::string_view path) {
    // Walks down one level per segment: for "a/b", node becomes the child "a", the path shrinks to
    // "b", and the child "b" of that node is returned.
    const engine::SceneObject* node = &parent;
    for (;;) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const engine::SceneObject* match = nullptr;
        for (size_t i = 0; i < node->childCount(); ++i) {
            const engine::SceneObject& c = node->child(i);
            // Children already marked for destruction are skipped, so a replacement of the same
            // name is found instead. Without a break, a later match overwrites an earlier one.
            if (!c.destroyRequested() && c.name == segment) match = &c;
        }
        if (!match) return nullptr;
        node = match;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<engine::SceneObject*>(node);
}

bool Extensions::SetRadius(engine::CircleCollider& collider, float radius) {
    const float scale = collider.transform().lossyScale().x;
    if (radius <= 50) {
        // A radius of 10 under a world scale of 2 is stored as 5. A zero scale cannot be divided
        // by, so the radius is then stored unscaled.
        collider.radius = scale != 0 ? radius / scale : radius;
        return true;
    }
    collider.radius = radius * scale;
    engine::Log::Warning("Bad Radius! {}, should be {}", radius, radius * scale);
    return false;
}

bool Extensions::TemplateModeIsActive(const engine::SceneObject& object) {
    const engine::Scene* scene = object.scene();
    return !scene || scene->name().empty();
}

engine::Vec3 Extensions::Position(Alignment alignment, const engine::Vec3 (&c)[4]) {
    const auto mid = [](engine::Vec3 a, engine::Vec3 b) { return (a + b) * 0.5f; };
    switch (alignment) {
        case Alignment::BottomLeft:
            return c[0];
        case Alignment::MiddleLeft:
            return mid(c[0], c[1]);
        case Alignment::TopLeft:
            return c[1];
        case Alignment::BottomCenter:
            return mid(c[0], c[3]);
        case Alignment::MiddleCenter:
            return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        case Alignment::TopCenter:
            return mid(c[1], c[2]);
        case Alignment::BottomRight:
            return c[3];
        case Alignment::MiddleRight:
            return mid(c[3], c[2]);
        case Alignment::TopRight:
            return c[2];
    }
    return c[0];
}

engine::Vec3 Extensions::ScreenPosition(Alignment alignment) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // On a 1920 x 1080 screen, TopCenter averages corners 1 and 2, (0, 1080) and (1920, 1080), to
    // (960, 1080).
    const engine::Vec3 corners[4] = {{0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}};
    return Position(alignment, corners);
}

bool Extensions::UpdateCanvas(engine::ui::Canvas* canvas,
                              const tutorial::CanvasSettings& settings) {
    if (!canvas) return false;
    if (settings.Temporary) return true;
    settings.ApplyTo(*canvas);
    // Runs after ApplyTo so that the refresh already sees the new settings.
    engine::ui::UiSystem::Refresh();
    return false;
}

}  // namespace dusk
