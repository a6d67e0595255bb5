/*
 * Keeps the old levels in memory, moves them to and from the save file, and answers static queries
 * about them. The static methods go through the instance and do nothing or return 0 when there is
 * none.
 */
#include "economy/LevelManager.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace dusk {

int32_t LevelManager::Necromancer() {
    LevelManager* m = Instance();
    return m ? m->necromancerLevel : 0;
}

int32_t LevelManager::Minion(GeneratorType type) {
    LevelManager* m = Instance();
    if (!m) return 0;
    auto it = m->minionLevel.find(type);
    return it == m->minionLevel.end() ? 0 : it->second;
}

// Leaves 0 and an empty table, not the first-run level 1, so both queries then return 0.
void LevelManager::Convert() {
    LevelManager* m = Instance();
    if (!m) return;
    m->necromancerLevel = 0;
    m->minionLevel = Table();
    m->Save();
}

std::shared_ptr<LevelSaveFile> LevelManager::CreateSaveData() {
    auto save = std::make_shared<LevelSaveFile>();
    save->MinionLevel = minionLevel;
    save->NecromancerLevel = necromancerLevel;
    return save;
}

engine::Routine<> LevelManager::Initialize(bool loadedSaveFile) {
    if (!loadedSaveFile) {
        necromancerLevel = 1;
        minionLevel = Table();
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<GeneratorType>>([&](auto e) {
            // These two get no entry, so Minion returns 0 for them after a first run.
            if (e.value != GeneratorType::None && e.value != GeneratorType::BattleNecromancer)
                minionLevel[e.value] = 1;
        });
    }
    co_return;
}

void LevelManager::LoadSaveData(std::shared_ptr<LevelSaveFile> save) {
    // A null save leaves the current levels untouched.
    if (!save) return;
    minionLevel = save->MinionLevel.value_or(Table());
    necromancerLevel = save->NecromancerLevel;
}

}  // namespace dusk
