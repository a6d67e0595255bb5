#include "battle/components/EnemyLookAtTarget.h"

#include <typeinfo>

#include "battle/components/LookAtTarget.h"
#include "core/units/ITargetProvider.h"
#include "core/units/ITargetable.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

ITargetProvider* EnemyLookAtTarget::Provider() {
    engine::Component* obj = _targetProviderObj.get();
    // Run every frame by every enemy: the cross-cast is made once per referenced component.
    if (obj != castFrom_.get() || !obj) {
        castFrom_ = obj;
        provider_ = obj ? dynamic_cast<ITargetProvider*>(obj) : nullptr;
    }
    if (obj && !provider_) throw std::bad_cast();
    return provider_;
}

void EnemyLookAtTarget::OnTick() {
    engine::SceneObject* sprite = animatorTransform.get();
    if (!sprite) return;
    ITargetProvider* provider = Provider();
    engine::Transform& t = sprite->transform();
    if (!provider || !provider->HasValidTarget()) {
        t.SetLocalRotation(0);
        return;
    }
    // An enemy's sprite faces along its down axis: its up axis points away from the target.
    const engine::Vec3 target = provider->CachedTarget()->Position();
    const engine::Vec3 own = t.position();
    Face(t, {own.x - target.x, own.y - target.y}, true, AngleThreshold);
}

}  // namespace dusk::battle
