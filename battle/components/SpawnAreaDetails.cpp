/*
 * Keeps a list of the enemy transforms inside a trigger: entering adds an entry, leaving removes
 * one, and other layers are ignored.
 */
#include "battle/components/SpawnAreaDetails.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"

namespace dusk::battle {

namespace {
bool OnEnemyLayer(const engine::Collider& c) {
    // Looked up on the first call and reused by every area after that.
    static const int layer = engine::PhysicsLayers::NameToLayer(SpawnAreaDetails::kEnemyLayer);
    return c.object().layer == layer;
}
}  // namespace

const std::vector<engine::Transform*>& SpawnAreaDetails::Enemies() {
    // Static, so the returned reference stays valid when there is no area.
    static const std::vector<engine::Transform*> none;
    const SpawnAreaDetails* area = instance_.get();
    return area ? area->enemies : none;
}

void SpawnAreaDetails::OnTriggerEnter(engine::Collider& other) {
    if (OnEnemyLayer(other)) enemies.push_back(&other.object().transform());
}

void SpawnAreaDetails::OnTriggerExit(engine::Collider& other) {
    if (!OnEnemyLayer(other)) return;
    auto it = std::find(enemies.begin(), enemies.end(), &other.object().transform());
    if (it != enemies.end()) enemies.erase(it);
}

}  // namespace dusk::battle
