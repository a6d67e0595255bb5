#pragma once
// The battle arena with a handle on the units whose templates fight on the ability framework:
// their ability systems, and a hook that runs on each one's ability holder once it is spawned.
#include <functional>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "tests/battle/Arena.h"

namespace dusk::test {

class FrameworkArena : public Arena {
  public:
    using Arena::Arena;

    std::vector<battle::AbilitySystem*> systems;  // in spawn order
    // Runs on every framework unit's ability holder right after it is spawned, before its
    // system joins `systems`.
    std::function<void(engine::SceneObject& holder, bool minion)> equip;
    // Every unit keeps only its auto attack: its template's other abilities are taken off
    // before `equip` runs, for tests of the framework itself.
    bool attackOnly = false;

    void AddMinion(GeneratorType type, float x, float y, int level = 1) {
        Arena::AddMinion(type, x, y, level);
        TakeNew(true);
    }
    void AddEnemy(EnemyType type, float x, float y, int level = 1) {
        Arena::AddEnemy(type, x, y, level);
        TakeNew(false);
    }

  private:
    void TakeNew(bool minion) {
        for (engine::SceneObject* root : engine::Scenes::Active()->roots()) {
            auto* attack = root->GetComponentInChildren<battle::IEnergyGenerator>();
            auto* system = root->GetComponentInChildren<battle::AbilitySystem>();
            if (!attack || !system) continue;
            bool known = false;
            for (const auto& s : seen_) known = known || s.get() == root;
            if (known) continue;
            seen_.emplace_back(root);
            if (attackOnly)
                for (engine::SceneObject* slot : system->object().children())
                    if (slot->name != "AutoAttack") engine::Engine::DestroyNow(*slot);
            if (equip) equip(system->object(), minion);
            systems.push_back(system);
        }
    }
    std::vector<engine::Ref<engine::SceneObject>> seen_;  // a removed unit reads null
};

}  // namespace dusk::test
