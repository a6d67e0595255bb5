// The campaign map's items over the game's campaign asset: the map's layout (hidden map, hover
// marker, where it scrolls), chest states from the claim flags, the rating prompt, claim-all
// skipping books, and the earlier sprite-world items with their popups and the book chest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/map/BookController.h"
#include "campaign/map/ChestController.h"
#include "campaign/map/ChestControllerV2.h"
#include "campaign/map/MapController.h"
#include "campaign/map/StageController.h"
#include "campaign/map/StageControllerV2.h"
#include "core/events/EventManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagObject.h"
#include "inventory/ChestObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;
using engine::SceneObject;
// The highest stage index is therefore 44, the divisor in the scroll expectations below.
constexpr int kStages = 45;
constexpr int32_t kBookChest = 8;  // the chests database's grimoire

// The game's chests database on a test inventory, so chests resolve and open for real.
class MapItemsTest : public InventoryTest {
  protected:
    // The held pool goes in before the inventory starts, so stage population started from then on
    // waits in it until a test calls FinishAll. The assert on the manager stops a test early,
    // before it dereferences a null m.
    void SetUp() override {
        InventoryTest::SetUp();
        StageTaskPool::Set(&pool);
        m = CampaignManager::Instance();
        ASSERT_NE(m, nullptr);
        // The callback swaps in the chests database while the inventory is being set up, so chest
        // ids used by the tests resolve to the game's definitions.
        Start([](TestInventory& inventory) {
            inventory.chestsDatabase =
                &engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Chests");
        });
        // Runs the population held so far. ProgressOf, Won and Chests index with at(), which
        // throws on a stage that has not been built.
        pool.FinishAll();
        EventManager::RATING_PROMPT.Add(this, &MapItemsTest::OnRating);
    }
    // Undoes SetUp while the fixture still exists. The event and the pool setting are global and
    // hold pointers into this object, so either would dangle into the next test if left in place.
    void TearDown() override {
        EventManager::RATING_PROMPT.Remove(this, &MapItemsTest::OnRating);
        StageTaskPool::Set(nullptr);
        InventoryTest::TearDown();
    }
    void OnRating(const EventSender&) { ++ratings; }

    static SceneObject& Object(const std::string& name) {
        return engine::Scenes::Active()->CreateObject(name);
    }
    // Refers to the live record of the current kingdom and difficulty. After a switch the same
    // index names a different record, so tests that switch must set their progress again.
    static StageProgress& ProgressOf(int i) {
        return CampaignManager::Progress().progress.at(static_cast<size_t>(i));
    }
    // Stage i won, its flags as given (the stage's chest list sized to match).
    static void Won(int i, std::vector<bool> flags) {
        // Flags and chest ids are parallel lists. The resize keeps ids already there, cuts extra
        // ones and pads with 0, so Won(3, {true, false}) on an empty list gives chests {0, 0}, the
        // first claimed and the second waiting.
        StageProgress& p = ProgressOf(i);
        p.state = StageState::Completed;
        p.rewardsClaimed.assign(flags.begin(), flags.end());
        CampaignManager::Kingdom().stages.at(static_cast<size_t>(i)).chests.resize(flags.size(), 0);
    }
    // Replaces the whole list, so it should hold as many ids as Won was given flags. Won(3, {true,
    // false}) followed by Chests(3, {3, 5}) means chest 3 is claimed and chest 5 is waiting.
    static void Chests(int i, std::vector<int32_t> chests) {
        CampaignManager::Kingdom().stages.at(static_cast<size_t>(i)).chests = std::move(chests);
    }

    // A first-form chest item on the layout its authoring defaults expect.
    static ChestController& FirstFormChest(SceneObject& parent, StageController& stage,
                                           bool grimoire = false) {
        // The object names are part of the contract: the tests read popup, claim, claimAll,
        // playHover and the state images without assigning them, so the component has to find them
        // by name. The whole tree is built before the component is added.
        SceneObject& root = parent.CreateChild("Reward");
        SceneObject& platforms = root.CreateChild("RewardPlatforms");
        platforms.CreateChild("RewardButton").AddComponent<engine::ui::Button>();
        SceneObject& popup = platforms.CreateChild("RewardPopup");
        popup.CreateChild("ClaimButton").AddComponent<engine::ui::Button>();
        popup.CreateChild("ClaimAllButton").AddComponent<engine::ui::Button>();
        for (const char* state : {"Locked", "Unlocked", "Claimed"}) {
            SceneObject& platform = platforms.CreateChild(std::string("RewardPlatform") + state);
            platform.CreateChild(std::string("RewardImage") + state)
                .AddComponent<engine::SpriteRenderer>();
        }
        platforms.Find("RewardPlatformUnlocked")->CreateChild("PlayHover");
        auto& chest = root.AddComponent<ChestController>();
        // The link goes both ways. The chest needs its stage, and its position in the stage's
        // reward list picks its entry in rewardsClaimed and in the kingdom's chest list.
        chest.stage = &stage;
        // Left unset unless asked for. The last stage of Normal becomes a book only on a chest
        // that has this object.
        if (grimoire) chest.grimoireOfDidozo = &root.CreateChild("Grimoire");
        stage.reward.emplace_back(&chest);
        return chest;
    }
    // Builds a stage with one object per visual list, so index 0 is enough in the checks. Only the
    // first chest can get the grimoire, which leaves a second one as the ordinary chest to compare
    // with.
    StageController& FirstFormStage(int chests, bool grimoire = false) {
        SceneObject& item = Object("Stage");
        auto& stage = item.AddComponent<StageController>();
        stage.button = &item.CreateChild("Play").AddComponent<engine::ui::Button>();
        stage.posterizeRenderes.emplace_back(&item.AddComponent<engine::SpriteRenderer>());
        stage.lockedVisuals.emplace_back(&item.CreateChild("Locked"));
        stage.unlockedVisuals.emplace_back(&item.CreateChild("Unlocked"));
        stage.completedVisuals.emplace_back(&item.CreateChild("Completed"));
        for (int j = 0; j < chests; ++j) FirstFormChest(item, stage, grimoire && j == 0);
        return stage;
    }
    // Feeds a stage its data directly, with no map involved. Progress must be set first, and the
    // call repeated after a change that the stage should show.
    static void Lay(StageController& stage, int i) {
        stage.SetData(i, ProgressOf(i), [](StageState s) { return Tint(s); });
    }
    // Dividing the enum value by 4 gives states with different values different greys, so
    // comparing colours tells which state the stage passed in.
    static engine::Color Tint(StageState s) {
        const float v = static_cast<float>(static_cast<int>(s)) / 4;
        return {v, v, v, 1};
    }
    // Reads the object's own flag only, so a visual under an inactive parent can still count as
    // shown.
    static bool Shown(const engine::Ref<SceneObject>& o) { return o->activeSelf(); }

    // A second-form map of 45 stages, one chest each, in a 540x960 viewport.
    MapController& Map(int kingdom) {
        // The content is 200 * 45 = 9000 high in a view of 960, which leaves 8040 to scroll.
        // Several tests rely on these sizes to decide whether two stages fit in the view together.
        SceneObject& root = Object("Map");
        root.AddComponent<engine::ui::RectTransform>().sizeDelta = {540, 960};
        auto& scroll = root.AddComponent<engine::ui::ScrollView>();
        SceneObject& content = root.CreateChild("Content");
        auto& contentRect = content.AddComponent<engine::ui::RectTransform>();
        contentRect.sizeDelta = {540, 200.0f * kStages};
        scroll.content = &contentRect;
        auto& map = root.AddComponent<MapController>();
        // Compared with the current kingdom to decide whether this map shows or hides, so it is
        // set before any frame runs or any layout is asked for.
        map.kingdomIndex = kingdom;
        map.scrollRect = &scroll;
        map.scrollContent = &contentRect;
        // The marker starts under the map's root. A layout moves it onto a stage's button, so
        // finding it still here proves that no layout got that far.
        map.startHover = &root.CreateChild("Hover").AddComponent<engine::ui::RectTransform>();
        for (int i = 0; i < kStages; ++i) {
            // From the bottom up, 200 apart: four or five stages fit in the view.
            SceneObject& item = content.CreateChild("Stage" + std::to_string(i));
            auto& itemRect = item.AddComponent<engine::ui::RectTransform>();
            // Anchored to the bottom edge, so y counts upwards: stage 0 sits at 100 and stage 44
            // at 8900, each 100 from its end of the content.
            itemRect.anchorMin = itemRect.anchorMax = {0.5f, 0};
            itemRect.sizeDelta = {64, 64};
            itemRect.SetAnchoredPosition({0, 100 + 200.0f * static_cast<float>(i)});
            auto& stage = item.AddComponent<StageControllerV2>();
            SceneObject& play = item.CreateChild("Play");
            play.AddComponent<engine::ui::RectTransform>().sizeDelta = {64, 64};
            stage.button = &play.AddComponent<engine::ui::Button>();
            SceneObject& holder = item.CreateChild("Chest");
            auto& chest = holder.AddComponent<ChestControllerV2>();
            chest.stage = &stage;
            stage.reward.emplace_back(&chest);
            // Added in ascending order, because the position in this list is the stage index that
            // progress is looked up by.
            map.battleStages.emplace_back(&stage);
        }
        return map;
    }

    // Owned by the fixture and registered globally by pointer, so it has to outlive every task the
    // campaign hands it.
    HeldStagePool pool;
    CampaignManager* m = nullptr;
    // Counts prompts instead of noting that one came, so a prompt raised twice would fail the test
    // as well.
    int ratings = 0;
};

// --- the map (second form)

TEST_F(MapItemsTest, AMapOfAnotherKingdomHidesAndTouchesNothing) {
    // Kingdom 0 is current and its stage 0 is won. If the map of kingdom 1 took that data by
    // mistake, its first stage would read Completed instead of its initial state.
    Won(0, {false});
    MapController& map = Map(1);
    map.OnDataChanged();
    EXPECT_FALSE(map.object().activeSelf());
    EXPECT_EQ(map.battleStages[0]->Data().state, StageState::Unlocked);  // never assigned
    EXPECT_EQ(map.startHover->object().parent(), &map.object());
}

TEST_F(MapItemsTest, ALayoutBeforeTheStagesAreBuiltStopsAndKingdomChangedRedoesIt) {
    MapController& map = Map(1);
    // The frame lets the map subscribe. Without it the kingdom change below would not reach the
    // map and nothing would lay it out again.
    RunFrames(1);                               // subscribed, hidden: kingdom 0 is current
    m->CurrentKingdom(1);                       // its population is held
    // An empty list stands for a kingdom whose population is still waiting in the pool. The layout
    // must return before it indexes a stage or moves the marker.
    CampaignManager::Kingdom().stages.clear();  // not built yet
    EXPECT_NO_THROW(map.OnDataChanged());
    EXPECT_EQ(map.startHover->object().parent(), &map.object());
    // Finishing the population builds the stages and brings on the second layout without a call
    // from the test. Stage 0 is the playable one in a fresh kingdom, so the marker lands there.
    pool.FinishAll();
    EXPECT_TRUE(map.object().activeSelf());
    EXPECT_EQ(map.startHover->object().parent(), &map.battleStages[0]->button->object());
}

TEST_F(MapItemsTest, HoverSitsOnThePlayableStageAndTheMapSnapsToTheUnclaimedOne) {
    // The flag i != 2 is false for stage 2 alone, so stages 0 to 4 are won and only stage 2 still
    // has a chest waiting.
    for (int i = 0; i < 5; ++i) Won(i, {i != 2});
    ProgressOf(5).state = StageState::Unlocked;
    MapController& map = Map(0);
    map.OnDataChanged();
    EXPECT_TRUE(map.object().activeSelf());
    EXPECT_EQ(map.startHover->object().parent(), &map.battleStages[5]->button->object());
    // At 2/44 the view starts at about 365 of the 8040 scroll range and reaches 1325. Stage 2 at y
    // 500 and stage 5 at y 1100 are both inside, so the unclaimed chest decides the position.
    EXPECT_FLOAT_EQ(map.scrollRect->verticalNormalizedPosition(), 2.0f / 44)
        << "the stage to play fits in the view beside the unclaimed one";
}

// An unclaimed chest far below must not hide the stage to play: the map opens on that one.
TEST_F(MapItemsTest, AnUnclaimedChestFarBelowLeavesTheMapOnTheStageToPlay) {
    // Only stage 0 has a chest waiting. Snapping to it would show y 0 to 960, while the stage to
    // play, 6, sits at 1300 and would be out of sight.
    for (int i = 0; i < 6; ++i) Won(i, {i != 0});
    ProgressOf(6).state = StageState::Unlocked;
    MapController& map = Map(0);
    map.OnDataChanged();
    EXPECT_EQ(map.startHover->object().parent(), &map.battleStages[6]->button->object());
    EXPECT_FLOAT_EQ(map.scrollRect->verticalNormalizedPosition(), 6.0f / 44);
}

TEST_F(MapItemsTest, WithEveryChestClaimedFortyFourClearedSnapsToTheTop) {
    // Stages 0 to 43 are won with nothing left to claim, so the playable stage 44 decides the
    // position: 44/44 = 1, the very top.
    for (int i = 0; i < 44; ++i) Won(i, {true});
    ProgressOf(44).state = StageState::Unlocked;
    MapController& map = Map(0);
    map.OnDataChanged();
    EXPECT_EQ(map.startHover->object().parent(), &map.battleStages[44]->button->object());
    EXPECT_FLOAT_EQ(map.scrollRect->verticalNormalizedPosition(), 1);
}

TEST_F(MapItemsTest, AWonStagesChestsFollowTheirFlagsAndALockedStageLocksThem) {
    MapController& map = Map(0);
    StageControllerV2& won = *map.battleStages[3];
    // A second chest is attached by hand, since Map gives each stage one. Being second in the
    // reward list, it must read the second flag and the second chest id.
    auto& second = won.object().CreateChild("Chest2").AddComponent<ChestControllerV2>();
    second.stage = &won;
    won.reward.emplace_back(&second);
    Won(3, {true, false});
    Chests(3, {3, 5});
    map.OnDataChanged();
    EXPECT_EQ(won.reward[0]->State(), ChestState::Claimed);
    EXPECT_EQ(won.reward[0]->Index(), 3);
    EXPECT_EQ(second.State(), ChestState::Unlocked);
    EXPECT_EQ(second.Index(), 5);

    // The flags still say {true, false}. A locked stage overrides them, so even the claimed chest
    // goes back to Locked on the next layout.
    ProgressOf(3).state = StageState::Locked;
    map.OnDataChanged();
    EXPECT_EQ(won.reward[0]->State(), ChestState::Locked);
    EXPECT_EQ(second.State(), ChestState::Locked);
}

// The first stage of Normal opens the starter chest (two cards) whatever its list says; at Hard
// its own chest (the wooden one, three cards).
struct FirstChestCase {
    const char* name;
    D difficulty;
    // Total cards expected in the reward bag once the chest has opened.
    int cards;
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const FirstChestCase& c, std::ostream* os) { *os << c.name; }

class FirstStageChest : public MapItemsTest,
                        public ::testing::WithParamInterface<FirstChestCase> {};

TEST_P(FirstStageChest, OpensOnTheInventoryEvenWhenTheMapGoes) {
    // Selecting comes before the stage is laid, because progress and chest ids are looked up for
    // the current difficulty. The new difficulty's stages also wait in the pool until FinishAll.
    m->SelectKingdomAndDifficulty(0, GetParam().difficulty);
    pool.FinishAll();
    StageController& stage = FirstFormStage(1);
    Won(0, {false});
    // Id 0 is the wooden chest. On Hard it opens as listed and gives three cards, while on Normal
    // the starter chest replaces it and gives two.
    Chests(0, {0});
    Lay(stage, 0);
    stage.reward[0]->PressedClaim();
    // Destroyed right after the claim, while the opening may still be running. Had the opening
    // been tied to the stage's object, the cards would never reach the bag.
    engine::Engine::Destroy(stage.object());  // the opening runs on the inventory
    RunFrames(30);
    int cards = 0;
    // Sums the amounts instead of counting slots, so copies of one card sharing a slot are all
    // counted.
    for (const auto& s : InventoryManager::MinionRewardBag()->Slots()) cards += s->Amount;
    EXPECT_EQ(cards, GetParam().cards);
}

// The lambda turns each case's name into part of the test name, so names within a suite must be
// unique and use only characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, FirstStageChest,
                         ::testing::Values(FirstChestCase{"Normal", D::Normal, 2},
                                           FirstChestCase{"Hard", D::Hard, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- the rating prompt, half a second after a claim on the 10th or 45th stage of Normal

struct RatingCase {
    const char* name;
    // Zero-based, so 9 is the tenth stage and 44 the forty-fifth.
    int stage;
    D difficulty;
    int prompts;
};
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingPrompt : public MapItemsTest, public ::testing::WithParamInterface<RatingCase> {};

// The claim flag is set at once, but the prompt waits half a second. Twenty frames are too early
// for it and forty, two thirds of a second, are enough, so the two counts fix the delay between
// those points.
TEST_P(RatingPrompt, FollowsAClaimOnlyOnTheMilestoneStagesOfNormal) {
    const RatingCase& c = GetParam();
    m->SelectKingdomAndDifficulty(0, c.difficulty);
    pool.FinishAll();
    StageController& stage = FirstFormStage(1);
    Won(c.stage, {false});
    Lay(stage, c.stage);
    stage.reward[0]->PressedClaim();
    EXPECT_TRUE(ProgressOf(c.stage).rewardsClaimed[0]);
    RunFrames(20);  // a third of a second
    EXPECT_EQ(ratings, 0);
    RunFrames(20);
    EXPECT_EQ(ratings, c.prompts);
}

// The two cases without a prompt each break one condition: stage 10 is next to a milestone but is
// not one, and stage 9 on Hard has the right index on the wrong difficulty.
INSTANTIATE_TEST_SUITE_P(Cases, RatingPrompt,
                         ::testing::Values(RatingCase{"TenthNormal", 9, D::Normal, 1},
                                           RatingCase{"LastNormal", 44, D::Normal, 1},
                                           RatingCase{"OtherNormal", 10, D::Normal, 0},
                                           RatingCase{"TenthHard", 9, D::Hard, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- the earlier sprite-world items

struct StageVisualCase {
    const char* name;
    StageState state;
};
void PrintTo(const StageVisualCase& c, std::ostream* os) { *os << c.name; }

class FirstFormStageVisuals : public MapItemsTest,
                              public ::testing::WithParamInterface<StageVisualCase> {};

TEST_P(FirstFormStageVisuals, ShowExactlyTheStatesVisualsAndTint) {
    const StageState state = GetParam().state;
    // Built without chests, so only the stage's own visuals are under test.
    StageController& stage = FirstFormStage(0);
    ProgressOf(4).state = state;
    Lay(stage, 4);
    RunFrames(1);
    EXPECT_EQ(Shown(stage.lockedVisuals[0]), state == StageState::Locked);
    EXPECT_EQ(Shown(stage.unlockedVisuals[0]), state == StageState::Unlocked);
    EXPECT_EQ(Shown(stage.completedVisuals[0]), state == StageState::Completed);
    // The play button shows only while the stage is Unlocked, so a completed stage does not offer
    // it here.
    EXPECT_EQ(stage.button->object().activeSelf(), state == StageState::Unlocked);
    EXPECT_EQ(stage.posterizeRenderes[0]->color, Tint(state));
}

INSTANTIATE_TEST_SUITE_P(States, FirstFormStageVisuals,
                         ::testing::Values(StageVisualCase{"Locked", StageState::Locked},
                                           StageVisualCase{"Unlocked", StageState::Unlocked},
                                           StageVisualCase{"Completed", StageState::Completed}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MapItemsTest, FirstFormChestsShowTheirStateAndTheirDefinitionsPictures) {
    StageController& stage = FirstFormStage(2);
    Won(3, {true, false});
    Chests(3, {3, 5});
    Lay(stage, 3);
    // With flags {true, false} and ids {3, 5}, the first chest is claimed and shows its
    // definition's open picture, while the second is waiting and shows the closed one.
    ChestController& claimed = *stage.reward[0];
    ChestController& waiting = *stage.reward[1];
    EXPECT_EQ(claimed.State(), ChestState::Claimed);
    EXPECT_EQ(waiting.State(), ChestState::Unlocked);
    // Asserted and not just expected, since the picture checks below dereference both definitions.
    ASSERT_NE(claimed.Chest(), nullptr);
    ASSERT_NE(waiting.Chest(), nullptr);
    EXPECT_EQ(claimed.claimedChestImage->sprite, claimed.Chest()->openImage);
    EXPECT_EQ(waiting.unlockedChestImage->sprite, waiting.Chest()->closedImage);
    // The locked picture is filled in even though this chest is unlocked, and it uses the closed
    // image too.
    EXPECT_EQ(waiting.lockedChestImage->sprite, waiting.Chest()->closedImage);
    EXPECT_TRUE(Shown(claimed.claimedVisuals[0]));
    EXPECT_FALSE(Shown(claimed.unlockedVisuals[0]));
    EXPECT_TRUE(Shown(waiting.unlockedVisuals[0]));
    EXPECT_TRUE(Shown(waiting.rewardPlatforms));
}

TEST_F(MapItemsTest, PressingAClaimedOrLockedChestDoesNothing) {
    StageController& stage = FirstFormStage(2);
    Won(3, {true, false});
    Lay(stage, 3);
    // The first stage was laid while won and is not laid again, so its chest stays Claimed.
    // Locking the same index before laying a second stage gives a Locked chest beside it.
    ProgressOf(3).state = StageState::Locked;
    StageController& locked = FirstFormStage(1);
    Lay(locked, 3);
    stage.reward[0]->PressedButton();
    locked.reward[0]->PressedButton();
    EXPECT_EQ(stage.reward[0]->State(), ChestState::Claimed);
    EXPECT_EQ(locked.reward[0]->State(), ChestState::Locked);
    EXPECT_FALSE(ProgressOf(3).rewardsClaimed[1]);
}

// Below three claimable chests the chest button claims; from three on it opens its popup.
struct PopupCase {
    const char* name;
    // Number of unclaimed chests, all placed on a single stage.
    int waiting;
    bool opensPopup;
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class FirstFormPopup : public MapItemsTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(FirstFormPopup, TheChestButtonClaimsOrOpensThePopup) {
    const PopupCase& c = GetParam();
    StageController& stage = FirstFormStage(c.waiting);
    Won(5, std::vector<bool>(static_cast<size_t>(c.waiting), false));
    Lay(stage, 5);
    // The choice between claiming and opening depends on the campaign's count of waiting chests.
    // Checking it first makes sure no other stage adds to the number this case is about.
    ASSERT_EQ(CampaignManager::UnlockedChestCount(), c.waiting);
    ChestController& first = *stage.reward[0];
    first.button->onClick.Raise();
    RunFrames(1);
    EXPECT_EQ(first.popup->activeSelf(), c.opensPopup);
    // Opening the popup claims nothing: the chest stays Unlocked and its flag false until a claim
    // button is pressed. Below the threshold the same press claims straight away.
    EXPECT_EQ(first.State(), c.opensPopup ? ChestState::Unlocked : ChestState::Claimed);
    EXPECT_EQ(ProgressOf(5).rewardsClaimed[0], !c.opensPopup);
    // The steps below need an open popup and a second chest's popup, so the case that claims
    // directly ends here.
    if (!c.opensPopup) return;
    EXPECT_FALSE(first.playHover->activeSelf());  // hidden while the popup is open

    // Another chest's popup closes this one.
    ChestController& second = *stage.reward[1];
    second.button->onClick.Raise();
    EXPECT_FALSE(first.popup->activeSelf());
    EXPECT_TRUE(second.popup->activeSelf());

    // Its claim button claims and closes it.
    second.claim->onClick.Raise();
    RunFrames(1);
    EXPECT_FALSE(second.popup->activeSelf());
    EXPECT_EQ(second.State(), ChestState::Claimed);
    EXPECT_TRUE(ProgressOf(5).rewardsClaimed[1]);
    EXPECT_TRUE(second.playHover->activeSelf());
}

// Two and three sit on either side of the threshold, and four shows that the popup still opens
// above it.
INSTANTIATE_TEST_SUITE_P(Cases, FirstFormPopup,
                         ::testing::Values(PopupCase{"TwoWaiting", 2, false},
                                           PopupCase{"ThreeWaiting", 3, true},
                                           PopupCase{"FourWaiting", 4, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MapItemsTest, AnOpenPopupClosesWhenItsChestIsNoLongerWaiting) {
    StageController& stage = FirstFormStage(3);
    Won(5, {false, false, false});
    Lay(stage, 5);
    ChestController& chest = *stage.reward[0];
    // Three chests are waiting, so this press opens the popup and does not claim. The assert below
    // confirms it before the closing is tested.
    chest.PressedButton();
    ASSERT_TRUE(chest.popup->activeSelf());
    // The state is written directly, with no new layout or event, so the frame that follows has to
    // notice the change and both close the popup and hide the button.
    chest.state = ChestState::Locked;
    RunFrames(1);
    EXPECT_FALSE(chest.popup->activeSelf());
    EXPECT_FALSE(chest.button->object().activeSelf());
}

TEST_F(MapItemsTest, TheLastStageOfNormalStandsTheGrimoireInItsChestsPlace) {
    StageController& stage = FirstFormStage(2, true);
    Won(44, {false, false});
    Chests(44, {3, 5});
    Lay(stage, 44);
    ChestController& book = *stage.reward[0];
    // The listed id is 3, but the first chest of Normal's last stage reports 8 when it has a
    // grimoire object, and that object is shown instead of the platforms.
    EXPECT_EQ(book.Index(), kBookChest);
    EXPECT_TRUE(book.IsBook());
    EXPECT_FALSE(Shown(book.rewardPlatforms));
    EXPECT_TRUE(Shown(book.grimoireOfDidozo));
    EXPECT_EQ(stage.reward[1]->Index(), 5);  // no grimoire object: its own chest

    m->SelectKingdomAndDifficulty(0, D::Hard);
    pool.FinishAll();
    // Hard keeps its own progress and chest list, so the win and the ids are set again before the
    // same stage object is laid a second time.
    Won(44, {false, false});
    Chests(44, {3, 5});
    Lay(stage, 44);
    // The substitution must be undone on the reused chest: its listed id 3 comes back and its
    // platforms show again.
    EXPECT_EQ(book.Index(), 3);
    EXPECT_TRUE(Shown(book.rewardPlatforms));
}

TEST_F(MapItemsTest, ClaimAllTakesEveryWaitingChestButTheBook) {
    StageController& last = FirstFormStage(2, true);
    Won(44, {false, false});
    Lay(last, 44);
    StageController& other = FirstFormStage(1);
    Won(7, {false});
    Lay(other, 7);
    // Raised from an ordinary chest beside the book. It must also reach the chest on stage 7,
    // which shares no object with this stage, and must leave the book waiting.
    last.reward[1]->claimAll->onClick.Raise();
    EXPECT_EQ(last.reward[0]->State(), ChestState::Unlocked);
    EXPECT_EQ(last.reward[1]->State(), ChestState::Claimed);
    EXPECT_EQ(other.reward[0]->State(), ChestState::Claimed);
    EXPECT_FALSE(ProgressOf(44).rewardsClaimed[0]);
    EXPECT_TRUE(ProgressOf(44).rewardsClaimed[1]);
    EXPECT_TRUE(ProgressOf(7).rewardsClaimed[0]);
}

// Every chest of every map hears claim-all; a hidden map's chest claims in its own kingdom.
TEST_F(MapItemsTest, ClaimAllOnAHiddenMapClaimsItsOwnKingdomsChest) {
    Won(3, {false});
    MapController& first = Map(0);
    // No layout is called by hand here: the frame lets the map subscribe and lay itself out, and
    // the assert below checks that its chest is waiting.
    RunFrames(1);
    ASSERT_EQ(first.battleStages[3]->reward[0]->State(), ChestState::Unlocked);
    m->CurrentKingdom(1);
    pool.FinishAll();
    ASSERT_FALSE(first.object().activeSelf()) << "kingdom 0's map hides";
    // Both kingdoms wait on the same stage index. A claim sent to the current kingdom alone would
    // set kingdom 1's flag and leave kingdom 0's false.
    Won(3, {false});  // kingdom 1's stage 3 waits as well
    MapController& second = Map(1);
    RunFrames(1);
    ASSERT_EQ(second.battleStages[3]->reward[0]->State(), ChestState::Unlocked);
    // Names the kingdom explicitly, because ProgressOf sees only the current one and could not
    // show what happened to the hidden map's kingdom.
    const auto claimed = [](int kingdom) {
        return static_cast<bool>(CampaignManager::GetKingdom(kingdom)
                                     .Progress(StageDifficulty::Normal)
                                     .progress.at(3)
                                     .rewardsClaimed.at(0));
    };
    EventManager::ON_ALL_CHESTS_COLLECTED();
    RunFrames(1);
    EXPECT_TRUE(claimed(0)) << "the hidden map's chest, in its own kingdom";
    EXPECT_TRUE(claimed(1));
    EXPECT_EQ(first.battleStages[3]->reward[0]->State(), ChestState::Claimed);
    EXPECT_EQ(second.battleStages[3]->reward[0]->State(), ChestState::Claimed);
}

// --- the book chest

class BookTest : public MapItemsTest {
  protected:
    // Built below the chest's grimoire object, and chest is never assigned: the book finds its
    // chest from its place in the tree. The children come before the component because it looks up
    // its platforms and image by name.
    BookController& Book(ChestController& chest) {
        SceneObject& root = chest.grimoireOfDidozo->CreateChild("Book");
        for (const char* state : {"Locked", "Unlocked", "Claimed"})
            root.CreateChild(std::string("RewardPlatform") + state);
        auto& image = root.Find("RewardPlatformUnlocked")
                          ->CreateChild("RewardImageUnlocked")
                          .AddComponent<engine::SpriteRenderer>();
        image.sprite = "book";
        root.CreateChild("Press").AddComponent<engine::ui::Button>();
        auto& book = root.AddComponent<BookController>();
        book.button = root.Find("Press")->GetComponent<engine::ui::Button>();
        // The press is wired by hand, so raising onClick in a test runs the same handler as a
        // direct PressedButton call.
        book.button->onClick.Add(&book, &BookController::PressedButton);
        // Three phases of 0.1 seconds keep the flight near 18 frames at 60 a second, so a test can
        // look at it both halfway and finished.
        book.ScaleTime = book.WaitTime = book.MoveTime = 0.1f;
        book.Target = &Object("Target");
        EXPECT_EQ(book.unlockedImage.get(), &image);
        return book;
    }
};

TEST_F(BookTest, TheBookFliesThenClaimsItsChestOnce) {
    StageController& stage = FirstFormStage(1, true);
    Won(44, {false});
    Lay(stage, 44);
    ChestController& chest = *stage.reward[0];
    BookController& book = Book(chest);
    EXPECT_EQ(book.chest.get(), &chest);
    SceneObject& source = book.unlockedImage->object();
    SceneObject* platform = source.parent();
    // Counted before the press, so the flying copy shows up as exactly one extra child and its
    // removal can be checked afterwards.
    const size_t children = platform->children().size();

    book.button->onClick.Raise();
    book.button->onClick.Raise();  // a second press while it flies is ignored
    // Two frames are about 0.03 seconds, still in the first phase. The copy is flying, the
    // original is hidden and the chest is not claimed yet, because the claim comes at the end of
    // the flight.
    RunFrames(2);
    EXPECT_TRUE(book.animation);
    EXPECT_FALSE(source.activeSelf());
    // One extra child after two presses proves the second started no flight. It is asserted
    // because the next check reads the last child as the copy.
    ASSERT_EQ(platform->children().size(), children + 1);
    EXPECT_EQ(platform->children().back()->GetComponent<engine::SpriteRenderer>()->sortingLayer,
              BookController::kEffectsLayer);
    EXPECT_EQ(chest.State(), ChestState::Unlocked);

    // Thirty frames are half a second, past the 0.3 second flight. By then the copy is gone, the
    // original is active again and the chest is claimed.
    RunFrames(30);
    EXPECT_FALSE(book.animation);
    EXPECT_TRUE(source.activeSelf());
    EXPECT_EQ(platform->children().size(), children);
    EXPECT_EQ(chest.State(), ChestState::Claimed);
    EXPECT_TRUE(ProgressOf(44).rewardsClaimed[0]);
    EXPECT_FALSE(book.button->object().activeSelf());
    EXPECT_TRUE(Shown(book.claimedVisuals[0]));
}

// The handler is called directly, so it is the handler itself that must refuse a locked chest, not
// the button being hidden.
TEST_F(BookTest, ALockedBookDoesNotFly) {
    StageController& stage = FirstFormStage(1, true);
    ProgressOf(44).state = StageState::Locked;
    Lay(stage, 44);
    BookController& book = Book(*stage.reward[0]);
    book.PressedButton();
    RunFrames(1);
    EXPECT_FALSE(book.animation);
    EXPECT_TRUE(Shown(book.lockedVisuals[0]));
}

}  // namespace
}  // namespace dusk::test
