// The inventory manager: start-up, "inventory.save", the bag settings from remote
// configuration, item-held currencies, every grant, the card draw and chest opening, the
// reward bag and refunds.
#include <gtest/gtest.h>

#include "economy/IdleManager.h"
#include "engine/Time.h"
#include "platform/Json.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// Tests the inventory manager against a small fixture roster: what it builds at start, saves,
// grants and pays back. Start creates the manager, optionally after a callback has changed the
// test's settings. Grants put cards straight into the cards bag or let them wait in the reward
// bag, and the tests watch this through amounts, events and the shared log. The save queue is
// discarded before a step to see whether that step saves. A test that begins a second session
// restarts, loads an empty scene and renews the roster and assets before calling Start again.
class ManagerTest : public InventoryTest {
  protected:
    // Runs a card draw as a routine of its own, keeping its result.
    static engine::Routine<> Draw(engine::Routine<bool> draw, bool* result) {
        *result = co_await std::move(draw);
    }
    // Gives the inventory save waiting in the queue, or null when none is queued. After a discard,
    // a non-null result means that a later step has saved.
    static std::shared_ptr<InventorySaveFile> Queued() {
        auto it = DataManager::Queue().find(InventoryManager::StaticKey);
        return it == DataManager::Queue().end() ? nullptr : it->second.Share<InventorySaveFile>();
    }
    // The card IDs added to the minion reward bag, in order.
    std::vector<std::string> RewardLog(BagObject& reward) {
        std::vector<std::string> ids;
        reward.OnItemsAdded.AddLambda([this](BagObject&, const BagObject::ItemsEventArgs* a) {
            if (a) log.push_back(a->Item->ID);
        });
        return ids;
    }
    // Filled by RewardLog's handler, which stays attached, so a test clears it before the next
    // step it wants to look at alone.
    std::vector<std::string> log;
};

// The fragment and card lookups give a type's index in its database: zombie 0 and ghost 1 for
// fragments, and for cards the generic one, under None, at 0 and the drinker at 5. The race lookup
// has six entries; All leaves out the generic card, and Necromancer is present but empty, so at()
// does not throw for it.
TEST_F(ManagerTest, StartUpBuildsTheLookupsAndTheNecromancer) {
    InventoryManager& m = Start();
    EXPECT_EQ(
        InventoryManager::FragmentsLookup(),
        (std::map<GeneratorType, int>{{GeneratorType::Zombie, 0}, {GeneratorType::Ghost, 1}}));
    EXPECT_EQ(InventoryManager::CardsLookup().at(GeneratorType::None), 0);
    EXPECT_EQ(InventoryManager::CardsLookup().at(GeneratorType::Drinker), 5);
    const auto& races = InventoryManager::RaceLookup();
    EXPECT_EQ(races.size(), 6u);
    EXPECT_EQ(races.at(RaceType::All),
              (std::vector{GeneratorType::Zombie, GeneratorType::Skeleton, GeneratorType::Ghost,
                           GeneratorType::Wraith, GeneratorType::Drinker}));
    EXPECT_EQ(races.at(RaceType::Ethereal),
              (std::vector{GeneratorType::Ghost, GeneratorType::Wraith}));
    EXPECT_TRUE(races.at(RaceType::Necromancer).empty());

    ASSERT_EQ(m.necromancerBag->Count(), 1);
    EXPECT_EQ(m.necromancerBag->Items().front()->ID, "battle-necromancer");
    EXPECT_EQ(m.necromancerBag->Items().front()->Rank, 1);
    EXPECT_EQ(m.cardsBag->Size(), 50);
    EXPECT_EQ(m.fragmentsBag->Size(), 30);
    EXPECT_EQ(InventoryManager::FragmentsSummonRequirement(ItemRarity::Rare), 30);
    EXPECT_EQ(InventoryManager::FragmentsSummonRate(ItemRarity::Uncommon), 1);
    EXPECT_EQ(InventoryManager::FragmentsSummonRate(ItemRarity::Common), 0);
    EXPECT_EQ(InventoryManager::Bag(ItemType::Chest), m.chestsBag.get());
    EXPECT_EQ(InventoryManager::Database(ItemType::Skin), nullptr);
}

// The bag has a base size of 50 plus 10 per level, and the upgrade size looks one level ahead: 50
// + 10 x 4 = 90. The saved level 3 lies above the maximum of 2 and is still used as it is; the
// upgrade is what stops at the maximum.
TEST_F(ManagerTest, TheCardsBagGrowsWithItsLevel) {
    InventorySaveFile save;
    save.CardsBagLevel = 3;
    WriteRecord(InventoryManager::StaticKey, save);
    InventoryManager& m = Start();
    EXPECT_EQ(m.cardsBag->Size(), 80);  // 50 + 10 x 3
    EXPECT_EQ(InventoryManager::CardsBagUpgradeSize(), 90);
    m.cardsBagLevel = 0;
    EXPECT_EQ(InventoryManager::CardsBagUpgradeCost(), 100);
    m.cardsBagLevel = 1;
    InventoryManager::UpgradeCardsBagSize();
    EXPECT_EQ(m.cardsBagLevel, 2);
    EXPECT_EQ(InventoryManager::CardsBagUpgradeCost(), 300);
    EXPECT_EQ(m.cardsBag->Size(), 70);
    DataManager::DiscardQueue();
    InventoryManager::UpgradeCardsBagSize();  // at the maximum
    EXPECT_EQ(m.cardsBagLevel, 2);
    EXPECT_EQ(Queued(), nullptr) << "nothing saved";
}

TEST_F(ManagerTest, BagSettingsThatWouldBreakTheBagsAreRefused) {
    // Each text breaks one rule: no negative size, growth or rate, no summon requirement of 0, an
    // object where one is expected, and valid JSON. A bad text is refused as a whole, so the
    // earlier 50, 30 and 10 remain.
    for (const char* bad :
         {R"({"cards": {"size": -5}})", R"({"fragments": {"size": -1}})",
          R"({"cards": {"growth": -10}})", R"({"fragments": {"summonRequirements": [10, 0]}})",
          R"({"fragments": {"summonRates": [1, -2]}})", R"({"cards": 7})", "not json"}) {
        InventoryManager& m = Start();
        EXPECT_FALSE(m.ReadBagSettings(bad)) << bad;
        EXPECT_EQ(InventoryManager::CardsBagSize(), 50) << bad;
        EXPECT_EQ(InventoryManager::FragmentsBagSize(), 30) << bad;
        EXPECT_EQ(InventoryManager::FragmentsSummonRequirement(ItemRarity::Common), 10) << bad;
        engine::Scenes::Active()->roots().back()->SetActive(false);
        Restart();
        LoadEmptyScene();
        UseTestRoster();
        assets = InventoryAssets();
    }
}

TEST_F(ManagerTest, AMissingBagsValueGivesEmptySettings) {
    // A configuration without bag settings does not stop the start: sizes, rates and requirements
    // come out as 0, also when asked for by rarity.
    InventoryManager& m = Start([](TestInventory& t) { t.remoteBags = "{}"; });
    EXPECT_EQ(m.cardsBag->Size(), 0);
    EXPECT_EQ(InventoryManager::FragmentsSummonRate(ItemRarity::Rare), 0);
    EXPECT_EQ(InventoryManager::FragmentsSummonRequirement(ItemRarity::Rare), 0);
}

TEST_F(ManagerTest, SavesEveryBagAndLoadsThemBackSharingItemsWithChildBags) {
    InventoryManager& m = Start();
    InventoryManager::AddCard(GeneratorType::Ghost, 3, 7);
    auto ghost = m.cardsBag->GetItem("card-ghost");
    m.teamBag->AddItem(ghost, 1, false);
    InventoryManager::AddCurrency(CurrencyType::Hearts, 12);
    InventoryManager::AddEquipment(EquipmentType::Body, 6, 1);
    m.equippedBag->AddItem(m.equipmentBag->GetItem("eq-robe"), 1, false);
    m.cardsBagLevel = 0;
    InventoryManager::UpgradeCardsBagSize();
    // The lock changes an item and no bag, so the event is what tells the manager to save it.
    ghost->Locked = true;
    EventManager::ON_MINION_LOCKED();

    const auto queued = Queued();
    ASSERT_NE(queued, nullptr) << "the lock was saved";
    EXPECT_EQ(queued->CardsBagLevel, 1);
    // The number is asserted first because the loop below uses i as an index into order; a
    // sixteenth bag would read past its end. The order is the fixed one of the save, not
    // alphabetical: EndlessTeamBag follows TeamBag.
    ASSERT_EQ(queued->Bags.size(), 15u);
    const char* order[] = {"CardsBag",
                           "ChestsBag",
                           "EquipmentBag",
                           "EquippedBag",
                           "FragmentsBag",
                           "MinionRewardBag",
                           "MiscBag",
                           "NecromancerBag",
                           "QuickUpgradeBag",
                           "TeamBag",
                           "EndlessTeamBag",
                           "TombsTeamBagSkeleton",
                           "TombsTeamBagEthereal",
                           "TombsTeamBagVampiric",
                           "TombsTeamBagZombie"};
    size_t i = 0;
    for (const auto& [path, bag] : queued->Bags)
        EXPECT_EQ(path, std::string("/Saves/Bags/") + order[i++] + ".bag");
    const std::string before = platform::json::Write(*queued);
    Pump();

    Restart();
    LoadEmptyScene();
    UseTestRoster();
    assets = InventoryAssets();
    InventoryManager& back = Start();
    EXPECT_EQ(back.cardsBagLevel, 1);
    EXPECT_EQ(platform::json::Write(*back.Data().Get<InventorySaveFile>()), before);
    auto loadedGhost = back.cardsBag->GetItem("card-ghost");
    ASSERT_NE(loadedGhost, nullptr);
    EXPECT_TRUE(loadedGhost->Locked);
    // Compares pointers, not contents: with two copies, a change to the card in one bag would not
    // reach the other.
    EXPECT_EQ(back.teamBag->GetItem("card-ghost"), loadedGhost) << "one item for both bags";
    EXPECT_EQ(back.equippedBag->GetItem("eq-robe"), back.equipmentBag->GetItem("eq-robe"));
    EXPECT_EQ(back.necromancerBag->Count(), 1) << "the saved necromancer, no second one";
}

// The save names the cards bag alone. The chests bag has no entry in it, so the four chests put in
// before start-up stay instead of being cleared.
TEST_F(ManagerTest, ABagWithoutASavedEntryKeepsItsAssetContent) {
    InventorySaveFile save;
    save.Bags["/Saves/Bags/CardsBag.bag"] = dusk::Bag{};
    WriteRecord(InventoryManager::StaticKey, save);
    InventoryManager& m = Start([this](TestInventory& t) {
        t.chestsBag->AddItem(assets.chests->GetItem(0)->CreateItem(1, 1), 4, true);
    });
    EXPECT_EQ(Amounts(*m.chestsBag), (std::map<std::string, int>{{"chest-bone", 4}}));
}

TEST_F(ManagerTest, ChangesOfTheSavedBagsAndTheGameEventsSave) {
    InventoryManager& m = Start();
    // The first card of its kind may raise ITEM_SEEN, which saves by itself. It is added before
    // the discard, so the second one merges into its slot and shows the bag's own effect.
    m.oddsBag->AddItem(assets.cards->GetItem(1)->CreateItem(1, 1), 1, false);
    DataManager::DiscardQueue();
    m.oddsBag->AddItem(assets.cards->GetItem(1)->CreateItem(1, 1), 1, false);
    EXPECT_EQ(Queued(), nullptr) << "the odds bag is not saved (a merge raises no ITEM_SEEN)";
    m.chestsBag->AddItem(assets.chests->GetItem(0)->CreateItem(1, 1), 1, false);
    EXPECT_NE(Queued(), nullptr);
    for (auto* raise : {&EventManager::ON_NECROMANCER_RANK_INCREASED,
                        &EventManager::ON_EQUIPMENT_REROLLED, &EventManager::ON_ITEM_SEEN}) {
        DataManager::DiscardQueue();
        // Default arguments are lost in a call through a function pointer, so the call site is
        // passed by hand.
        raise(EventManager::Site::current());
        EXPECT_NE(Queued(), nullptr);
    }
    m.object().SetActive(false);
    DataManager::DiscardQueue();
    EventManager::ON_MINION_LEVEL_INCREASED();
    EXPECT_EQ(Queued(), nullptr) << "unsubscribed while disabled";
}

TEST_F(ManagerTest, ItemHeldCurrenciesLiveInOneMiscSlotEach) {
    InventoryManager& m = Start();
    InventoryManager::AddCurrency(CurrencyType::Hearts, 3);
    // The amount may go below zero: 3 - 5 leaves the one slot at -2, neither clamped nor removed.
    InventoryManager::AddCurrency(CurrencyType::Hearts, -5);
    EXPECT_EQ(Amounts(*m.miscBag), (std::map<std::string, int>{{"misc-hearts", -2}}));

    InventoryManager::AddCurrency(CurrencyType::TomesRandom, 3);
    int tomes = 0, slots = 0;
    for (const auto& s : m.miscBag->Slots())
        if (s->Item->ID.starts_with("tome-")) tomes += s->Amount, ++slots;
    EXPECT_EQ(tomes, 3);
    EXPECT_LE(slots, 3);

    // Pumpkins have no item to hold them. The throw has to leave the bag as it was, which the
    // unchanged container size shows.
    const size_t before = m.miscBag->Container.Items.size();
    EXPECT_THROW(InventoryManager::AddCurrency(CurrencyType::Pumpkins, 1), std::runtime_error);
    EXPECT_EQ(m.miscBag->Container.Items.size(), before);
}

TEST_F(ManagerTest, TomeConversionDrawsOncePerStartedUnit) {
    Start();
    // The number of draws is the amount rounded up, with none for zero or less: 2.5 gives 3, 0.1
    // gives 1 and -2 gives 0.
    const std::pair<double, int> cases[] = {{2.5, 3}, {3, 3}, {0, 0}, {-2, 0}, {0.1, 1}};
    for (auto [amount, draws] : cases) {
        int total = 0;
        for (const auto& [tome, count] : InventoryManager::ConvertTomes(amount)) {
            EXPECT_NE(tome, CurrencyType::TomesRandom);
            total += count;
        }
        EXPECT_EQ(total, draws) << amount;
    }
}

// The first check finds no slot for Dust, and that answer holds for the rest of the frame. In the
// next frame the slot is found and kept; later grants change the slot itself, so 7 + 2 = 9 shows
// without another frame.
TEST_F(ManagerTest, TheCurrencyViewAnswersFromTheFirstCheckOfAFrame) {
    Start();
    auto& view = *InventoryManager::MiscBagCurrency();
    EXPECT_EQ(view.Amount(CurrencyType::Dust), 0);
    InventoryManager::AddCurrency(CurrencyType::Dust, 7);
    EXPECT_EQ(view.Amount(CurrencyType::Dust), 0) << "checked already this frame";
    RunFrames(1);
    EXPECT_EQ(view.Amount(CurrencyType::Dust), 7);
    InventoryManager::AddCurrency(CurrencyType::Dust, 2);
    EXPECT_EQ(view.Amount(CurrencyType::Dust), 9) << "the cached slot is live";
}

TEST_F(ManagerTest, EquipmentAndChestGrantsShareOneItem) {
    InventoryManager& m = Start();
    InventoryManager::AddEquipment(EquipmentType::Head, 6, 3);
    ASSERT_EQ(m.equipmentBag->Count(), 1);
    const auto& slot = *m.equipmentBag->SlotList().front();
    EXPECT_EQ(slot.Amount, 3);
    EXPECT_EQ(slot.Item->Rank, 6);
    EXPECT_EQ(slot.Item->SpriteIndex.i, 1) << "the pictures of rarity number 2";
    EXPECT_EQ(slot.Item->Stats.size(), 3u);
    EXPECT_THROW(InventoryManager::AddEquipment(EquipmentType::Staff, 1, 1), std::runtime_error);

    InventoryManager::AddPayoutChest("chest_crypt", 2);
    EXPECT_EQ(Amounts(*m.chestsBag), (std::map<std::string, int>{{"chest-crypt", 2}}));
    EXPECT_THROW(InventoryManager::AddPayoutChest("chest_gold", 1), std::runtime_error);
}

// A fragment type has to be in the fragments lookup, which has no wraith; likewise there is no
// card for Bat. Both cases throw instead of granting nothing in silence.
TEST_F(ManagerTest, FragmentAndCardGrants) {
    InventoryManager& m = Start();
    EXPECT_TRUE(InventoryManager::AddFragments(GeneratorType::Zombie, 5, 1, 1));
    EXPECT_EQ(Amounts(*m.fragmentsBag), (std::map<std::string, int>{{"frag-zombie", 5}}));
    EXPECT_THROW(InventoryManager::AddFragments(GeneratorType::Wraith, 1, 1, 1), std::out_of_range);

    EXPECT_EQ(Count(EventManager::MINION_SUMMONED,
                    [] { EXPECT_TRUE(InventoryManager::AddCard(GeneratorType::Ghost, 2, 1)); }),
              1);
    EXPECT_EQ(m.cardsBag->GetItem("card-ghost")->Rank, 2);
    EXPECT_EQ(m.minionRewardBag->Count(), 0);

    EXPECT_TRUE(InventoryManager::AddCardReward(GeneratorType::Zombie, 1, 1));
    EXPECT_EQ(m.minionRewardBag->Count(), 1) << "a reward waits in the reward bag";
    DataManager::DiscardQueue();
    // Also moves on the zombie still waiting in the reward bag, and saves.
    auto item = InventoryManager::AddCardAndReturnItem(GeneratorType::Skeleton, 1, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ID, "card-skeleton");
    EXPECT_EQ(m.minionRewardBag->Count(), 0);
    EXPECT_NE(Queued(), nullptr);
    EXPECT_THROW(InventoryManager::AddCardReward(GeneratorType::Bat, 1, 1), std::out_of_range);
}

TEST_F(ManagerTest, TheRewardBagMovesOnceWithOneEventPerSlot) {
    InventoryManager& m = Start();
    // Three zombies fill one slot and the drinker another, so the move raises two events, not
    // four, and the legendary one once.
    m.minionRewardBag->AddItem(assets.cards->GetItem(1)->CreateItem(1, 1), 3, false);
    m.minionRewardBag->AddItem(assets.cards->GetItem(5)->CreateItem(1, 1), 1, false);
    int legendary = 0;
    auto h =
        EventManager::MINION_SUMMONED_LEGENDARY.AddLambda([&](const EventSender&) { ++legendary; });
    EXPECT_EQ(
        Count(EventManager::MINION_SUMMONED, [] { InventoryManager::ProcessMinionRewardBag(); }),
        2);
    // The handler holds legendary by reference, so it has to go before that variable does.
    EventManager::MINION_SUMMONED_LEGENDARY.Remove(h);
    EXPECT_EQ(legendary, 1);
    EXPECT_EQ(m.minionRewardBag->Count(), 0);
    EXPECT_EQ(Amounts(*m.cardsBag),
              (std::map<std::string, int>{{"card-zombie", 3}, {"card-drinker", 1}}));
}

TEST_F(ManagerTest, CardsAFullCardsBagRefusesWaitInTheRewardBag) {
    InventoryManager& m = Start([](TestInventory& t) {
        t.remoteBags = R"({"cards": {"size": 1}, "fragments": {"size": 1}})";
    });
    // The single place is taken by a zombie. The second zombie merges into its slot even though
    // the bag is full; the ghost would need a new slot and stays in the reward bag, without a
    // summon event.
    InventoryManager::AddCard(GeneratorType::Zombie, 1, 1);
    InventoryManager::AddCardReward(GeneratorType::Zombie, 1, 1);
    InventoryManager::AddCardReward(GeneratorType::Ghost, 1, 1);
    EXPECT_EQ(
        Count(EventManager::MINION_SUMMONED, [] { InventoryManager::ProcessMinionRewardBag(); }),
        1);
    EXPECT_EQ(Amounts(*m.cardsBag), (std::map<std::string, int>{{"card-zombie", 2}}));
    EXPECT_EQ(Amounts(*m.minionRewardBag), (std::map<std::string, int>{{"card-ghost", 1}}));
}

// Every grant that moves cards into the cards bag, into a full one: what it refuses waits in
// the reward bag without holding the result popup open, and is shown again once it fits.
class FullBagGrant : public ManagerTest, public testing::WithParamInterface<const char*> {
  protected:
    // Brings at least one ghost to the full bag by way of the grant named; a name not listed here
    // counts as the chest.
    void Give(std::string_view grant, InventoryManager& m) {
        if (grant == "PopupClose") {
            InventoryManager::AddCardReward(GeneratorType::Ghost, 1, 1);
            InventoryManager::ProcessMinionRewardBag();
        } else if (grant == "Income") {
            InventoryManager::AddCard(GeneratorType::Ghost, 1, 1);
        } else if (grant == "BattleLoot") {
            EXPECT_NE(InventoryManager::AddCardAndReturnItem(GeneratorType::Ghost, 1, 1), nullptr);
        } else {  // a chest: the stage's, the endless mode's, one from mail or the bag
            // The bone chest guarantees ghosts, so its cards include some the full bag has to
            // refuse. Twelve frames cover the opening of its five cards.
            const auto& bone = dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone"));
            m.StartRoutine(InventoryManager::OpenChest(bone, 1, std::nullopt));
            RunFrames(12);
            InventoryManager::ProcessMinionRewardBag();
        }
    }
};

// The two questions differ: RewardsWaitForRoom tells that cards are held back, HasRewardsToShow
// that a move has something to show. The second turns true again when a card is won or room
// appears, and false once a move has placed what fits.
TEST_P(FullBagGrant, KeepsTheCardsWithoutHoldingThePopupOpen) {
    InventoryManager& m = Start([](TestInventory& t) {
        t.remoteBags = R"({"cards": {"size": 1}, "fragments": {"size": 1}})";
    });
    InventoryManager::AddCard(GeneratorType::Skeleton, 1, 1);
    Give(GetParam(), m);
    EXPECT_TRUE(Amounts(*m.minionRewardBag).contains("card-ghost")) << "the refused card is kept";
    EXPECT_TRUE(InventoryManager::RewardsWaitForRoom());
    EXPECT_FALSE(InventoryManager::HasRewardsToShow()) << "a full bag must not hold it open";

    // A card won meanwhile is shown, with the waiting ones.
    InventoryManager::AddCardReward(GeneratorType::Drinker, 1, 1);
    EXPECT_TRUE(InventoryManager::HasRewardsToShow());
    InventoryManager::ProcessMinionRewardBag();
    EXPECT_FALSE(InventoryManager::HasRewardsToShow());

    // Room made: the waiting cards are shown again, and each move takes what fits.
    m.cardsBag->RemoveItem(m.cardsBag->GetItem("card-skeleton"),
                           Amounts(*m.cardsBag)["card-skeleton"], false);
    // The skeletons were removed with their whole amount, since a chest may have drawn more of
    // them into that slot; otherwise it would stay taken.
    EXPECT_TRUE(InventoryManager::HasRewardsToShow());
    InventoryManager::ProcessMinionRewardBag();
    EXPECT_EQ(m.cardsBag->Count(), 1);
    EXPECT_TRUE(InventoryManager::RewardsWaitForRoom()) << "one place for two or more cards";
    m.cardsBag->SetSize(20);
    EXPECT_TRUE(InventoryManager::HasRewardsToShow());
    InventoryManager::ProcessMinionRewardBag();
    EXPECT_EQ(m.minionRewardBag->Count(), 0);
    EXPECT_FALSE(InventoryManager::RewardsWaitForRoom());
    EXPECT_FALSE(InventoryManager::HasRewardsToShow());
    const auto owned = Amounts(*m.cardsBag);
    EXPECT_TRUE(owned.contains("card-ghost") && owned.contains("card-drinker"));
}

INSTANTIATE_TEST_SUITE_P(Grants, FullBagGrant,
                         testing::Values("PopupClose", "Income", "BattleLoot", "Chest"),
                         [](const auto& p) { return std::string(p.param); });

// Guaranteed cards come first and count towards the total: two ghosts of five, then three draws
// that the weights limit to zombie and skeleton.
TEST_F(ManagerTest, AChestGrantsItsGuaranteedCardsThenDrawsTheRest) {
    InventoryManager& m = Start();
    RewardPopupView& popup = AddRewardPopup(m);
    RewardLog(*m.minionRewardBag);
    const auto& bone = dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone"));
    m.StartRoutine(InventoryManager::OpenChest(bone, 1, std::nullopt));
    RunFrames(12);
    EXPECT_FALSE(*InventoryManager::openingChest);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "card-ghost") << "the only Rare minion";
    EXPECT_EQ(log[1], "card-ghost");
    for (size_t i = 2; i < 5; ++i)
        EXPECT_TRUE(log[i] == "card-zombie" || log[i] == "card-skeleton") << "weights [1, 0, 0, 0]";
    // One tick per card, and one when the screen opens the popup for the first card.
    EXPECT_EQ(popup.tickCount, 6);
    EXPECT_TRUE(popup.object().activeSelf());

    log.clear();
    const auto& crypt = dynamic_cast<const ChestObject&>(*assets.chests->Find("Crypt"));
    m.StartRoutine(InventoryManager::OpenChest(crypt, 2, std::nullopt));
    RunFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"card-drinker", "card-drinker"}))
        << "more guaranteed cards than TotalCards: only those";
    EXPECT_EQ(m.minionRewardBag->GetItem("card-drinker")->Rank, 2);
}

TEST_F(ManagerTest, SeededChestOpeningsRepeat) {
    auto open = [this] {
        log.clear();
        InventoryManager& m = Start();
        RewardLog(*m.minionRewardBag);
        const auto& bone = dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone"));
        // Seeded after Start and right before the opening, so random numbers used during start-up
        // do not shift the draws. The equal weights leave the drawn cards to chance, which makes
        // the comparison mean something.
        engine::Random::Seed(99);
        m.StartRoutine(InventoryManager::OpenChest(bone, 1, std::vector<float>{1, 1, 1, 1}));
        RunFrames(12);
        return log;
    };
    const auto first = open();
    Restart();
    LoadEmptyScene();
    UseTestRoster();
    assets = InventoryAssets();
    EXPECT_EQ(open(), first);
    EXPECT_EQ(first.size(), 5u);
}

TEST_F(ManagerTest, ChestOpeningsRunOneAfterAnother) {
    InventoryManager& m = Start();
    RewardLog(*m.minionRewardBag);
    const auto& bone = dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone"));
    const auto& crypt = dynamic_cast<const ChestObject&>(*assets.chests->Find("Crypt"));
    m.StartRoutine(InventoryManager::OpenChest(bone, 1, std::nullopt));
    // Both are started before a frame runs; the second has to wait until the first has finished,
    // so the log shows five bone cards and then two drinkers without mixing.
    m.StartRoutine(InventoryManager::OpenChest(crypt, 1, std::nullopt));
    RunFrames(20);
    ASSERT_EQ(log.size(), 7u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NE(log[i], "card-drinker") << i;
    EXPECT_EQ(log[5], "card-drinker");

    // An opening that fails part-way lets the next one run.
    ChestObject broken;
    // No card exists for Bat, so this opening fails at its first card. The flag openingChest has
    // to be released all the same, or the crypt chest would not get its turn.
    broken.GuaranteedCards = {{GeneratorType::Bat, ItemRarity::Common, 1}};
    broken.TotalCards = 1;
    log.clear();
    m.StartRoutine(InventoryManager::OpenChest(broken, 1, std::nullopt));
    m.StartRoutine(InventoryManager::OpenChest(crypt, 1, std::nullopt));
    RunFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"card-drinker", "card-drinker"}));
    EXPECT_FALSE(*InventoryManager::openingChest);
}

TEST_F(ManagerTest, TheCardDrawPassesWeightOnAndAlwaysEnds) {
    InventoryManager& m = Start();
    RewardLog(*m.minionRewardBag);
    // Weights run from Uncommon upwards: Uncommon, Rare, Epic, Legendary.
    const std::vector<float> uncommonOnly = {1, 0, 0, 0};
    struct Case {
        const char* name;
        RaceType race;
        // Common means that the rarity is drawn by weight; another value asks for that rarity.
        ItemRarity rarity;
        int rank;
        std::vector<std::string> allowed;
    };
    // The full weight on Uncommon passes on when nothing fits. Ethereal has no Uncommon, so Rare's
    // ghost is taken; at rank 16 Rare falls short too and Epic's wraith is next; at rank 21 the
    // drinker is what remains. A given Rare that the vampiric race lacks gives its first released
    // minion.
    const Case cases[] = {
        {"an Uncommon minion of the race",
         RaceType::Zombie,
         ItemRarity::Common,
         1,
         {"card-zombie"}},
        {"no Uncommon: the zero weights in order",
         RaceType::Ethereal,
         ItemRarity::Common,
         1,
         {"card-ghost"}},
        {"no Rare that reaches rank 16",
         RaceType::Ethereal,
         ItemRarity::Common,
         16,
         {"card-wraith"}},
        {"a given rarity", RaceType::All, ItemRarity::Epic, 1, {"card-wraith"}},
        {"no Rare of the race: its first released minion",
         RaceType::Vampiric,
         ItemRarity::Rare,
         1,
         {"card-drinker"}},
        {"no weight reaches the rank: any rarity that does",
         RaceType::All,
         ItemRarity::Common,
         21,
         {"card-drinker"}},
    };
    for (const Case& c : cases) {
        log.clear();
        bool added = false;
        m.StartRoutine(Draw(
            InventoryManager::AddCardReward(c.race, c.rarity, c.rank, 1, uncommonOnly), &added));
        // The routine writes its result through the address of added, so it has to finish in these
        // frames, while that variable still exists.
        RunFrames(2);
        ASSERT_EQ(log.size(), 1u) << c.name;
        EXPECT_TRUE(added) << c.name;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), log[0]), c.allowed.end())
            << c.name << ": " << log[0];
    }

    // With no minion released there is no fallback left. This runs last, as the cases above need
    // the released roster.
    for (const MinionBase& b :
         engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues").Values())
        SetReleased(b.Type(), false);
    log.clear();
    bool result = true;
    m.StartRoutine(
        Draw(InventoryManager::AddCardReward(RaceType::All, ItemRarity::Common, 1, 1, std::nullopt),
             &result));
    RunFrames(2);
    EXPECT_FALSE(result) << "nothing released: no card";
    EXPECT_TRUE(log.empty());
}

TEST_F(ManagerTest, CardsLeavingTheCardsBagRefundTheirLevels) {
    InventoryManager& m = Start();
    // The wallet the refund is paid into; without a burst it pays at once.
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    // A card at level 5 has paid for levels 1 to 4, 10 + 20 + 40 + 80 = 150, so removing two of
    // the three pays 300.
    auto card = assets.cards->GetItem(1)->CreateItem(1, 5);
    m.cardsBag->AddItem(card, 3, false);
    ASSERT_TRUE(m.cardsBag->RemoveItem(card, 2, false));
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 2 * (10 + 20 + 40 + 80));
    EXPECT_FALSE(m.cardsBag->RemoveItem(assets.cards->GetItem(2)->CreateItem(1, 5), 1, false));
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 300) << "nothing removed, nothing paid";

    // Level 21 covers the steps from 1 to 20. Level n costs 10 x 2^(n-1), but the gates at 10 and
    // 20 are paid in the ascension currency, 600 together; the rest comes to 10485750 - 5120 -
    // 5242880 = 5237750.
    auto gated = assets.cards->GetItem(3)->CreateItem(2, 21);
    m.cardsBag->AddItem(gated, 1, false);
    m.cardsBag->RemoveItem(gated, 1, false);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 600);
    const double nether = IdleManager::SoftCurrency();
    EXPECT_DOUBLE_EQ(nether - 300, 10.0 * ((1 << 20) - 1) - 10.0 * (1 << 9) - 10.0 * (1 << 19))
        << "levels 1 to 20 without the gates 10 and 20";

    m.cardsBag->AddItem(card, 1, false);
    // Deleting the bags detaches the refund, so the cards lost here pay nothing, and neither does
    // a removal afterwards.
    InventoryManager::DeleteAllBags();
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 600);
    EXPECT_EQ(m.cardsBag->Count(), 0);
    EXPECT_EQ(m.necromancerBag->Count(), 0);
    m.cardsBag->AddItem(card, 1, false);
    m.cardsBag->RemoveItem(card, 1, false);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), nether) << "the refund stays detached";
}

}  // namespace
}  // namespace dusk::test
