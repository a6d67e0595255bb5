/*
 * Flies a projectile in a straight line towards a point, deals damage on contact and fades it out
 * past its range. Setup has to supply the target before OnStart, which fixes the direction once,
 * so the projectile does not follow a moving target. OnTick then moves it, and contacts lead to a
 * single Hit or to Explode. All endings pass through Finish, whose _done flag stops further
 * movement and hits.
 */
#include "battle/units/ProjectileController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

namespace {
float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

void ProjectileController::SetMaxDistance(float value) {
    fizzleStartDistance = value;
    fizzleEndDistance = maxFizzleDistance * value;
}

float ProjectileController::fizzlePercentage() const {
    const float span = fizzleEndDistance - fizzleStartDistance;
    // With a range of 10 and maxFizzleDistance 1.5, fading runs from 10 to 15, so 12.5 travelled
    // gives 0.5. An empty span counts as fully faded, which also avoids dividing by zero.
    return span > 0 ? (_distanceTraveled - fizzleStartDistance) / span : 1.0f;
}

void ProjectileController::Setup(std::optional<engine::Vec3> target, const TakeDamageInfo& info,
                                 float range) {
    SetMaxDistance(range);
    if (!target) {
        // A repeated call without a target keeps the earlier target and damage, though the new
        // range already applies.
        if (_setup) return;
        target = TryGetTarget(range);
        if (!target) {
            Finish();
            return;
        }
    }
    _info = info;
    _target = *target;
    _setup = true;
}

std::optional<engine::Vec3> ProjectileController::TryGetTarget(float range) {
    const engine::Vec3 here = transform().position();
    std::vector<std::pair<float, ITargetable*>> found;
    for (const auto& [id, entry] : misc::TargetLookup::Side(targetType)) {
        ITargetable* t = entry.target.get();
        if (!t || t->IsDestructible() || !t->IsValid()) continue;
        const float d = Length(t->Position() - here);
        // A target exactly at the range is left out.
        if (d < range) found.emplace_back(d, t);
    }
    // Stable, so among equally near targets the first in the lookup's order wins.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (found.empty()) return std::nullopt;
    return found.front().second->Position();
}

void ProjectileController::OnStart() {
    _scale = transform().localScale();
    // Only a projectile never given a target is dropped: a target at the origin is a target.
    if (!_setup) {
        Finish();
        return;
    }
    const engine::Vec3 d = _target - transform().position();
    const float len = Length(d);
    // A target at the projectile's own position gives no direction: it stays in place, but its
    // distance still grows, so it fizzles out in time.
    _direction = len < 1e-5f ? engine::Vec3{} : d * (1.0f / len);
    if (len >= 1e-5f)
        transform().SetLocalRotation(std::atan2(-_direction.x, _direction.y) * 57.29578f);
}

void ProjectileController::OnTick() {
    if (_done || !_setup) return;
    const float step = engine::Time::delta() * speed;
    _distanceTraveled += step;
    transform().SetPosition(transform().position() + _direction * step);
    if (_distanceTraveled > fizzleEndDistance) {
        transform().SetPosition({9999, 0, 0});
        Finish();
        return;
    }
    if (_distanceTraveled > fizzleStartDistance && spriteRenderer) {
        const float f = 1 - fizzlePercentage();
        engine::MaterialPropertyBlock block;
        // Reading the block first keeps the renderer's other overrides when it is written back.
        spriteRenderer->GetPropertyBlock(block);
        block.SetFloat("_Opacity", f);
        spriteRenderer->SetPropertyBlock(block);
        if (engine::TrailRenderer* trail = trailRenderer.get()) {
            engine::MaterialPropertyBlock t;
            trail->GetPropertyBlock(t);
            t.SetFloat("_Transparency", f);
            trail->SetPropertyBlock(t);
        }
        // Shrinks to half size at most: at f = 0.5 the scale is 0.75 of the original.
        transform().SetLocalScale(_scale * (0.5f + 0.5f * f));
    }
}

void ProjectileController::OnTriggerEnter(engine::Collider& other) { Contact(other); }
void ProjectileController::OnCollisionEnter(engine::Collider& other) { Contact(other); }

void ProjectileController::Contact(engine::Collider& other) {
    if (_done || !_setup) return;
    // With an area, any contact sets it off, even one with something that is not a target; the
    // area then decides who is hit.
    if (areaOfEffect) {
        Explode();
        return;
    }
    if (ITargetable* t = misc::TargetLookup::Find(misc::TargetLookup::Side(targetType), &other))
        Hit(*t);
    // Without an area, the first contact ends the flight whether or not it found a target.
    Finish();
}

void ProjectileController::DestroySelf() { Explode(); }

void ProjectileController::Explode() {
    if (_done) return;
    if (engine::Collider* area = areaOfEffect.get()) {
        std::vector<engine::Collider*> hits;
        engine::Physics::OverlapCollider(*area, {layerMask, true}, hits);
        for (engine::Collider* c : hits)
            if (ITargetable* t = misc::TargetLookup::Find(misc::TargetLookup::Side(targetType), c))
                Hit(*t);
    }
    Finish();
}

void ProjectileController::Finish() {
    if (_done) return;
    // Set before the destroy request, so later callbacks on this object do nothing.
    _done = true;
    engine::Engine::Destroy(object());
}

void ProjectileController::Hit(ITargetable& target) {
    // Each target gets its own copy, so nothing done to it carries over to the next target in a
    // blast.
    TakeDamageInfo hit = _info;
    target.TakeDamage(hit);
}

}  // namespace dusk::battle
