/*
 * Answers where things belong in the battle scene and brings back units that leave it. The static
 * container getters read the current PositionProvider and give null without one, which SpawnEffect
 * passes on as the parent. OutOfMapComponent compares its collider with the frontline at intervals
 * and either destroys the unit or moves it to its side's spawn area, with its trails switched off
 * until the next tick.
 */
#include "battle/units/PositionProvider.h"

#include <stdexcept>

#include "battle/units/StaggerCounter.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle::misc {

namespace {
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
    // The point comes from the bounding box, so for an area that is not an upright rectangle it
    // can fall outside the actual shape.
    const auto b = area->bounds();
    return {engine::Random::Range(b.min.x, b.max.x), engine::Random::Range(b.min.y, b.max.y)};
}

engine::SceneObject& SpawnEffect(const std::string& prefab, const engine::Transform& at,
                                 bool scaled) {
    engine::SceneObject& copy =
        engine::Prefabs::Instantiate(prefab, PositionProvider::ParticlesContainer());
    engine::Transform& t = copy.transform();
    // The right side is read before the move, while localPosition is still the prefab's own
    // offset.
    t.SetPosition(at.position() + t.localPosition);
    if (scaled) {
        const engine::Vec3 s = at.lossyScale();
        // A prefab scale of 2 under a world scale of 1.5 gives 3.
        t.localScale = {t.localScale.x * s.x, t.localScale.y * s.y, t.localScale.z * s.z};
    } else {
        t.localScale = {1, 1, 1};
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
            throw std::out_of_range("type");
    }
    return RandomPointIn(area);
}

int OutOfMapComponent::Offset() {
    // One counter serves all instances, which spreads their checks over different frames.
    static StaggerCounter offset(30);
    return offset.Next();
}

void OutOfMapComponent::OnStart() {
    if (!_positionProvider) _positionProvider = PositionProvider::Instance();
    if (!_positionProvider) {
        auto all = engine::Engine::FindObjectsOfType<PositionProvider>(false);
        if (!all.empty()) _positionProvider = all.front();
    }
    if (!_collider) _collider = object().GetComponent<engine::Collider>();
    if (!_rigidbody) _rigidbody = object().GetComponent<engine::Rigidbody>();
    _offset = Offset();
}

std::vector<engine::TrailRenderer*> OutOfMapComponent::Trails() const {
    return object().GetComponentsInChildren<engine::TrailRenderer>(true);
}

void OutOfMapComponent::OnTick() {
    // Runs ahead of the early returns below, so the trails come back on the tick after a move even
    // when no check is due. Clearing again first drops points gathered around the jump.
    if (_repositioned) {
        for (engine::TrailRenderer* t : Trails()) {
            t->Clear();
            t->emitting = true;
        }
        _repositioned = false;
    }
    PositionProvider* provider = _positionProvider.get();
    if (!provider || !provider->Frontline()) return;
    // An instance with offset 5 checks on frames 24, 53, 82 and so on.
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % 29 != 0) return;
    const engine::Collider* body = _collider.get();
    if (!body || body->bounds().Intersects(provider->Frontline()->bounds())) return;
    // The rigidbody may sit on another object than this component, and then that object is the one
    // moved or destroyed.
    engine::SceneObject& moved = _rigidbody ? _rigidbody->object() : object();
    if (destroy) {
        engine::Engine::Destroy(moved);
        return;
    }
    // Must come before the move, or the trails would draw a streak from the old place to the spawn
    // point.
    for (engine::TrailRenderer* t : Trails()) {
        t->emitting = false;
        t->Clear();
    }
    _repositioned = true;
    const engine::Vec2 p = provider->SpawnPosition(type);
    moved.transform().SetPosition({p.x, p.y, 0});
}

}  // namespace dusk::battle::misc
