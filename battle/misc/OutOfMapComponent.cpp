/*
 * Checks now and then whether the unit's collider still touches the frontline's bounds, and
 * destroys or moves the unit when it does not. OnStart fills in missing references and draws the
 * frame offset that spreads the checks out. A move spans two ticks: the first silences the trails
 * and moves the unit, the next starts them again through `_repositioned`.
 */
#include "battle/misc/OutOfMapComponent.h"

#include "battle/misc/StaggerCounter.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle::misc {

int OutOfMapComponent::Offset() {
    static StaggerCounter offset(30);
    return offset.Next();
}

void OutOfMapComponent::OnStart() {
    if (!_positionProvider) _positionProvider = PositionProvider::Instance();
    if (!_positionProvider) {
        // With no registered provider, the first one found in a search serves.
        auto all = engine::Engine::FindObjectsOfType<PositionProvider>(false);
        if (!all.empty()) _positionProvider = all.front();
    }
    if (!_collider) _collider = object().GetComponent<engine::Collider>();
    if (!_rigidbody) _rigidbody = object().GetComponent<engine::Rigidbody>();
    // An offset of 4 makes this instance check on frames 25, 54 and 83.
    _offset = Offset();
}

std::vector<engine::TrailRenderer*> OutOfMapComponent::Trails() const {
    return object().GetComponentsInChildren<engine::TrailRenderer>(true);
}

void OutOfMapComponent::OnTick() {
    // Stands before the frame gate so the trails resume on the very next tick, not 29 frames
    // later.
    if (_repositioned) {
        for (engine::TrailRenderer* t : Trails()) {
            t->Clear();
            t->emitting = true;
        }
        _repositioned = false;
    }
    // Asked on one frame in 29: the other frames read nothing of the map.
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % 29 != 0) return;
    PositionProvider* provider = _positionProvider.get();
    if (!provider || !provider->Frontline()) return;
    const engine::Collider* body = _collider.get();
    // Touching the field at all counts as inside; a unit without a collider is left alone.
    if (!body || body->bounds().Intersects(provider->Frontline()->bounds())) return;
    // The rigidbody may sit on another object, and then that one is moved or destroyed.
    engine::SceneObject& moved = _rigidbody ? _rigidbody->object() : object();
    if (destroy) {
        engine::Engine::Destroy(moved);
        return;
    }
    // Silenced before the move, or the trails could draw a streak across the field to the spawn
    // point.
    for (engine::TrailRenderer* t : Trails()) {
        t->emitting = false;
        t->Clear();
    }
    _repositioned = true;
    const engine::Vec2 p = provider->SpawnPosition(type);
    moved.transform().SetPosition({p.x, p.y, 0});
    // A search later in this frame must not find the unit where it stood.
    TargetLookup::Changed();
}

}  // namespace dusk::battle::misc
