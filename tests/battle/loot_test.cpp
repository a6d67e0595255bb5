// Opening battle loot: the currency icons, the grant by currency, cards by rarity, the hint
// until the first loot is opened, the clean-up after opening, and the rewards that drop none.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/components/BattleLootController.h"
#include "battle/components/LootSpawnController.h"
#include "battle/components/LootableEnemiesManager.h"
#include "battle/components/SpawnAreaDetails.h"
#include "battle/second_generation/BattleLootTemplatesAsset.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "engine/Prefabs.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "inventory/RewardMinionCardPooledView.h"
#include "platform/Preferences.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/StyleGuide.h"

namespace dusk::test {
namespace {

using battle::BattleLootController;
using battle::LootableEnemiesManager;

// Drives battle loot with real components in a test scene and checks what the player ends up with.
// Two small builders make the reward configs, and the fixture wires a loot object by hand; a test
// gives it a reward through Setup and then opens it by its button or by OnOpenClick. Grants are
// read back from IdleManager's static balances, and misses from the captured log. The remaining
// tests go around the loot object: the spawner with its manager and catalogue, the remote reward
// settings, and the spawn area's list of enemies.
RewardConfig Currency(CurrencyType type, int amount) {
    RewardConfig r;
    r.type = RewardType::Currency;
    r.currencyType = type;
    r.amount = amount;
    return r;
}

// Names no minion kind. The kind is drawn from the loot's rarity, so the card test steers it by
// seeding the random generator just before the loot is opened.
RewardConfig Card() {
    RewardConfig r;
    r.type = RewardType::Item;
    r.itemType = ItemType::MinionCard;
    return r;
}

class LootTest : public EconomyTest {
  protected:
    // Loot() builds this many icon holders, so an amount of 7 can show at most 5 icons.
    static constexpr int kSlots = 5;

    // A loot object as the templates build it: a tap canvas with its button and hint, five
    // icon slots and a card view.
    BattleLootController& Loot(int rarity = 0) {
        auto& o = engine::Scenes::Active()->CreateObject("Loot");
        // Stays inactive while it is wired and goes active at the end, when the canvas, button,
        // hand, icons and card are all in place.
        o.SetActive(false);
        auto& loot = o.AddComponent<BattleLootController>();
        loot.rarity = rarity;
        auto& canvas = o.CreateChild("Canvas");
        loot.canvas = &canvas.AddComponent<engine::ui::Canvas>();
        loot.button = &canvas.AddComponent<engine::ui::Button>();
        loot.tutorialHand = &canvas.CreateChild("Hand");
        // Hidden from the start, so a hand seen later was switched on by the controller.
        loot.tutorialHand->SetActive(false);
        for (int i = 0; i < kSlots; ++i) {
            auto& holder = o.CreateChild("Icon" + std::to_string(i));
            // The two lists run in parallel: entry i of both belongs to the same child. The holder
            // is switched on or off, the icon carries the sprite.
            loot.rewardCurrencyHolders.emplace_back(&holder);
            loot.rewardCurrencyIcons.emplace_back(&holder.AddComponent<engine::SpriteRenderer>());
        }
        auto& card = o.CreateChild("Card");
        loot.rewardMinionCard = &card.AddComponent<RewardMinionCardPooledView>();
        card.SetActive(false);
        o.SetActive(true);
        return loot;
    }
    // Sums the holders' own active flags as 0 or 1, so the result does not depend on whether a
    // parent is active.
    static int IconsShown(const BattleLootController& loot) {
        int n = 0;
        for (const auto& h : loot.rewardCurrencyHolders) n += h->activeSelf();
        return n;
    }
};

// The amount is what the wallet must receive; shown is the same number capped at the slots.
struct IconCase {
    const char* name;
    int amount;
    int shown;
};
// GoogleTest finds this by the argument's type and prints the case name in its messages instead of
// the raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class LootIconTest : public LootTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(LootIconTest, ShowsOneIconPerUnitUpToTheSlotsAndGrantsAll) {
    const IconCase& c = GetParam();
    // The premium balance is compared as a plain value below, not as a difference, so it has to
    // start at 0.
    StartIdle(0);
    BattleLootController& loot = Loot();
    loot.Setup(Currency(CurrencyType::Blood, c.amount), {1, 2, 0});
    EXPECT_EQ(IconsShown(loot), c.shown);
    EXPECT_EQ(loot.rewardCurrencyIcons[0]->sprite, StyleGuide::CurrencySprite(CurrencyType::Blood));
    loot.button->Submit();
    // The grant follows the amount and not the icons: 7 units drawn as 5 icons still add 7.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.amount);
    EXPECT_FALSE(loot.canvas->object().activeSelf()) << "the tap canvas goes";
    loot.button->Submit();  // opened once only
    // A second grant would show here as 6 or 14.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.amount);
}

INSTANTIATE_TEST_SUITE_P(Cases, LootIconTest,
                         ::testing::Values(IconCase{"ThreeOfFive", 3, 3},
                                           IconCase{"SevenFillsAllFive", 7, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

// The expected change of each balance for a grant of 4 units.
struct GrantCase {
    const char* name;
    CurrencyType type;
    double soft, premium, reliquary;
};
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class LootGrantTest : public LootTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(LootGrantTest, EachCurrencyGoesToItsWallet) {
    const GrantCase& c = GetParam();
    StartIdle(0);
    // Soft and reliquary currency are compared as differences, so whatever they start with drops
    // out; the premium balance is read directly and must start at 0.
    const double soft = IdleManager::SoftCurrency();
    const double hearts = IdleManager::ReliquaryCurrency();
    LootableEnemiesManager::GiveUserCurrency(Currency(c.type, 4));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - soft, c.soft);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.premium);
    EXPECT_DOUBLE_EQ(IdleManager::ReliquaryCurrency() - hearts, c.reliquary);
}

INSTANTIATE_TEST_SUITE_P(Cases, LootGrantTest,
                         ::testing::Values(GrantCase{"Nether", CurrencyType::Nether, 4, 0, 0},
                                           GrantCase{"Blood", CurrencyType::Blood, 0, 4, 0},
                                           GrantCase{"Hearts", CurrencyType::Hearts, 0, 0, 4},
                                           GrantCase{"DustGrantsNothing", CurrencyType::Dust, 0, 0,
                                                     0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LootTest, TheHintShowsUntilTheFirstLootIsOpened) {
    BattleLootController& first = Loot();
    // Dust reaches no wallet, so this test makes no StartIdle call.
    first.Setup(Currency(CurrencyType::Dust, 1), {0, 0, 0});
    RunFrames(14, 0.1);
    EXPECT_FALSE(first.tutorialHand->activeSelf()) << "not before 1.5 s";
    // Fourteen steps of 0.1 s make 1.4 s. Two more make 1.6 s, which clears the 1.5 s mark even if
    // the summed floats fall slightly short.
    RunFrames(2, 0.1);
    EXPECT_TRUE(first.tutorialHand->activeSelf());
    first.OnOpenClick();
    // The seen mark lives in the preferences and not in the loot object, which is how a loot
    // created later can know of it.
    EXPECT_TRUE(platform::Preferences::Has(BattleLootController::kTutorialSeenKey));

    BattleLootController& second = Loot();
    second.Setup(Currency(CurrencyType::Dust, 1), {0, 0, 0});
    // Two seconds is past the moment the first hand appeared, so a hidden hand here is due to the
    // stored mark and not to the delay.
    RunFrames(20, 0.1);
    EXPECT_FALSE(second.tutorialHand->activeSelf());
    // The opened one is gone 2.8 s after the tap.
    EXPECT_EQ(engine::Engine::FindObjectsOfType<BattleLootController>().size(), 2u);
    // Only 2.0 s have passed since the tap so far; these ten steps make it 3.0 s, and the unopened
    // second loot is the one left.
    RunFrames(10, 0.1);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<BattleLootController>().size(), 1u);
}

TEST_F(LootTest, ACardIsOfTheLootsRarityAndAGrantWithoutACardShowsNone) {
    Start();
    // A seed whose first blue draw is a kind the test inventory has a card of.
    const std::set<GeneratorType> carded = {GeneratorType::Zombie, GeneratorType::Skeleton,
                                            GeneratorType::Ghost};
    uint64_t seed = 1;
    // The search has no upper bound, so at least one of the carded kinds must stay drawable at
    // rarity 0.
    for (;; ++seed) {
        engine::Random::Seed(seed);
        if (carded.contains(BattleLootController::RandomGeneratorTypeFromRarity(0))) break;
    }
    engine::Random::Seed(seed);
    BattleLootController& loot = Loot(0);
    loot.Setup(Card(), {0, 0, 0});
    // Seeded again after Setup, so that the draw made on opening is the first one from this seed,
    // the same draw the search looked at. Random numbers used while building the loot would
    // otherwise shift it.
    engine::Random::Seed(seed);
    loot.OnOpenClick();
    ASSERT_NE(loot.minionCardData, nullptr);
    EXPECT_TRUE(loot.rewardMinionCard->object().activeSelf());
    EXPECT_EQ(loot.rewardMinionCard->Slot()->Item, loot.minionCardData);
    EXPECT_EQ(loot.minionCardData->Rank, 1);
    EXPECT_EQ(loot.minionCardData->Level, 1);

    // A kind without a card: the grant gives none, none is shown and the miss is logged.
    for (;; ++seed) {
        // Carries on from the seed found above. That one is tested again first, but it draws a
        // carded kind and is passed over.
        engine::Random::Seed(seed);
        const GeneratorType t = BattleLootController::RandomGeneratorTypeFromRarity(0);
        if (t == GeneratorType::Ghoul || t == GeneratorType::FlyingSkull) break;
    }
    BattleLootController& orphan = Loot(0);
    orphan.Setup(Card(), {0, 0, 0});
    engine::Random::Seed(seed);
    orphan.OnOpenClick();
    EXPECT_EQ(orphan.minionCardData, nullptr);
    EXPECT_FALSE(orphan.rewardMinionCard->object().activeSelf());
    EXPECT_FALSE(orphan.canvas->object().activeSelf()) << "the loot still opens";
    bool logged = false;
    // Any line containing the phrase counts, so the rest of the message may change but these words
    // may not.
    for (const std::string& line : LogTexts())
        logged |= line.find("gave no card") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(LootCardTypeTest, BlueIsBasicAndGoldAnyBattlingKind) {
    // The fixed seed makes the 3000 draws repeatable. Spread evenly over 22 kinds, each would come
    // up about 136 times, so a kind missing from the set is one that is not drawn.
    engine::Random::Seed(11);
    std::set<GeneratorType> blue, gold;
    for (int i = 0; i < 3000; ++i) {
        blue.insert(BattleLootController::RandomGeneratorTypeFromRarity(0));
        gold.insert(BattleLootController::RandomGeneratorTypeFromRarity(1));
    }
    EXPECT_EQ(blue.size(), 6u);
    // The set is ordered by enum value, so its last element is the highest kind drawn.
    EXPECT_EQ(*blue.rbegin(), GeneratorType::FlyingSkull);
    EXPECT_EQ(gold.size(), 22u);
    for (GeneratorType never :
         {GeneratorType::None, GeneratorType::BattleNecromancer, GeneratorType::Zapstein})
        EXPECT_FALSE(gold.contains(never));
}

TEST_F(LootTest, AnEmptyRewardListDropsNothingAndIsLogged) {
    // Registered under the name the catalogue gives for rarity 0, so that a null result cannot
    // come from an unknown prefab.
    engine::Prefabs::Register(
        "test/LootBlue", [](engine::SceneObject& o) { o.AddComponent<BattleLootController>(); });
    combat_v2::BattleLootTemplatesAsset catalogue;
    catalogue.lootTemplates = {{0, "test/LootBlue"}};
    LootableEnemiesConfiguration config;
    // The first list serves rarity 0 and is empty. The second holds a reward, so a drop taken from
    // the wrong list would be noticed.
    config.remoteData.Rewards = LootableEnemiesRewards{{}, {Currency(CurrencyType::Blood, 2)}};
    auto& root = engine::Scenes::Active()->CreateObject("Loot");
    auto& area = root.AddComponent<engine::BoxCollider>();
    auto& spawner = root.AddComponent<battle::LootSpawnController>();
    spawner.spawnArea = &area;
    spawner.container = &root;
    spawner._templateProvider = &catalogue;
    auto& manager = root.AddComponent<LootableEnemiesManager>();
    manager.spawnController = &spawner;
    manager.Configuration = &config;
    RunFrames(1);
    EXPECT_EQ(spawner.SpawnLoot(0, {0, 0, 0}), nullptr);
    EXPECT_EQ(root.childCount(), 0u);
    bool logged = false;
    for (const std::string& line : LogTexts())
        logged |= line.find("nothing drops") != std::string::npos;
    EXPECT_TRUE(logged);
}

struct RefusedLootCase {
    const char* name;
    const char* json;
};
void PrintTo(const RefusedLootCase& c, std::ostream* os) { *os << c.name; }

class RefusedLootValueTest : public EngineTest,
                             public ::testing::WithParamInterface<RefusedLootCase> {};

TEST_P(RefusedLootValueTest, ThePreviousRewardsStay) {
    LootableEnemiesConfiguration config;
    // A valid payload goes in first, because a refusal can only be shown to keep the old rewards
    // if there are some.
    ASSERT_TRUE(config.ApplyRemote(
        R"({"Rewards": {"Blue": [{"type": 1, "currencyType": 2, "amount": 5}], "Gold": []}})"));
    // Each payload has one bad value, and the whole payload is refused for it. The old Blue reward
    // must survive even when the bad value is in Gold or in the chances.
    EXPECT_FALSE(config.ApplyRemote(GetParam().json));
    ASSERT_TRUE(config.remoteData.Rewards);
    ASSERT_EQ(config.remoteData.Rewards->Blue.size(), 1u);
    EXPECT_EQ(config.remoteData.Rewards->Blue[0].amount, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLootValueTest,
    ::testing::Values(
        RefusedLootCase{"NegativeBlueAmount",
                        R"({"Rewards": {"Blue": [{"type": 1, "currencyType": 2, "amount": -5}]}})"},
        RefusedLootCase{"NegativeGoldAmount",
                        R"({"Rewards": {"Gold": [{"type": 1, "currencyType": 0, "amount": -1}]}})"},
        RefusedLootCase{"NegativeChance", R"({"Rarity_Chance_Percentage": {"gold": -10}})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LootTest, TheSpawnAreaListsEnemyLayerObjectsWhileTheyTouchIt) {
    auto& area = engine::Scenes::Active()->CreateObject("Area");
    auto& box = area.AddComponent<engine::BoxCollider>();
    // Reaches 2 units from the centre, so both bodies at x 0 and 0.5 start inside, while x 20 is
    // far out.
    box.size = {4, 4};
    box.isTrigger = true;
    area.AddComponent<battle::SpawnAreaDetails>();
    auto body = [](const char* name, const char* layer, engine::Vec3 at) -> engine::SceneObject& {
        auto& o = engine::Scenes::Active()->CreateObject(name);
        o.layer = engine::PhysicsLayers::NameToLayer(layer);
        o.transform().SetLocalPosition(at);
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::CircleCollider>();
        return o;
    };
    engine::SceneObject& enemy = body("Enemy", "Enemy", {0, 0, 0});
    // Built just like the enemy except for its layer, so its absence from the list is the layer's
    // doing.
    body("Minion", "minion", {0.5f, 0, 0});
    // Contacts are found while frames run, so the list is read only after a few of them, here and
    // after the move.
    RunFrames(3);
    ASSERT_EQ(battle::SpawnAreaDetails::Enemies().size(), 1u);
    EXPECT_EQ(battle::SpawnAreaDetails::Enemies()[0], &enemy.transform());
    enemy.transform().SetLocalPosition({20, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(battle::SpawnAreaDetails::Enemies().empty());
}

}  // namespace
}  // namespace dusk::test
