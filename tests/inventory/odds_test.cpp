// The published odds: a card's chance is its share of the real draw. Tables of pools and rates,
// the label format, and the chances against many seeded draws of the inventory's card draw.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "inventory/CardOdds.h"
#include "inventory/GachaView.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

using R = ItemRarity;

struct OddsCase {
    std::string name;
    std::vector<float> rates;  // by rarity, Common first
    std::vector<R> pool;
    std::map<R, float> expected;
};
void PrintTo(const OddsCase& c, std::ostream* os) { *os << c.name; }

class OddsTable : public ::testing::TestWithParam<OddsCase> {};

TEST_P(OddsTable, EachCardShowsItsShareOfTheDraw) {
    const OddsCase& c = GetParam();
    const auto rate = CardOdds::ListedRates(c.rates);
    float sum = 0;
    for (R r : c.pool) sum += CardOdds::Chance(r, c.pool, rate);
    for (const auto& [rarity, chance] : c.expected)
        EXPECT_NEAR(CardOdds::Chance(rarity, c.pool, rate), chance, 1e-4f)
            << "rarity " << static_cast<int>(rarity);
    EXPECT_NEAR(sum, 1.0f, 1e-4f) << "the chances of a pool add up to one draw";
}

INSTANTIATE_TEST_SUITE_P(
    Pools, OddsTable,
    ::testing::Values(
        OddsCase{"EveryRarityHeld",
                 {0, 0.6f, 0.3f, 0.08f, 0.02f},
                 {R::Uncommon, R::Uncommon, R::Uncommon, R::Rare, R::Rare, R::Epic, R::Legendary},
                 {{R::Uncommon, 0.2f}, {R::Rare, 0.15f}, {R::Epic, 0.08f}, {R::Legendary, 0.02f}}},
        // The missing rarities' weight goes in proportion, not in equal halves.
        OddsCase{"TwoRaresAndAnEpic",
                 {0, 0.6f, 0.3f, 0.08f, 0.02f},
                 {R::Rare, R::Rare, R::Epic},
                 {{R::Rare, 0.3947368f}, {R::Epic, 0.2105263f}, {R::Uncommon, 0}}},
        OddsCase{"ChestOfRareAndEpic",
                 {0, 0, 0.7f, 0.3f, 0},
                 {R::Rare, R::Epic},
                 {{R::Rare, 0.7f}, {R::Epic, 0.3f}}},
        OddsCase{"PercentRates",
                 {0, 0, 70, 30, 0},
                 {R::Rare, R::Epic},
                 {{R::Rare, 0.7f}, {R::Epic, 0.3f}}},
        // No weight on any held rarity: the lowest held one takes every draw.
        OddsCase{"HeldRaritiesWeighNothing",
                 {0, 1, 0, 0, 0},
                 {R::Rare, R::Epic, R::Epic},
                 {{R::Rare, 1.0f}, {R::Epic, 0}}}),
    [](const auto& p) { return p.param.name; });

TEST(OddsFormat, TwoDecimalsAndAPercentSign) {
    EXPECT_EQ(CardOdds::Format(0.125f), "12.50%");
    EXPECT_EQ(CardOdds::Format(0.3947368f), "39.47%");
    EXPECT_EQ(CardOdds::Format(0.2105263f), "21.05%");
    EXPECT_EQ(CardOdds::Format(1.0f), "100.00%");
    EXPECT_EQ(CardOdds::Format(0), "0.00%");
}

// Two Rare cards and one Epic, nothing else.
inline constexpr const char* kRareEpicCardsJson = R"({"Kind": "MinionCard", "Fallback": "Generic",
  "Items": [
    {"name": "Generic", "ID": "card-generic", "GeneratorType": "None"},
    {"name": "Ghost", "ID": "card-ghost", "GeneratorType": "Ghost", "ItemRarity": "Rare"},
    {"name": "Wraith", "ID": "card-wraith", "GeneratorType": "Wraith", "ItemRarity": "Rare"},
    {"name": "Drinker", "ID": "card-drinker", "GeneratorType": "Drinker",
     "ItemRarity": "Epic"}]})";

engine::Routine<> Draw(std::vector<float> weights) {
    co_await InventoryManager::AddCardReward(RaceType::All, R::Common, 1, 1, std::move(weights));
}

struct DrawCase {
    std::string name;
    const char* cardsJson;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class OddsDrawTest : public InventoryTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(OddsDrawTest, ShownChancesMatchManySeededDraws) {
    const std::vector<float> weights{0.6f, 0.3f, 0.08f, 0.02f};
    assets.cards = InventoryAssets::Database(GetParam().cardsJson);
    InventoryManager& m = Start();
    // The draw reads the minions' rarities from the battle's card bag when it names one: here
    // they come from the test cards, as in the game they come from the one cards database.
    battle::BattleManager* battle = battle::BattleManager::Instance();
    ASSERT_NE(battle, nullptr);
    struct Restore {
        battle::BattleManager* b;
        const BagObject* bag;
        ~Restore() { b->bag = bag; }
    } restore{battle, battle->bag};
    battle->bag = nullptr;
    GachaView::PopulateOddsBag(RaceType::All);
    BagObject& pool = *m.gachaOddsBag;
    ASSERT_GT(pool.Count(), 0);

    constexpr int kDraws = 100000;
    engine::Random::Seed(2024);
    for (int i = 0; i < kDraws; ++i) m.StartRoutine(Draw(weights));
    RunFrames(2);
    std::map<std::string, int> drawn;
    for (const auto& s : m.minionRewardBag->SlotList()) drawn[s->Item->ID] += s->Amount;

    std::vector<float> byRarity{0};
    byRarity.insert(byRarity.end(), weights.begin(), weights.end());
    for (const auto& slot : pool.SlotList()) {
        const auto chance = CardOdds::Chance(*slot, m.cardsDatabase.get(), nullptr, pool,
                                             CardOdds::ListedRates(byRarity));
        ASSERT_TRUE(chance.has_value());
        const double share = static_cast<double>(drawn[slot->Item->ID]) / kDraws;
        EXPECT_NEAR(share * 100, *chance * 100, 0.5) << slot->Item->ID;
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, OddsDrawTest,
                         ::testing::Values(DrawCase{"EveryRarity", kCardsJson},
                                           DrawCase{"TwoRaresAndAnEpic", kRareEpicCardsJson}),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dusk::test
