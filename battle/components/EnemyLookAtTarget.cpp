#include "battle/components/EnemyLookAtTarget.h"

#include <typeinfo>

#include "battle/components/LookAtTarget.h"
#include "core/units/ITargetProvider.h"
#include "core/units/ITargetable.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

void EnemyLookAtTarget::OnTick() {
    engine::SceneObject* sprite = animatorTransform.get();
    engine::Component* obj = _targetProviderObj.get();
    if (!sprite) return;
    auto* provider = dynamic_cast<ITargetProvider*>(obj);
    if (obj && !provider) throw std::bad_cast();
    engine::Transform& t = sprite->transform();
    if (!provider || !provider->HasValidTarget()) {
        t.localRotation = 0;
        return;
    }
    // An enemy's sprite faces along its down axis: its up axis points away from the target.
    const engine::Vec3 target = provider->CachedTarget()->Position();
    const engine::Vec3 own = t.position();
    Face(t, {own.x - target.x, own.y - target.y}, true, AngleThreshold);
}

}  // namespace dusk::battle
