/*
 * Supplies factory inputs that a test can change field by field, since the getters return the live
 * members and not copies. SetUp fills one zombie and one infantry record over a shared rank table.
 */
#pragma once
// Minion and enemy factory inputs held in the test: a rank table, base records and configs.
#include <memory>

#include "battle/flow/Enemy.h"
#include "battle/flow/MinionFactory.h"
#include "core/units/UnitConfigs.h"
#include "inventory/MinionCardObject.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

template <class TType, class TBase, class TConfig>
struct Dependencies : IUnitFactoryDependencies<TType, TBase, TConfig> {
    UnitConfigs<TType, TConfig> configs;
    UnitBaseValues<TType, TBase> values;
    dusk::RankModifiers ranks;
    double growth = 1.01;
    // False makes Configs return null without clearing the stored configs.
    bool withConfigs = true;

    const IUnitConfigProvider<TType, TConfig>* Configs() const override {
        return withConfigs ? &configs : nullptr;
    }
    const UnitBaseValues<TType, TBase>& Values() const override { return values; }
    const dusk::RankModifiers& RankModifiers() const override { return ranks; }
    double StatGrowth() const override { return growth; }
};

class UnitModelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The numbers differ in every rank row, so a lookup of the wrong row shows in the result.
        // Each side gets its own copy.
        const dusk::RankModifiers table{{{1, 1.0, 10}, {2, 1.5, 20}, {3, 2.0, 30}},
                                        {{ItemRarity::Rare, 7}}};
        minions.ranks = table;
        enemies.ranks = table;
        auto card = std::make_shared<MinionCardObject>();
        card->ID = "card_zombie";
        card->ItemRarity = ItemRarity::Rare;
        card->GeneratorType = GeneratorType::Zombie;
        MinionBase zombie(GeneratorType::Zombie);
        zombie.baseDamage = 10;
        zombie.baseHealth = 100;
        zombie.race = RaceType::Zombie;
        zombie.manaCost = 4;
        zombie.spawnCap = {3, 3, 4, 5};
        zombie.itemObject = card;
        // The list holds a copy of the record, so fields must be set before this line; the card
        // stays shared through its pointer.
        minions.values.values = {zombie};
        // Values filled in code do not pass through deserialization, so its hook is called by
        // hand.
        minions.values.OnAfterDeserialize();
        minions.configs.values = {MinionConfig(GeneratorType::Zombie)};
        EnemyBase infantry(EnemyType::Infantry);
        infantry.baseDamage = 10;
        // Base damage equals the zombie's 10, so only health, 50 against 100, tells the two
        // records apart by number.
        infantry.baseHealth = 50;
        infantry.portrait = "enemy_infantry";
        enemies.values.values = {infantry};
        enemies.values.OnAfterDeserialize();
    }

    Dependencies<GeneratorType, MinionBase, MinionConfig> minions;
    Dependencies<EnemyType, EnemyBase, EnemyConfig> enemies;
};

}  // namespace dusk::test
