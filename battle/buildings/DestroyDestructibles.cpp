#include "battle/buildings/DestroyDestructibles.h"

#include <stdexcept>

#include "battle/buildings/TargetableBuilding.h"
#include "core/units/ITargetable.h"
#include "core/units/PositionProvider.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

bool DestroyDestructibles::Collect() {
    const engine::Collider* area = collider.get();
    if (!area || TargetableBuilding::Standing() == 0) return false;
    engine::Physics::OverlapCollider(*area, {layerMask, true}, found_);
    bool any = false;
    for (engine::Collider* c : found_)
        if (ITargetable* t = misc::TargetLookup::Enemy(c)) {
            destructibles.push(TargetRef(t));
            any = true;
        }
    return any;
}

void DestroyDestructibles::OnCreate() {
    if (!collider) collider = object().GetComponent<engine::Collider>();
    _offset = ++*OFFSET;
    Collect();
    while (!destructibles.empty()) {
        TargetRef ref = destructibles.top();
        destructibles.pop();
        if (ITargetable* t = ref.get()) {
            TakeDamageInfo crush(nullptr, 999, 0, false, false);
            t->TakeFlatDamage(crush);
        }
    }
}

void DestroyDestructibles::OnTick() {
    if (clearing_ || (engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % kEvery != 0)
        return;
    if (Collect()) StartRoutine(Clear());
}

engine::Routine<> DestroyDestructibles::Clear() {
    clearing_ = true;
    if (effect) {
        try {
            engine::SceneObject& fx = effect.Instantiate(
                transform().position(), 0, misc::PositionProvider::ParticlesContainer());
            const engine::Vec3 s = transform().lossyScale() * effectSize;
            const engine::Vec3 local = fx.transform().localScale();
            fx.transform().SetLocalScale({local.x * s.x, local.y * s.y, local.z * s.z});
        } catch (const std::out_of_range&) {
            engine::Log::Warning("clearing effect {} is not registered", effect.prefab);
        }
    }
    co_await engine::Seconds(effectTiming);
    while (!destructibles.empty()) {
        TargetRef ref = destructibles.top();
        destructibles.pop();
        if (ITargetable* t = ref.get()) {
            TakeDamageInfo blow(nullptr, 1, 0, true, true);
            t->TakeDamage(blow);
        }
        co_await engine::NextFrame();
    }
    clearing_ = false;
}

}  // namespace dusk::battle
