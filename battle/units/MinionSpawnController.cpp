#include "battle/units/MinionSpawnController.h"

#include <memory>

#include "battle/flow/BattleManager.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/BattleMinionController.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"

namespace dusk::battle {

engine::Vec2 MinionSpawnController::RandomSpawnPosition() const {
    const engine::Collider* area = spawnArea.get();
    if (!area) return {};
    const auto b = area->bounds();
    return {engine::Random::Range(b.min.x, b.max.x), engine::Random::Range(b.min.y, b.max.y)};
}

bool MinionSpawnController::SpawnMinion(const Minion& minion, engine::Vec2 position) {
    auto record = std::make_shared<BattleMinion>(minion);
    std::string prefab;
    try {
        if (!_templateProvider) throw std::invalid_argument("the spawner has no minion catalogue");
        prefab = _templateProvider->Template(record->type);
        if (!engine::Prefabs::Exists(prefab))
            throw std::invalid_argument("no prefab named \"" + prefab + "\"");
    } catch (const std::exception& e) {
        engine::Log::Error("minion spawn skipped: {}", e.what());
        return false;
    }
    const int count =
        record->type == GeneratorType::Bat ? BattleManager::Settings().BatSpawnCount : 1;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& unit =
            engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
        if (auto* c = unit.GetComponent<BattleMinionController>()) c->Setup(record);
    }
    EventManager::ON_MINION_SPAWNED(*record);
    return true;
}

bool MinionSpawnController::SpawnMinion(const Minion& minion) {
    return SpawnMinion(minion, RandomSpawnPosition());
}

bool MinionSpawnController::DidozoHoarde(int amount) {
    IBattleContext* context = combat_v2::CombatContextProvider::Context();
    if (!context || !context->Didozo()) return true;
    for (int i = 0; i < amount; ++i) SpawnMinion(*context->Didozo());
    return true;
}

}  // namespace dusk::battle
