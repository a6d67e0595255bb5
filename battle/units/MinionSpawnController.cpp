/*
 * Creates the units for a summoned minion under the container and then announces the summon. The
 * random-position overload and DidozoHoarde both go through the positioned SpawnMinion, so the
 * template lookup and the bat count apply to them as well.
 */
#include "battle/units/MinionSpawnController.h"

#include <memory>

#include "battle/flow/BattleManager.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/BattleMinionController.h"
#include "core/events/EventManager.h"
#include "core/units/PositionProvider.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"

namespace dusk::battle {

engine::Vec2 MinionSpawnController::RandomSpawnPosition() const {
    return misc::RandomPointIn(spawnArea.get());
}

bool MinionSpawnController::SpawnMinion(const Minion& minion, engine::Vec2 position) {
    // One record serves the whole summon: several bats share it, so a change made through one unit
    // is seen by the others.
    auto record = std::make_shared<BattleMinion>(minion);
    const std::string prefab = combat_v2::TemplatePrefab(_templateProvider, record->type, "minion");
    if (prefab.empty()) return false;
    const int count =
        record->type == GeneratorType::Bat ? BattleManager::Settings().BatSpawnCount : 1;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& unit =
            engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
        if (auto* c = unit.GetComponent<BattleMinionController>()) c->Setup(record);
    }
    // Raised once per summon after all its units are set up, not once per bat.
    EventManager::ON_MINION_SPAWNED(*record);
    return true;
}

bool MinionSpawnController::SpawnMinion(const Minion& minion) {
    return SpawnMinion(minion, RandomSpawnPosition());
}

bool MinionSpawnController::DidozoHoarde(int amount) {
    IBattleContext* context = combat_v2::CombatContextProvider::Context();
    // Having no battle or no Didozo minion counts as handled, so the caller gets true although
    // nothing spawns. The results of the single spawns are not reported either.
    if (!context || !context->Didozo()) return true;
    for (int i = 0; i < amount; ++i) SpawnMinion(*context->Didozo());
    return true;
}

}  // namespace dusk::battle
