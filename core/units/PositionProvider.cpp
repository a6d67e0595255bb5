/*
 * Resolves the scene's containers, picks random spawn points and places effect copies. The static
 * container getters go through the instance that OnCreate stores, so before that they give null,
 * and SpawnEffect then passes a null parent.
 */
#include "core/units/PositionProvider.h"

#include <stdexcept>

#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace dusk::battle::misc {

namespace {
// Takes a pointer to member, so one null check on the instance serves all four getters.
engine::SceneObject* ContainerOf(engine::Ref<engine::SceneObject> PositionProvider::*field) {
    PositionProvider* p = PositionProvider::Instance();
    return p ? (p->*field).get() : nullptr;
}
}  // namespace

engine::SceneObject* PositionProvider::EnemyContainer() {
    return ContainerOf(&PositionProvider::enemyContainer);
}
engine::SceneObject* PositionProvider::MinionContainer() {
    return ContainerOf(&PositionProvider::minionContainer);
}
engine::SceneObject* PositionProvider::BackgroundContainer() {
    return ContainerOf(&PositionProvider::backgroundContainer);
}
engine::SceneObject* PositionProvider::ParticlesContainer() {
    return ContainerOf(&PositionProvider::particlesContainer);
}

engine::Vec2 RandomPointIn(const engine::Collider* area) {
    if (!area) return {};
    const auto b = area->bounds();
    return {engine::Random::Range(b.min.x, b.max.x), engine::Random::Range(b.min.y, b.max.y)};
}

engine::SceneObject& SpawnEffect(const std::string& prefab, const engine::Transform& at,
                                 bool scaled) {
    engine::SceneObject& copy =
        engine::Prefabs::Instantiate(prefab, PositionProvider::ParticlesContainer());
    engine::Transform& t = copy.transform();
    // The copy's own local position still holds the prefab's offset here and is read before
    // SetPosition replaces it.
    t.SetPosition(at.position() + t.localPosition());
    if (scaled) {
        const engine::Vec3 s = at.lossyScale();
        // Multiplied axis by axis: a local scale of 2 under a world scale of 3 becomes 6.
        t.SetLocalScale({t.localScale().x * s.x, t.localScale().y * s.y, t.localScale().z * s.z});
    } else {
        t.SetLocalScale({1, 1, 1});
    }
    return copy;
}

engine::Vec2 PositionProvider::SpawnPosition(SpawnType type) const {
    const engine::Collider* area = nullptr;
    switch (type) {
        case SpawnType::Minion:
            area = minionSpawnArea.get();
            break;
        case SpawnType::Enemy:
            area = enemySpawnArea.get();
            break;
        default:
            // An unknown type throws, while a known side whose area is unset falls through to the
            // origin.
            throw std::out_of_range("type");
    }
    return RandomPointIn(area);
}

}  // namespace dusk::battle::misc
