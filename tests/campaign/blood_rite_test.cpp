// The blood rite over the game's campaign asset: milestones per cleared stage, buying and
// collecting, the first kingdom's offline-earnings unlock, the records ("bloodrite.save",
// "bloodrite_k2.save"), and what a wrong record, an early purchase or a bad value meet.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "campaign/bloodrite/BloodRiteControllerK2.h"
#include "campaign/bloodrite/BloodRiteListItem.h"
#include "campaign/bloodrite/BloodRiteNotificationView.h"
#include "campaign/kingdoms/Kingdom.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "platform/Nrbf.h"
#include "platform/Preferences.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

// Checks the blood rite from its stored record to its screen and notification badge, over a
// campaign whose stage populations finish only when told. A test writes records first, loads the
// store, sets the cleared stages, and then makes a controller, which combines record, campaign
// progress and reward config into the view's model. Later fixtures add a real item list and a
// badge on top of the same steps. The order matters: a record written after the load is missed,
// and the controller's fields must be set before its object is activated. Saves are observed
// through the data manager's queue, which is emptied after loading.
class BloodRiteTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        // The held pool is installed before a test loads the store, so the campaign's populations
        // land in it and LoadStore can finish them.
        StageTaskPool::Set(&pool);
        LoadEmptyScene();
        config.Bind(R"({"useRemote": false, "data": {"bloodPerStage": 200}})");
    }
    void TearDown() override {
        // Takes the pool out before the base teardown, so nothing there can hand it further work.
        StageTaskPool::Set(nullptr);
        SaveStoreTest::TearDown();
    }
    // Loads the store (records written before count) and lets the campaign populate.
    void LoadStore() {
        Store().Load();
        pool.FinishAll();
        // Drops saves queued by loading, so a key found in the queue later was put there by the
        // test's own steps.
        DataManager::DiscardQueue();
    }
    // A controller of the map scene; `run` lets its first frame pass.
    template <class C>
    C& Controller(int kingdom, bool run = true) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("BloodRite");
        // The object stays off until index, config and view are set; activating it earlier could
        // start the controller with them missing.
        o.SetActive(false);
        C& c = o.AddComponent<C>();
        c.kingdomIndex = kingdom;
        c.config = &config;
        // This view has no widgets: the tests using this helper read its model. Screen() below
        // builds one with a list and buttons.
        c.view = &o.AddComponent<BloodRiteView>();
        o.SetActive(true);
        if (run) RunFrames(1);
        return c;
    }
    static void Clear(int kingdom, int stages) {
        // Sets Normal progress directly to a count instead of completing stages one by one, then
        // finishes the populations this may have started.
        CampaignManager::Instance()->SetProgress(kingdom, D::Normal, stages);
        pool.FinishAll();
    }
    // A substring match, so callers need only the telling part of a message.
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Shared by the tests of this class and those derived from it. Finished runs stay in its list,
    // and FinishAll skips them.
    static inline HeldStagePool pool;
    BloodRiteConfigReference config;
};

TEST_F(BloodRiteTest, AKingdomOf45StagesHas225Milestones) {
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    const BloodRiteViewModel& model = c.view->model;
    // Five times 45: the count goes on through the higher difficulties, so stage 1 on Hard is
    // milestone 46.
    EXPECT_EQ(model.stages, 225);
    EXPECT_EQ(model.stages * model.bloodPerStage, 45000) << "what the bought track pays";
    EXPECT_FALSE(model.unlocked);
    EXPECT_FALSE(c.CanCollect()) << "no stage cleared yet";
}

TEST_F(BloodRiteTest, BuyingAfterThirtyStagesPaysThirtyMilestones) {
    LoadStore();
    // The payout is read from the idle manager, which gets two frames to start before anything is
    // collected.
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    Clear(0, 30);
    auto& c = Controller<BloodRiteControllerK1>(0);
    // CanCollect looks at reached milestones and ignores the purchase, while Collect itself
    // refuses a track that is not bought.
    EXPECT_TRUE(c.CanCollect()) << "counted before the purchase";
    int unlocks = 0;
    c.OnUnlock.Add(engine::Delegate<>::Of([&] { ++unlocks; }));
    // The track is unlocked by this call, but OnUnlock is raised in the next frame.
    c.Unlock();
    EXPECT_EQ(unlocks, 0) << "a frame later";
    RunFrames(1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(c.view->model.unlocked);
    const double before = IdleManager::PremiumCurrency();
    // Milestones are numbered from 1, so 30 cleared stages open 1 to 30.
    for (int n = 1; n <= 30; ++n) c.Collect(n);
    RunFrames(120);  // the collect animations
    // 30 milestones at 200 pay 6000. The difference is taken because the starting balance is not
    // assumed to be zero.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - before, 30 * 200);
    EXPECT_FALSE(c.CanCollect());
    EXPECT_EQ(c.save->collected.size(), 30u);
    EXPECT_TRUE(c.view->model.Collected(30));
}

// One refused collect: whether the track is bought first, and the milestone then asked for. The
// name becomes part of the test's name.
struct CollectCase {
    const char* name;
    bool bought;
    int milestone;
};
void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.name; }
// The base is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BloodRiteCollect : public BloodRiteTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(BloodRiteCollect, WhatCannotBeCollectedPaysNothing) {
    LoadStore();
    Clear(0, 5);
    auto& c = Controller<BloodRiteControllerK1>(0);
    if (GetParam().bought) c.Unlock();
    // On a bought track this succeeds and leaves one entry, which the Twice case then repeats. On
    // the unbought one it is refused too, so the count below starts at 0.
    c.Collect(3);
    const size_t before = c.save->collected.size();
    c.Collect(GetParam().milestone);
    EXPECT_EQ(c.save->collected.size(), before);
    EXPECT_TRUE(Logged("cannot be collected"));
}

// With five stages cleared, 6 is the first milestone out of reach and 0 lies just below the first
// valid one.
INSTANTIATE_TEST_SUITE_P(Cases, BloodRiteCollect,
                         ::testing::Values(CollectCase{"NotBought", false, 1},
                                           CollectCase{"NotReached", true, 6},
                                           CollectCase{"Twice", true, 3},
                                           CollectCase{"Zero", true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BloodRiteTest, TheOfflineEarningsPurchaseUnlocksOnlyTheFirstKingdom) {
    LoadStore();
    SettingsManager::SetExtendOfflineEarnings(true);
    // Removes what changing the setting queued, so the keys checked below can come only from the
    // controllers.
    DataManager::DiscardQueue();
    auto& k1 = Controller<BloodRiteControllerK1>(0);
    auto& k2 = Controller<BloodRiteControllerK2>(1);
    EXPECT_TRUE(k1.Unlocked());
    // The unlock is written to the record as well, so it does not depend on the setting being read
    // again.
    EXPECT_TRUE(DataManager::Queue().contains(BloodRiteControllerK1::StaticKey));
    EXPECT_FALSE(k2.Unlocked());
    EXPECT_FALSE(DataManager::Queue().contains(BloodRiteControllerK2::StaticKey));
}

TEST_F(BloodRiteTest, CompletingAStageRedrawsTheTrack) {
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    int changes = 0;
    c.OnChange.Add(engine::Delegate<>::Of([&] { ++changes; }));
    // No frame runs before the checks: completing the stage raises one change and updates the
    // model at once.
    CampaignManager::CompleteStage(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.view->model.stagesCleared, 1);
}

TEST_F(BloodRiteTest, BothRecordsRoundTripUnderTheirKeys) {
    // The collected numbers are out of order on purpose: equality after reading shows that their
    // order is kept and not sorted.
    BloodRiteSave k1{{1, 3, 2}, true}, k2{{}, false};
    // Tries the serializer alone first, so a failure here is told apart from one in the store.
    EXPECT_EQ(platform::nrbf::Read<BloodRiteSave>(platform::nrbf::Write(k1)), k1);
    WriteRecord(BloodRiteControllerK1::StaticKey, k1);
    WriteRecord(BloodRiteControllerK2::StaticKey, k2);
    LoadStore();
    EXPECT_EQ(*Controller<BloodRiteControllerK1>(0).save, k1);
    EXPECT_EQ(*Controller<BloodRiteControllerK2>(1).save, k2);
}

// No owner is left without a record: a record of another type is set aside and a new one
// used; a purchase before the first frame reads the stored record first.
TEST_F(BloodRiteTest, ARecordOfAnotherTypeGivesANewTrack) {
    // A well-formed record of the wrong type under the right key: it can be read, but the
    // controller cannot use it.
    WriteRecord(BloodRiteControllerK1::StaticKey, NewCampaignSaveFile{});
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    // The save is dereferenced next, so an unloaded controller must stop the test.
    ASSERT_TRUE(c.Loaded());
    EXPECT_EQ(*c.save, BloodRiteSave{});
    EXPECT_TRUE(Logged("its record is not a BloodRiteSave"));
    c.Unlock();
    c.Collect(1);  // nothing cleared: refused, and no crash
    EXPECT_TRUE(c.Unlocked());
}

TEST_F(BloodRiteTest, APurchaseBeforeTheFirstFrameKeepsWhatWasCollected) {
    WriteRecord(BloodRiteControllerK2::StaticKey, BloodRiteSave{{1, 2}, false});
    LoadStore();
    // No frame has passed, so the controller may not have read its record yet when the purchase
    // arrives.
    auto& c = Controller<BloodRiteControllerK2>(1, /*run=*/false);
    c.Unlock();  // a purchase restored at start
    RunFrames(2);
    // Starting from an empty record would give {{}, true} and lose milestones 1 and 2. The outer
    // parentheses keep the braces' commas from splitting the macro's arguments.
    EXPECT_EQ(*c.save, (BloodRiteSave{{1, 2}, true}));
    EXPECT_TRUE(DataManager::Queue().contains(BloodRiteControllerK2::StaticKey));
}

struct ConfigCase {
    const char* name;
    const char* json;
    bool accepted;
};
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
class BloodRiteConfigValue : public EngineTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(BloodRiteConfigValue, ANegativeAmountIsRefused) {
    BloodRiteConfigReference ref;
    ref.remoteKey = "bloodrite_k1";
    // A known earlier value, so that a refused update can be seen to leave it in place.
    ref.remoteData.bloodPerStage = 200;
    EXPECT_EQ(ref.ApplyRemote(GetParam().json), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(ref.Value().bloodPerStage, 200);
    }
}

// Zero is the lowest amount accepted; the refusal starts below it.
INSTANTIATE_TEST_SUITE_P(
    Values, BloodRiteConfigValue,
    ::testing::Values(ConfigCase{"Positive", R"({"bloodPerStage": 150})", true},
                      ConfigCase{"Zero", R"({"bloodPerStage": 0})", true},
                      ConfigCase{"Negative", R"({"bloodPerStage": -5})", false}),
    [](const auto& param) { return std::string(param.param.name); });

// The screen over a live controller: a list item with its collect button, progress slider and
// collected mark, made from a template as the game's screen makes them.
class BloodRiteScreenTest : public BloodRiteTest {
  protected:
    static constexpr const char* kItem = "test/BloodRiteListItem";
    void SetUp() override {
        BloodRiteTest::SetUp();
        // The view makes its items from this registered name, so registration has to come before a
        // list is filled. The factory runs per item and wires that item's own children.
        engine::Prefabs::Register(kItem, [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            auto& item = root.AddComponent<BloodRiteListItem>();
            item.collectButtonRef = &root.CreateChild("Collect").AddComponent<engine::ui::Button>();
            item.progressSlider = &root.CreateChild("Progress").AddComponent<engine::ui::Slider>();
            item.collectedObj = &root.CreateChild("Collected");
            item.progressText = &root.CreateChild("Text").AddComponent<engine::ui::Label>();
        });
    }
    // A screen for `kingdom` with `cleared` stages and the record `save` stored.
    BloodRiteController& Screen(int kingdom, int cleared, BloodRiteSave save) {
        // The record has to be in the store before LoadStore reads it.
        WriteRecord(
            kingdom == 0 ? BloodRiteControllerK1::StaticKey : BloodRiteControllerK2::StaticKey,
            save);
        LoadStore();
        if (kingdom == 1) CampaignManager::Instance()->currentKingdom = 1;
        // Every Normal stage, then the rest on Hard.
        if (cleared > 45)
            CampaignManager::Instance()->SetProgress(kingdom, D::Hard, cleared - 45);
        else if (cleared > 0)
            Clear(kingdom, cleared);
        // The Hard branch does not go through Clear, so its populations are finished here.
        pool.FinishAll();
        engine::SceneObject& screen = engine::Scenes::Active()->CreateObject("Screen");
        view = &screen.AddComponent<BloodRiteView>();
        view->container = &screen.CreateChild("List").AddComponent<engine::ui::RectTransform>();
        view->listItemTemplate.prefab = kItem;
        view->unlockButton = &screen.CreateChild("Unlock").AddComponent<engine::ui::Button>();
        view->unlockButtonK2 = &screen.CreateChild("UnlockK2").AddComponent<engine::ui::Button>();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("BloodRite");
        o.SetActive(false);
        // References to the two controller types do not convert to one another; casting one arm to
        // the base gives the conditional a common type.
        BloodRiteController& c =
            kingdom == 0
                ? static_cast<BloodRiteController&>(o.AddComponent<BloodRiteControllerK1>())
                : o.AddComponent<BloodRiteControllerK2>();
        c.kingdomIndex = kingdom;
        c.config = &config;
        c.view = view;
        o.SetActive(true);
        RunFrames(1);
        return c;
    }
    // The milestones in the list's order on screen.
    std::vector<int> Order() const {
        // Reads the container's children, which follow the order on screen; the view's own list
        // stays in milestone order, as Shows relies on.
        std::vector<int> out;
        for (engine::SceneObject* child : view->container->object().children())
            out.push_back(child->GetComponent<BloodRiteListItem>()->model.stagesNeeded);
        return out;
    }
    // What milestone n shows: 'c' a collect button, 's' a slider, 'x' the collected mark.
    std::string Shows(int n) const {
        // The list counts from 0 and milestones from 1. Marks are appended, so an item showing two
        // at once gives a string such as \"cs\" and fails the comparison.
        const BloodRiteListItem& item = *view->list.at(static_cast<size_t>(n - 1));
        std::string out;
        // activeSelf is the object's own flag, so this also works while the whole screen is
        // hidden.
        if (item.collectButtonRef->object().activeSelf()) out += 'c';
        if (item.progressSlider->object().activeSelf()) out += 's';
        if (item.collectedObj->activeSelf()) out += 'x';
        return out;
    }
    // Both ends are included; a start beyond the end gives an empty list.
    static std::vector<int32_t> Range(int from, int to) {
        std::vector<int32_t> out;
        for (int n = from; n <= to; ++n) out.push_back(n);
        return out;
    }
    BloodRiteView* view = nullptr;
};

TEST_F(BloodRiteScreenTest, ABoughtTrackListsOpenMilestonesFirstAndCollectedOnesLast) {
    BloodRiteController& c = Screen(0, 60, {Range(1, 10), true});
    ASSERT_EQ(CampaignManager::GetKingdom(0).ClearedStages(), 60);
    EXPECT_TRUE(c.Unlocked());
    ASSERT_EQ(view->list.size(), 225u);
    // Open milestones 11 to 225 come first in number order, reached or not, followed by the
    // collected 1 to 10.
    std::vector<int> expected = Range(11, 225);
    for (int n = 1; n <= 10; ++n) expected.push_back(n);
    EXPECT_EQ(Order(), expected);
    for (int n = 1; n <= 225; ++n) {
        // Milestones 1 to 10 are collected, 11 to 60 are reached and waiting, and 61 to 225 are
        // still ahead.
        const char* want = n <= 10 ? "x" : n <= 60 ? "c" : "s";
        EXPECT_EQ(Shows(n), want) << "milestone " << n;
    }
    // Index 99 is milestone 100, so 60 cleared stages show 60/100 and a slider at 0.6.
    EXPECT_EQ(view->list[99]->progressText->text, "60/100");
    EXPECT_FLOAT_EQ(view->list[99]->progressSlider->value(), 0.6f);
    EXPECT_FALSE(view->unlockButton->object().activeSelf());
    EXPECT_FALSE(view->unlockButtonK2->object().activeSelf());
}

TEST_F(BloodRiteScreenTest, CollectingByTheButtonMovesTheItemToTheCollectedOnes) {
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    BloodRiteController& c = Screen(0, 60, {Range(1, 10), true});
    // Milestone 11, the first one open. The pointer is kept to tell a moved item from a rebuilt
    // one.
    BloodRiteListItem* eleven = view->list[10].get();
    eleven->collectButtonRef->Submit();
    EXPECT_EQ(view->list[10].get(), eleven) << "the items are kept, not made anew";
    // 11 leaves the front and goes behind 10, since the collected ones are in number order as
    // well.
    std::vector<int> expected = Range(12, 225);
    for (int n = 1; n <= 11; ++n) expected.push_back(n);
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Shows(11), "x");
    eleven->collectButtonRef->Submit();  // pressed again from code: paid once only
    // Ten were stored and one was added; the second press adds no duplicate.
    EXPECT_EQ(c.save->collected.size(), 11u);
}

struct LockedCase {
    const char* name;
    int kingdom;
};
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }
class BloodRiteLockedScreen : public BloodRiteScreenTest,
                              public ::testing::WithParamInterface<LockedCase> {};

TEST_P(BloodRiteLockedScreen, ShowsEveryMilestoneAsProgressAndItsKingdomsUnlockButton) {
    const int k = GetParam().kingdom;
    Screen(k, 60, {{}, false});
    ASSERT_EQ(view->list.size(), 225u);
    EXPECT_EQ(Order(), Range(1, 225));
    // Samples both ends and the border at 60: on a locked track a reached milestone shows a slider
    // too and offers no collect button.
    for (int n : {1, 60, 61, 225}) EXPECT_EQ(Shows(n), "s") << "milestone " << n;
    EXPECT_FLOAT_EQ(view->list[59]->progressSlider->value(), 1.0f) << "reached: full";
    // The two buttons belong to different kingdoms, so just one of them may show.
    EXPECT_EQ(view->unlockButton->object().activeSelf(), k == 0);
    EXPECT_EQ(view->unlockButtonK2->object().activeSelf(), k == 1);
}

INSTANTIATE_TEST_SUITE_P(Kingdoms, BloodRiteLockedScreen,
                         ::testing::Values(LockedCase{"Rite", 0}, LockedCase{"Sacrament", 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BloodRiteScreenTest, AShorterTrackDestroysTheItemsPastIt) {
    Screen(0, 3, {{}, true});
    // A copy of the current model with only the length changed, so the shrinking is the one
    // difference the view sees.
    BloodRiteViewModel shorter = view->model;
    shorter.stages = 4;
    view->SetData(shorter);
    // Lets the removed items leave the container; the child count is reliable only after a frame.
    RunFrames(1);
    EXPECT_EQ(view->list.size(), 4u);
    EXPECT_EQ(view->container->object().childCount(), 4u);
    EXPECT_EQ(Order(), Range(1, 4));
}

TEST_F(BloodRiteScreenTest, AHiddenScreenMakesItsItemsWhenFirstShownAndKeepsThemCurrent) {
    // The game's screen is hidden until its button opens it.
    engine::SceneObject& screen = engine::Scenes::Active()->CreateObject("Hidden");
    // Hidden before the view is added, so the view has not been shown when the first data arrives.
    screen.SetActive(false);
    auto& hidden = screen.AddComponent<BloodRiteView>();
    hidden.container = &screen.CreateChild("List").AddComponent<engine::ui::RectTransform>();
    hidden.listItemTemplate.prefab = kItem;
    hidden.unlockButton = &screen.CreateChild("Unlock").AddComponent<engine::ui::Button>();
    // Order and Shows read the fixture's view, so they are pointed at this one.
    view = &hidden;
    auto collected = std::make_shared<const std::vector<int32_t>>(Range(1, 2));
    // Bought, 5 stages cleared, 225 milestones, 1 and 2 collected.
    hidden.SetData({100, true, 5, 225, collected, 0});
    EXPECT_TRUE(hidden.list.empty());
    EXPECT_EQ(hidden.container->object().childCount(), 0u);
    EXPECT_FALSE(hidden.unlockButton->object().activeSelf()) << "the rest is shown at once";

    // Showing the screen builds the items from the data kept earlier, without another SetData or a
    // frame.
    screen.SetActive(true);
    ASSERT_EQ(hidden.list.size(), 225u);
    std::vector<int> expected = Range(3, 225);
    expected.insert(expected.end(), {1, 2});
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Shows(1), "x");
    EXPECT_EQ(Shows(5), "c");
    EXPECT_EQ(Shows(6), "s");

    // Hidden again, the items made follow the changes.
    screen.SetActive(false);
    // Six stages are cleared but only four milestones exist, so milestone 4 counts as reached and
    // the surplus is ignored.
    hidden.SetData({100, true, 6, 4, collected, 0});
    EXPECT_EQ(hidden.list.size(), 4u);
    EXPECT_EQ(Shows(4), "c");
    // The list has shrunk already, while the removed objects leave the container with this frame.
    RunFrames(1);
    EXPECT_EQ(hidden.container->object().childCount(), 4u);
}

// The badge over a live controller, with the player's seen mark.
class BloodRiteBadgeTest : public BloodRiteScreenTest {
  protected:
    BloodRiteNotificationView& Badge(int kingdom = 0) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Notification");
        o.SetActive(false);
        // The badge object is not assigned to the view here, so the view has to pick it up itself;
        // the child must exist before activation.
        o.CreateChild("Badge");
        auto& badge = o.AddComponent<BloodRiteNotificationView>();
        badge.kingdomIndex = kingdom;
        o.SetActive(true);
        return badge;
    }
    static bool Shown(const BloodRiteNotificationView& b) { return b._notification->activeSelf(); }
    // Lets the clock run to `seconds` since start.
    static void RunTo(double seconds) {
        const double now = engine::Time::realSinceStart();
        // One long frame covers the whole remaining time. If the clock is already past the target,
        // nothing happens.
        if (now < seconds) engine::Engine::Get().Frame(seconds - now);
    }
};

TEST_F(BloodRiteBadgeTest, ATrackNotBoughtAsksUntilThePlayerHasLooked) {
    Screen(0, 5, {{}, false});
    BloodRiteNotificationView& badge = Badge();
    EXPECT_TRUE(Shown(badge));
    // Hides the badge at once and stores the mark under a key ending in the kingdom's index.
    badge.Seen(true);
    EXPECT_FALSE(Shown(badge));
    EXPECT_TRUE(platform::Preferences::Has("bloodRiteTimestamp0"));
}

TEST_F(BloodRiteBadgeTest, ABoughtTrackAsksWhileAReachedMilestoneWaits) {
    BloodRiteController& c = Screen(0, 2, {{}, true});
    BloodRiteNotificationView& badge = Badge();
    badge.Seen(true);
    EXPECT_TRUE(Shown(badge)) << "seen does not silence a bought track";
    // Two stages are cleared, so these two collects leave no reached milestone waiting and the
    // redraw hides the badge.
    c.Collect(1);
    c.Collect(2);
    badge.Redraw();
    EXPECT_FALSE(Shown(badge));
}

TEST_F(BloodRiteBadgeTest, AKingdomWithoutATrackLeavesTheBadgeAlone) {
    Screen(0, 5, {{}, false});
    BloodRiteNotificationView& badge = Badge(2);
    // Switched on by hand: if Redraw hid the badge for a kingdom without a track, the check would
    // notice.
    badge._notification->SetActive(true);
    badge.Redraw();
    EXPECT_TRUE(Shown(badge));
}

// A mark stored by an earlier run, and whether the badge should accept it when the clock stands at
// 20 seconds.
struct StampCase {
    const char* name;
    float stored;  // seconds into the earlier run
    bool takenOver;
};
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
class BloodRiteStamp : public BloodRiteBadgeTest,
                       public ::testing::WithParamInterface<StampCase> {};

TEST_P(BloodRiteStamp, AStoredMarkIsTakenOverOnlyFromAShorterRun) {
    Screen(0, 5, {{}, false});
    // Stored before the badge is made, because the badge reads it while being activated.
    platform::Preferences::SetFloat("bloodRiteTimestamp0", GetParam().stored);
    // The clock starts over with a run, so a mark at 500 cannot belong to one that is only 20
    // seconds old, while a mark at 10 can pass for its own.
    RunTo(20);
    ASSERT_NEAR(engine::Time::realSinceStart(), 20, 0.5);
    BloodRiteNotificationView& badge = Badge();
    EXPECT_EQ(badge._seen, GetParam().takenOver);
    EXPECT_EQ(Shown(badge), !GetParam().takenOver);
    // A refused mark is deleted, not just ignored, so it cannot be accepted once the clock has
    // passed 500.
    EXPECT_EQ(platform::Preferences::Has("bloodRiteTimestamp0"), GetParam().takenOver);
}

INSTANTIATE_TEST_SUITE_P(Marks, BloodRiteStamp,
                         ::testing::Values(StampCase{"LaterThanNowIsDeleted", 500, false},
                                           StampCase{"EarlierThanNowIsKept", 10, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
