/*
 * Sets up a seeded scene with two spawners and steps the engine until one side has no living unit
 * left. The constructor loads the assets, fills the two factory inputs and connects spawners and
 * death handlers, so a test only adds units and calls RunToEnd. An added unit is first built as
 * data by a factory, then put on the field by its spawner. The living are counted from the static
 * target lookup, while deaths arrive as events and go to the log.
 */
#pragma once
// A headless battlefield for whole fights: units from the data templates, built by the
// factories from the assets' base values, and a log of every death.
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/flow/Enemy.h"
#include "battle/flow/EnemyFactory.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "battle/flow/MinionFactory.h"
#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/EnemySpawnController.h"
#include "battle/units/MinionSpawnController.h"
#include "battle/units/UnitPrefabs.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/MinionConfigsReference.h"
#include "core/units/RankModifiersReference.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "inventory/MinionBaseValuesReference.h"

namespace dusk::test {

// The pointers are borrowed, so the assets must outlive their use here. Values and RankModifiers
// dereference theirs, which must be set first; a null configs is passed on as null. The type is
// written dusk::RankModifiers because the method of that name hides it inside the struct.
template <class TType, class TBase, class TConfig, class TBaseAsset>
struct AssetDependencies : IUnitFactoryDependencies<TType, TBase, TConfig> {
    const TBaseAsset* bases = nullptr;
    const IUnitConfigProvider<TType, TConfig>* configs = nullptr;
    const RankModifiersReference* ranks = nullptr;
    const IUnitConfigProvider<TType, TConfig>* Configs() const override { return configs; }
    const UnitBaseValues<TType, TBase>& Values() const override { return bases->Value(); }
    const dusk::RankModifiers& RankModifiers() const override { return ranks->Value(); }
    double StatGrowth() const override { return 1.01; }
};

class Arena {
  public:
    // A fresh engine (unless a fixture made its own) and scene, seeded, with the templates
    // registered.
    explicit Arena(uint64_t seed, bool freshEngine = true) {
        using engine::Resources;
        if (freshEngine) engine::Engine::Get().Reset();
        // Seeded before anything is spawned, so that random draws in setup and fight follow from
        // the seed.
        engine::Random::Seed(seed);
        const auto loaded = battle::UnitPrefabs::RegisterAll();
        if (!loaded.ok()) throw std::runtime_error(loaded.errors.front().message);
        minionDeps.bases = &Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
        // Only minions get a config provider; enemyDeps.configs stays null.
        minionDeps.configs = MinionConfigurationManager::Instance();
        minionDeps.ranks = &Resources::Load<RankModifiersReference>("battle/RankModifiers");
        enemyDeps.bases = &Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues");
        enemyDeps.ranks = minionDeps.ranks;
        // The scene's builder is empty, and the load must come before Active() is used below to
        // create the spawners.
        engine::Scenes::Register(0, "Arena", [](engine::Scene&) {});
        engine::Scenes::Load(0);
        enemyTemplates = &Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates");
        minionTemplates =
            &Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates");
        engine::SceneObject& spawners = engine::Scenes::Active()->CreateObject("Spawners");
        enemySpawner = &spawners.AddComponent<battle::EnemySpawnController>();
        enemySpawner->_templateProvider = enemyTemplates;
        enemySpawner->enemyCap = 1000;
        minionSpawner = &spawners.AddComponent<battle::MinionSpawnController>();
        minionSpawner->_templateProvider = minionTemplates;
        // Died is static, shared by the controllers of this unit type, and the handler captures
        // this, so the Arena must stay in place while deaths can be raised.
        battle::BattleUnitController<battle::BattleEnemy>::Died.AddLambda(
            [this](auto*, const battle::UnitDeathArgs<battle::BattleEnemy>& a) {
                Note("enemy", static_cast<int>(a.UnitData->type), a.DeathPosition);
            });
        battle::BattleUnitController<battle::BattleMinion>::Died.AddLambda(
            [this](auto*, const battle::UnitDeathArgs<battle::BattleMinion>& a) {
                Note("minion", static_cast<int>(a.UnitData->type), a.DeathPosition);
            });
    }

    Minion MakeMinion(GeneratorType type, int level) {
        return MinionFactory(minionDeps).Unit(MinionDefinition(type, 1, level));
    }
    Enemy MakeEnemy(EnemyType type, int level) {
        return EnemyFactory(enemyDeps).Unit(EnemyDefinition(type, level));
    }
    void AddMinion(GeneratorType type, float x, float y, int level = 1) {
        minionSpawner->SpawnMinion(MakeMinion(type, level), {x, y});
    }
    void AddEnemy(EnemyType type, float x, float y, int level = 1) {
        enemySpawner->SpawnEnemy(MakeEnemy(type, level), engine::Vec2{x, y});
    }

    static size_t Alive(const battle::misc::TargetLookup::Map& side) {
        size_t n = 0;
        // A dead unit can stay in the lookup until its removal lands, so health decides and not
        // the number of entries.
        for (const auto& [id, e] : side)
            if (e.target && e.target->Health() > 0) ++n;
        return n;
    }
    size_t MinionsAlive() const { return Alive(battle::misc::TargetLookup::Minions()); }
    size_t EnemiesAlive() const { return Alive(battle::misc::TargetLookup::Enemies()); }

    // Runs frames of `dt` until one side is gone (and its units removed) or `maxFrames`.
    int RunToEnd(int maxFrames, double dt = 1.0 / 60.0) {
        // The count leaves out the ten closing frames: a fight decided in frame 300 returns 300
        // after 310 steps, and a start with one side empty returns 0 after 10. A result of
        // maxFrames can be a timeout or an end in the last frame; the living counts tell which.
        // Deaths in the closing frames are still logged.
        int frames = 0;
        while (frames < maxFrames && (MinionsAlive() > 0 && EnemiesAlive() > 0)) {
            engine::Engine::Get().Frame(dt);
            ++frames;
        }
        for (int i = 0; i < 10; ++i) engine::Engine::Get().Frame(dt);  // let removals land
        return frames;
    }

    std::vector<std::string> log;
    battle::EnemySpawnController* enemySpawner = nullptr;
    battle::MinionSpawnController* minionSpawner = nullptr;

  private:
    void Note(const char* side, int type, engine::Vec3 p) {
        // A line reads like "120 enemy 2 died at (1.500, -0.250)", with the enum's number as type
        // and z left out.
        log.push_back(fmt::format("{} {} {} died at ({:.3f}, {:.3f})", engine::Time::frameCount(),
                                  side, type, p.x, p.y));
    }

    AssetDependencies<GeneratorType, MinionBase, MinionConfig, MinionBaseValuesReference>
        minionDeps;
    AssetDependencies<EnemyType, EnemyBase, EnemyConfig, EnemyBaseValuesReference> enemyDeps;
    const combat_v2::EnemyTemplatesAsset* enemyTemplates = nullptr;
    const combat_v2::MinionTemplatesAsset* minionTemplates = nullptr;
};

}  // namespace dusk::test
