/*
 * Places copies of effect prefabs relative to an object and scales them to match it. SpawnAt sets
 * only the position; callers apply the scale afterwards, with TimesWorldScale where the object's
 * size should count.
 */
#include "battle/misc/InstantiateEffect.h"

#include "core/units/PositionProvider.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace dusk {

engine::SceneObject* InstantiateEffect::SpawnAt(std::string_view prefab,
                                                const engine::SceneObject& at) {
    if (prefab.empty() || !at.scene() || !at.scene()->isLoaded()) return nullptr;
    engine::SceneObject& copy =
        engine::Prefabs::Instantiate(prefab, battle::misc::PositionProvider::ParticlesContainer());
    const engine::Transform& t = at.transform();
    // The fresh copy's local position is still the prefab's own, so it must be read before
    // SetPosition overwrites it. An offset of (1, 0) on an object turned a quarter
    // counter-clockwise becomes (0, 1); z is added unturned.
    const engine::Vec2 offset = engine::Rotate(
        {copy.transform().localPosition().x, copy.transform().localPosition().y}, t.rotation());
    const engine::Vec3 p = t.position();
    copy.transform().SetPosition(
        {p.x + offset.x, p.y + offset.y, p.z + copy.transform().localPosition().z});
    return &copy;
}

engine::Vec3 InstantiateEffect::TimesWorldScale(engine::Vec3 scale, const engine::SceneObject& at) {
    const engine::Vec3 s = at.transform().lossyScale();
    return {scale.x * s.x, scale.y * s.y, scale.z * s.z};
}

void InstantiateEffect::Instantiate() {
    engine::SceneObject* copy = SpawnAt(effect, object());
    if (!copy) return;
    engine::Vec3 scale = copy->transform().localScale();
    // A prefab scale of 1 on an object of world scale 2 with factor 0.5 gives 1, or 0.5 without
    // `_uniformScale`.
    if (_uniformScale) scale = TimesWorldScale(scale, object());
    copy->transform().SetLocalScale(
        {scale.x * _scaleFactor, scale.y * _scaleFactor, scale.z * _scaleFactor});
}

}  // namespace dusk
