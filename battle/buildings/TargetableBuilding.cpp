#include "battle/buildings/TargetableBuilding.h"

#include "core/events/EventManager.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace dusk::battle {

engine::Vec3 TargetableBuilding::Position() {
    if (health > 0) {
        const engine::Collider* c = _collider.get();
        if (c) {
            const engine::Vec2 centre = c->bounds().center();
            cached_ = {centre.x, centre.y, transform().position().z};
        } else {
            cached_ = transform().position();
        }
    }
    return cached_;
}

void TargetableBuilding::Register(bool on) {
    if (on && !listed_ && _collider) {
        misc::TargetLookup::AddEnemy(_collider.get(), this);
        listed_ = true;
        listedId_ = _collider->id();
        ++*standing;
    } else if (!on && listed_) {
        misc::TargetLookup::RemoveEnemy(listedId_);
        listed_ = false;
        --*standing;
    }
}

void TargetableBuilding::OnEnable() {
    TargetableComponent::OnEnable();
    Register(true);
}

void TargetableBuilding::OnDisable() {
    Register(false);
    TargetableComponent::OnDisable();
}

void TargetableBuilding::OnStart() {
    TargetableComponent::OnStart();
    if (!*particlesContainer) *particlesContainer = misc::PositionProvider::ParticlesContainer();
    // No unit record starts a building: its points are what it was given, and its maximum is
    // set from them, so a bar or share that divides by it sees the whole.
    maxHealth = health;
    initialized = true;
}

double TargetableBuilding::TakeDamage(TakeDamageInfo&) {
    if (fallen_) return 0;
    const double now = engine::Time::time();
    if (damagedEffect && now > damagedEffectIsReady) {
        try {
            engine::SceneObject& fx =
                damagedEffect.Instantiate(transform().position(), 0, particlesContainer->get());
            const engine::Vec3 s = transform().lossyScale() * damagedSizeModifier;
            const engine::Vec3 local = fx.transform().localScale();
            fx.transform().SetLocalScale({local.x * s.x, local.y * s.y, local.z * s.z});
        } catch (const std::out_of_range&) {
            engine::Log::Warning("damaged effect {} is not registered", damagedEffect.prefab);
        }
        damagedEffectIsReady = now + damagedEffectInterval;
        lastHit = now;
    }
    if (DamagedShake != engine::Vec3{}) engine::Tweens::ShakePosition(object(), DamagedShake, 0.2f);
    health -= 1;
    if (health <= 0) Fall();
    return 0;
}

double TargetableBuilding::TakeFlatDamage(TakeDamageInfo& info) {
    if (fallen_ || info.damage <= 0) return 0;
    const double lost = info.damage < health ? info.damage : health;
    health -= lost;
    if (health <= 0) Fall();
    return lost;
}

void TargetableBuilding::ForceKill() {
    if (!fallen_) {
        health = 0;
        Fall();
    }
}

void TargetableBuilding::Fall() {
    fallen_ = true;
    health = 0;
    SetTargetable(false);
    Register(false);
    engine::Engine::Destroy(object());
    EventManager::ON_BUILDING_DESTROYED();
}

}  // namespace dusk::battle
