/*
 * Leaves placing to InstantiateEffect::SpawnAt and then scales the copy, at the object's start and
 * again at its end.
 */
#include "battle/misc/InstantiateTemplate.h"

#include "battle/misc/InstantiateEffect.h"
#include "engine/SceneObject.h"

namespace dusk {

void InstantiateTemplate::OnStart() {
    if (onCreated.empty() || !object().activeInTree()) return;
    if (engine::SceneObject* copy = InstantiateEffect::SpawnAt(onCreated, object()))
        copy->transform().SetLocalScale(
            InstantiateEffect::TimesWorldScale(copy->transform().localScale(), object()));
}

void InstantiateTemplate::OnDestroy() {
    // An empty name or an unloaded scene yields null, so neither needs a test here.
    engine::SceneObject* copy = InstantiateEffect::SpawnAt(onDestroyed, object());
    if (!copy) return;
    // The override replaces the scale outright, ignoring both the prefab's and the object's.
    copy->transform().SetLocalScale(overrideScale ? overrideScaleValues
                                                  : InstantiateEffect::TimesWorldScale(
                                                        copy->transform().localScale(), object()));
}

}  // namespace dusk
