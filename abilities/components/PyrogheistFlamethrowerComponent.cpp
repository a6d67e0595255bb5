/*
 * Runs a flame attack as a routine: it takes origin, direction and range at the start, shows the
 * effect, waits out the delay, then casts a ray along that stored line. Each valid enemy on the
 * ray is damaged and set burning. The tick starts the routine when CanCast allows it and otherwise
 * counts the cooldown down.
 */
#include "abilities/components/PyrogheistFlamethrowerComponent.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "abilities/effects/BurnEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void PyrogheistFlamethrowerComponent::OnStart() {
    if (_startOnCooldown) _cooldown = Ability().Cooldown;
}

float PyrogheistFlamethrowerComponent::Range() {
    if (Ability().Range > 0) return Ability().Range;
    return _auto ? _auto->Range() : 0.0f;
}

bool PyrogheistFlamethrowerComponent::CanCast() {
    AutoAttackComponent* a = _auto.get();
    // Strictly below 0: a countdown that stops at exactly 0 waits one frame more.
    if (!AbilityComponent::CanCast() || !(_cooldown < 0) || !a || !a->HasValidTarget())
        return false;
    return !a->CachedTarget()->IsDestructible();
}

// With a starting cooldown of 0 the first tick only counts down, as CanCast needs a value below 0.
void PyrogheistFlamethrowerComponent::OnTick() {
    if (CanCast()) {
        StartRoutine(Flame());
    } else {
        _cooldown -= engine::Time::delta();
    }
}

engine::Routine<> PyrogheistFlamethrowerComponent::Flame() {
    // Set before the wait; otherwise CanCast could stay true during the delay and start more
    // flames.
    _cooldown = Ability().Cooldown;
    NoteCast(System(), "Flamethrower");
    const engine::Vec3 origin = transform().position();
    // Taken once, so a target that moves during the delay can leave the line.
    const engine::Vec3 direction = _auto->CachedTarget()->Position() - origin;
    const float range = Range();
    if (!_effect.empty()) {
        engine::SceneObject& flame = misc::SpawnEffect(_effect, transform(), true);
        // The angle set below is 0 for a target straight down and 90 for one straight to the
        // right.
        flame.transform().SetPosition(origin);
        // The flame's down side faces the target.
        flame.transform().SetRotation(std::atan2(direction.x, -direction.y) * 180.0f /
                                      std::numbers::pi_v<float>);
        if (auto* line = flame.GetComponentInChildren<engine::LineRenderer>();
            line && line->positionCount() >= 2)
            line->SetPosition(line->positionCount() - 1, {0, -range, 0});
        // The effect outlasts the hit by 0.3 s: a delay of 0.2 keeps it for 0.5 s.
        engine::Engine::Destroy(flame, std::abs(_delay) + 0.3);
    }
    co_await engine::Seconds(std::abs(_delay));
    AbilitySystem* s = System();
    // The unit's state may have changed during the wait, so the hit is dropped if the system is
    // gone or the unit is held.
    if (!s || Held()) co_return;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                   direction.z * direction.z);
    // A target exactly at the origin gives a zero vector instead of a division by 0.
    const engine::Vec3 d = length > 1e-5f ? direction * (1.0f / length) : engine::Vec3{};
    std::vector<engine::RaycastHit> hits;
    // The ray runs the full range, not just to the target, so enemies behind it are hit too.
    engine::Physics::RaycastAll({origin.x, origin.y}, {d.x, d.y}, range, _layerMask, hits);
    for (const engine::RaycastHit& h : hits) {
        ITargetable* unit = misc::TargetLookup::Enemy(h.collider);
        if (!unit || !unit->IsValid()) continue;
        s->DealDamage(unit, Ability().DamageModifier);
        // The damage may have left the unit invalid, so it is checked again before it gets a burn.
        if (unit->IsValid())
            unit->UpdateEffect(std::make_shared<BurnEffect>(s->DamageWithoutCrit()));
    }
}

}  // namespace dusk::battle
