#include "engine/physics/Rigidbody.h"

#include "engine/SceneObject.h"
#include "engine/physics/detail/World.h"

namespace dusk::engine {

namespace physics_detail {
uint64_t NextBodyId();
}

Rigidbody::Rigidbody() : id_(physics_detail::NextBodyId()) {}

Rigidbody::~Rigidbody() {
    if (registered_) physics_detail::World::Get().Forget(*this);
}

void Rigidbody::OnEnable() {
    Behaviour::OnEnable();
    physics_detail::World::Get().Register(*this);
}

void Rigidbody::OnDisable() {
    Behaviour::OnDisable();
    physics_detail::World::Get().Unregister(*this);
}

Vec2 Rigidbody::position() const { return transform().position().xy(); }

void Rigidbody::SetPosition(Vec2 p) {
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (registered_) physics_detail::World::Get().Teleport(*this);
}

}  // namespace dusk::engine
