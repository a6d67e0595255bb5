/*
 * Creates minion units from their models under the container, at a given point or a random one in
 * the spawn area, and announces each through EventManager. The horde call repeats the single spawn
 * with the context's Didozo model. Every path returns true, so the result does not tell whether a
 * unit appeared.
 */
#include "battle/second_generation/MinionSpawner.h"

#include <memory>
#include <string>

#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/BattleMinionController.h"
#include "core/events/EventManager.h"
#include "core/units/PositionProvider.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "inventory/BattleMinion.h"

namespace dusk::combat_v2 {

engine::Vec2 MinionSpawner::RandomSpawnPosition() const {
    return battle::misc::RandomPointIn(spawnArea.get());
}

bool MinionSpawner::SpawnMinion(const Minion& minion, engine::Vec2 position) {
    auto record = std::make_shared<battle::BattleMinion>(minion);
    const std::string prefab = TemplatePrefab(_templateProvider, record->type, "minion");
    // A type without a template ends here with no unit and no spawn event.
    if (prefab.empty()) return true;
    engine::SceneObject& unit =
        engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
    if (auto* c = unit.GetComponent<battle::BattleMinionController>()) c->Setup(record);
    // Raised after Setup, so listeners run once the controller has been given its record.
    EventManager::ON_MINION_SPAWNED(*record);
    return true;
}

bool MinionSpawner::SpawnMinion(const Minion& minion) {
    return SpawnMinion(minion, RandomSpawnPosition());
}

bool MinionSpawner::DidozoHoarde(int amount) {
    battle::IBattleContext* c = CombatContextProvider::Context();
    if (!c || !c->Didozo()) return true;
    // Each pass makes its own record and draws its own random position; an amount of 0 or less
    // spawns nothing.
    for (int i = 0; i < amount; ++i) SpawnMinion(*c->Didozo());
    return true;
}

}  // namespace dusk::combat_v2
