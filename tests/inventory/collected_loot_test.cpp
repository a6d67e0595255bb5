// The collected-loot feed: which bag changes become toasts, their pacing and cap, what a toast
// shows, its fade and end, and what is never shown (while disabled, before the first frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "inventory/CollectedLootController.h"
#include "inventory/CollectedLootView.h"
#include "inventory/CombatDropSaveFile.h"
#include "inventory/views/RewardView.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

// SetUp registers the toast prefab under this key and Feed hands the same key to the controller,
// so the two have to stay equal for a toast to be built.
constexpr const char* kToast = "TestLootToast";

// Puts a live feed on top of the inventory that InventoryTest starts. SetUp registers a minimal
// toast prefab before the inventory starts, Feed builds a controller whose toasts become children
// of its own object, and Shown reads the rewards back from those children. A test then adds to a
// bag, runs frames and compares QueuedCount with the container's child count.
class CollectedLootTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // A toast needs a CanvasGroup, whose alpha the fade test reads, and a reward view on a
        // child object, wired by hand because no scene asset does it here.
        engine::Prefabs::Register(kToast, [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::CanvasGroup>();
            auto& view = root.AddComponent<CollectedLootView>();
            view.rewardView = &root.CreateChild("Reward").AddComponent<quest::RewardView>();
        });
        inventory = &Start();
    }

    // The feed over the inventory's bags; enabled unless asked.
    CollectedLootController& Feed(bool active = true) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Feed");
        // Set before the component is added, so that with false the controller is created on an
        // object that is already inactive.
        o.SetActive(active);
        auto& c = o.AddComponent<CollectedLootController>();
        c.lootTemplate = kToast;
        // The feed's own object has no other children, so its child count is the number of toasts
        // on screen.
        c.container = &o;
        return c;
    }

    std::shared_ptr<Item> Misc(int index) { return assets.misc->GetItem(index)->CreateItem(1, 1); }

    // The rewards of the toasts on screen, oldest first.
    static std::vector<RewardConfig> Shown(const CollectedLootController& c) {
        // Children without a loot view, or whose reward view has no model yet, are left out, so
        // the result can be shorter than the child count.
        std::vector<RewardConfig> out;
        for (engine::SceneObject* t : c.container->children())
            if (auto* v = t->GetComponent<CollectedLootView>())
                if (v->rewardView && v->rewardView->Model()) out.push_back(*v->rewardView->Model());
        return out;
    }

    InventoryManager* inventory = nullptr;
};

// The queue counts calls to AddItem, not units: one call with amount 3 queues one entry, and three
// calls with amount 1 queue three more, making 4. The last three share one item object, so equal
// arrivals are not merged either.
TEST_F(CollectedLootTest, OneAdditionOfThreeIsOneToastAndThreeAdditionsAreThree) {
    CollectedLootController& feed = Feed();
    RunFrames(1);
    inventory->miscBag->AddItem(Misc(2), 3, false);
    EXPECT_EQ(feed.QueuedCount(), 1u);
    const auto dust = Misc(2);
    for (int i = 0; i < 3; ++i) inventory->miscBag->AddItem(dust, 1, false);
    EXPECT_EQ(feed.QueuedCount(), 4u);
    // Four toasts at least 0.3 s apart need about 0.9 s, so 150 frames are enough to empty the
    // queue.
    RunFrames(150);
    // Those still on screen after 2.5 s are the later ones; all were let out, in order.
    EXPECT_EQ(feed.QueuedCount(), 0u);
}

// One bag change that must not produce a toast. The act receives the bag and an item of which the
// bag already holds five.
struct SilentCase {
    std::string name;
    std::function<void(BagObject&, std::shared_ptr<Item>)> act;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class CollectedLootSilent : public CollectedLootTest,
                            public ::testing::WithParamInterface<SilentCase> {};

TEST_P(CollectedLootSilent, ShowsNothing) {
    const auto item = Misc(1);
    // Stocked silently and before the feed exists, so the removal has something to take and the
    // setup itself cannot queue a toast.
    inventory->miscBag->AddItem(item, 5, true);
    CollectedLootController& feed = Feed();
    // Arrivals before the feed's first frame are dropped anyway. Without this frame the cases
    // would pass for that reason instead of their own.
    RunFrames(1);
    GetParam().act(*inventory->miscBag, item);
    EXPECT_EQ(feed.QueuedCount(), 0u);
    RunFrames(30);
    EXPECT_EQ(feed.container->childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, CollectedLootSilent,
    ::testing::Values(
        SilentCase{"Removal", [](BagObject& b, auto item) { b.RemoveItem(item, 2, false); }},
        SilentCase{"ZeroAmount", [](BagObject& b, auto item) { b.AddItem(item, 0, false); }},
        SilentCase{"NegativeAmount", [](BagObject& b, auto item) { b.AddItem(item, -3, false); }},
        SilentCase{"SilentAddition", [](BagObject& b, auto item) { b.AddItem(item, 2, true); }},
        SilentCase{"ClearAndReload", [](BagObject& b, auto) { b.Clear(); }}),
    [](const auto& p) { return p.param.name; });

// With spawns 0.3 s apart, five toasts appear at about 0, 0.3, 0.6, 0.9 and 1.2 s. The sixth would
// be due at 1.5 s but has to wait for a free place, which opens when the first toast ends.
TEST_F(CollectedLootTest, EightArrivalsLeaveFiveToastsApartAndTheSixthAfterTheFirstIsGone) {
    CollectedLootController& feed = Feed();
    RunFrames(1);
    for (int i = 0; i < 8; ++i) inventory->miscBag->AddItem(Misc(i), 1, false);
    ASSERT_EQ(feed.QueuedCount(), 8u);
    std::vector<double> spawns;
    // The reference turns false once its object is destroyed, which is how the loop notices the
    // end of the first toast.
    engine::Ref<engine::SceneObject> first;
    double firstGone = -1;
    size_t most = 0;
    // Stops at the sixth spawn. The frame limit keeps a stalled feed from looping forever, and the
    // size check after the loop then fails.
    for (int frame = 0; frame < 240 && spawns.size() < 6; ++frame) {
        const size_t before = feed.QueuedCount();
        RunFrames(1);
        // Nothing is added during the loop, so the queue can only shrink and the unsigned
        // difference is the number of toasts let out in this frame.
        ASSERT_LE(before - feed.QueuedCount(), 1u) << "two toasts in one frame";
        if (feed.QueuedCount() < before) spawns.push_back(engine::Time::unscaledTime());
        // Taken only while there has been a single spawn, so a later toast cannot take the place
        // of the first after that one is gone.
        if (!first && spawns.size() == 1) first = feed.container->children().front();
        if (spawns.size() >= 1 && !first && firstGone < 0) firstGone = engine::Time::unscaledTime();
        most = std::max(most, feed.container->childCount());
    }
    ASSERT_EQ(spawns.size(), 6u);
    for (size_t i = 1; i < spawns.size(); ++i) EXPECT_GE(spawns[i] - spawns[i - 1], 0.3 - 1e-6);
    // Equality checks both sides of the cap: five is reached and not exceeded.
    EXPECT_EQ(most, 5u);
    ASSERT_GE(firstGone, 0);
    // Equal times are allowed, since the place can be freed and filled within the same frame.
    EXPECT_GE(spawns[5], firstGone);
}

TEST_F(CollectedLootTest, AToastCarriesTheArrivalsKindIndexRankAndEquipmentPicture) {
    CollectedLootController& feed = Feed();
    // No pause between toasts, so the frames below suffice to show all three arrivals.
    feed.spawnRate = 0;
    RunFrames(1);
    auto hood = assets.equipment->GetItem(0)->CreateItem(4, 1);
    // Differs from the -1, -1 that other kinds carry, so the check shows that the picture came
    // from this item.
    hood->SpriteIndex = {1, 0};
    inventory->equipmentBag->AddItem(hood, 1, false);
    inventory->chestsBag->AddItem(assets.chests->GetItem(1)->CreateItem(3, 1), 2, false);
    inventory->fragmentsBag->AddItem(assets.fragments->GetItem(1)->CreateItem(1, 1), 7, false);
    // At most one toast leaves the queue per frame, so three arrivals need three frames and one is
    // spare.
    RunFrames(4);
    const std::vector<RewardConfig> shown = Shown(feed);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].type, RewardType::Item);
    EXPECT_EQ(shown[0].itemType, ItemType::Equipment);
    EXPECT_EQ(shown[0].rank, 4);
    EXPECT_EQ(shown[0].spriteIndex, (ArrayIndex2D{1, 0}));
    EXPECT_EQ(shown[1].itemType, ItemType::Chest);
    EXPECT_EQ(shown[1].itemIndex, 1);
    EXPECT_EQ(shown[1].rank, 3);
    EXPECT_EQ(shown[1].amount, 2);
    // Only equipment takes the arrival's picture.
    EXPECT_EQ(shown[1].spriteIndex, (ArrayIndex2D{-1, -1}));
    EXPECT_EQ(shown[2].itemType, ItemType::MinionFragment);
    EXPECT_EQ(shown[2].amount, 7);
    EXPECT_EQ(shown[2].level, 1);
}

TEST_F(CollectedLootTest, AToastIsOpaqueForASecondFadesAndGoesAtOneAndAHalf) {
    CollectedLootController& feed = Feed();
    feed.spawnRate = 0;
    RunFrames(1);
    inventory->miscBag->AddItem(Misc(1), 1, false);
    RunFrames(1);  // the toast is made and handed its reward
    ASSERT_EQ(feed.container->childCount(), 1u);
    const double shown = engine::Time::time();
    engine::Ref<engine::SceneObject> toast = feed.container->children().front();
    auto* group = toast->GetComponent<engine::ui::CanvasGroup>();
    // Stops early if the toast disappears. The small tolerance keeps rounding in the summed frame
    // times from costing an extra frame.
    const auto runTo = [&](double seconds) {
        while (toast && engine::Time::time() - shown < seconds - 1e-9) RunFrames(1);
    };
    runTo(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    runTo(1.25);
    // A frame behind: the toast counts its time from its own first frame.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    // The fade runs from 1.0 to 1.5 s, so alpha is 0.1 here, or about 0.13 when the toast is one
    // frame behind, which the limit of 0.15 allows.
    runTo(1.45);
    ASSERT_TRUE(toast);
    EXPECT_LT(group->alpha, 0.15f);
    runTo(1.5);
    // The extra frame covers the toast's clock starting one frame late.
    RunFrames(1);
    EXPECT_FALSE(toast);
}

TEST_F(CollectedLootTest, ArrivalsWhileDisabledOrBeforeTheFirstFrameAreNotShown) {
    CollectedLootController& early = Feed();
    inventory->miscBag->AddItem(Misc(1), 1, false);
    EXPECT_EQ(early.QueuedCount(), 1u);
    // Half a second is shorter than a toast's life, so one that had been shown would still be a
    // child of the container.
    RunFrames(30);
    EXPECT_EQ(early.QueuedCount(), 0u);
    EXPECT_EQ(early.container->childCount(), 0u);

    CollectedLootController& later = Feed(false);
    RunFrames(2);
    inventory->miscBag->AddItem(Misc(1), 1, false);
    later.object().SetActive(true);
    // Gets the feed past its first frame, so the next arrival is ignored because the feed is
    // disabled and not because it is new.
    RunFrames(1);
    later.object().SetActive(false);
    inventory->miscBag->AddItem(Misc(1), 1, false);
    EXPECT_EQ(later.QueuedCount(), 0u);
    // Fed again once enabled.
    later.object().SetActive(true);
    inventory->miscBag->AddItem(Misc(1), 1, false);
    EXPECT_EQ(later.QueuedCount(), 1u);
}

// The combat-drop counters as Mono holds them ("combatdrop", "combatdropmanager" of
// tests/platform/interop/Interop.cs): written by us and read by Mono, and back.
CombatDropSaveFile PeerDrops() {
    CombatDropSaveFile drops;
    drops.DailyCount = 4;
    // These values have to match what the peer program writes and expects, as both directions are
    // compared with this record.
    drops.DailyStart = 639'158'688'000'000'000;
    drops.HourlyCount = 1;
    drops.HourlyStart = 639'158'724'000'000'000;
    return drops;
}

CombatDropManagerSaveFile PeerDropManager() {
    CombatDropManagerSaveFile manager;
    // One integer and one string, so the round trip covers values of different types held as plain
    // objects.
    manager.Data[CurrencyType::Souls] = platform::Object(int32_t{12});
    manager.Data[CurrencyType::Blood] = platform::Object(std::string("two"));
    return manager;
}

class CombatDropRecords : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Prepare returns an error text, empty on success. A fatal failure in SetUp keeps the test
        // body from running without Mono.
        ASSERT_EQ(interop::MonoPeer::Prepare(), "");
    }
    interop::MonoFolders mono;
};

TEST_F(CombatDropRecords, MonoReadsThemAndTheyReadBack) {
    const auto ours = mono.New("drops-from-us");
    platform::WriteFileAtomically(ours / "combatdrop.bin", platform::nrbf::Write(PeerDrops()));
    platform::WriteFileAtomically(ours / "combatdropmanager.bin",
                                  platform::nrbf::Write(PeerDropManager()));
    const auto check = interop::MonoPeer::Check(ours);
    EXPECT_EQ(check.Of("combatdrop"), "OK") << check.run.output;
    EXPECT_EQ(check.Of("combatdropmanager"), "OK") << check.run.output;

    const auto theirs = mono.New("drops-from-mono");
    // Fatal, because the reads below need the files this run writes.
    ASSERT_EQ(interop::MonoPeer::Run("write", theirs).exitCode, 0);
    EXPECT_EQ(platform::nrbf::Read<CombatDropSaveFile>(
                  platform::ReadFileBytes(theirs / "combatdrop.bin")),
              PeerDrops());
    // Read as any object: registered, so the stream may name it.
    const auto back = platform::nrbf::Read<platform::Object>(
                          platform::ReadFileBytes(theirs / "combatdropmanager.bin"))
                          .Share<CombatDropManagerSaveFile>();
    ASSERT_TRUE(back);
    // Checked before find, whose result is dereferenced without a test for the end of the map.
    ASSERT_TRUE(back->Data.contains(CurrencyType::Souls));
    const int32_t* souls = back->Data.find(CurrencyType::Souls)->second.Get<int32_t>();
    ASSERT_NE(souls, nullptr);
    EXPECT_EQ(*souls, 12);
    const std::string* blood = back->Data.find(CurrencyType::Blood)->second.Get<std::string>();
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(*blood, "two");
}

}  // namespace
}  // namespace dusk::test
