#include "core/util/Extensions.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"

namespace dusk {

engine::SceneObject* Extensions::FindObject(const engine::SceneObject& parent,
                                            std::string_view path) {
    const engine::SceneObject* node = &parent;
    for (;;) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const engine::SceneObject* match = nullptr;
        for (size_t i = 0; i < node->childCount(); ++i) {
            const engine::SceneObject& c = node->child(i);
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

}  // namespace dusk
