// The kingdom's rules derived from its progress: unlocks, the current difficulty, its state,
// stage completion, claimable chests and badges, and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "tests/campaign/CampaignFixture.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

// One row of the threshold table: how many stages to clear on each difficulty and what the kingdom
// must then report. The state pairs the current difficulty with the stages cleared on that
// difficulty alone, so 45 Normal and 3 Hard give {Hard, 3}, not {Hard, 48}.
struct ThresholdCase {
    const char* name;
    int normal, hard, nightmare;  // stages cleared on each
    D current;
    bool hardOpen;
    KingdomState state;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failing row would be printed as raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class KingdomThresholds : public KingdomTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

// The current difficulty is the total of cleared stages divided by the stages per difficulty,
// rounded down. With 45 stages, 44 / 45 = 0 is Normal, 45 / 45 = 1 is Hard and 100 / 45 = 2 is
// Nightmare.
TEST_P(KingdomThresholds, FollowTheTotalOverEveryDifficulty) {
    const ThresholdCase& c = GetParam();
    Build(45);
    Clear(D::Normal, c.normal);
    Clear(D::Hard, c.hard);
    Clear(D::Nightmare, c.nightmare);
    EXPECT_EQ(kingdom.CurrentDifficulty(), c.current);
    EXPECT_EQ(kingdom.DifficultyUnlocked(D::Hard), c.hardOpen);
    // Normal has to be open in each row, the one with nothing cleared included.
    EXPECT_TRUE(kingdom.DifficultyUnlocked(D::Normal));
    EXPECT_EQ(kingdom.State(), c.state);
}

// 44 and 45 sit on either side of the step to Hard. The last argument turns the row's name into
// the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cleared, KingdomThresholds,
    ::testing::Values(ThresholdCase{"Fresh", 0, 0, 0, D::Normal, false, {D::Normal, 0}},
                      ThresholdCase{"Cleared44", 44, 0, 0, D::Normal, false, {D::Normal, 44}},
                      ThresholdCase{"Cleared45", 45, 0, 0, D::Hard, true, {D::Hard, 0}},
                      ThresholdCase{"AllNormalAnd3Hard", 45, 3, 0, D::Hard, true, {D::Hard, 3}},
                      ThresholdCase{
                          "Cleared100", 45, 45, 10, D::Nightmare, true, {D::Nightmare, 10}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KingdomTest, TwoHundredThirtyClearedStaysOnImpossible) {
    Build(45);
    // 45 stages on each of five difficulties give 225; the total past it is capped the same.
    for (int d = 0; d < Kingdom::kDifficulties; ++d) Clear(static_cast<D>(d), 45);
    // 225 / 45 = 5 is one past the last difficulty, which has index 4, so this total already needs
    // the cap.
    EXPECT_EQ(kingdom.ClearedStages(), 225);
    EXPECT_EQ(kingdom.CurrentDifficulty(), D::Impossible);
    // The count is 45 and not the remainder of 225 / 45, which would be 0: a finished last
    // difficulty reports all its stages.
    EXPECT_EQ(kingdom.State(), (KingdomState{D::Impossible, 45}));
}

TEST_F(KingdomTest, ThirtyStagesMakeTwoHundredThirtyImpossible) {
    // The quotient is capped: 230 cleared of 30-stage kingdoms would be difficulty 7.
    Build(46);
    for (int d = 0; d < Kingdom::kDifficulties; ++d) Clear(static_cast<D>(d), 46);
    // Five difficulties of 46 stages make 230, and 230 / 46 = 5 is again one past the last index.
    EXPECT_EQ(kingdom.ClearedStages(), 230);
    EXPECT_EQ(kingdom.CurrentDifficulty(), D::Impossible);
}

// Build is not called, so there is no stage count to divide by. The answer in that case is the
// last difficulty, not Normal.
TEST_F(KingdomTest, AKingdomWithoutStageDefinitionsReportsImpossible) {
    EXPECT_EQ(kingdom.CurrentDifficulty(), D::Impossible);
}

struct CompletionCase {
    const char* name;
    int stage;
    StageState next;  // state of the stage after it; Locked when there is none
};
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class KingdomCompletion : public KingdomTest,
                          public ::testing::WithParamInterface<CompletionCase> {};

// Clearing c.stage stages fills indexes 0 to c.stage - 1, which makes c.stage the first one not
// yet won. For the row with 3, stages 0 to 2 are cleared, stage 3 is completed here and stage 4
// must open.
TEST_P(KingdomCompletion, CompletesUnlocksTheNextAndRaisesBothEvents) {
    const CompletionCase& c = GetParam();
    Build(45);
    Clear(D::Normal, c.stage);
    // Reading the total before the completion matters: a total remembered from this call and not
    // refreshed would fail the check for before + 1 below.
    const int before = kingdom.ClearedStages();
    int changed = 0;
    std::vector<int> completed;
    kingdom.KingdomChanged.AddLambda([&] { ++changed; });
    EventManager::STAGE_COMPLETED.AddLambda(
        [&](const EventSender&, int s) { completed.push_back(s); });
    kingdom.CompleteStage(D::Normal, c.stage);
    EXPECT_EQ(StateOf(D::Normal, c.stage), StageState::Completed);
    // Stage 44 is the last of 45, so there is no stage after it to look up.
    if (c.stage + 1 < 45) {
        EXPECT_EQ(StateOf(D::Normal, c.stage + 1), c.next);
    }
    EXPECT_EQ(changed, 1);
    // Comparing the whole list checks two things at once: the event came exactly once, and it
    // carried the zero-based index of the stage.
    EXPECT_EQ(completed, (std::vector<int>{c.stage}));
    EXPECT_EQ(kingdom.ClearedStages(), before + 1) << "the cached total is recounted";
    // UpdateNotifications is not called in this test, so completing a stage has to be enough to
    // make the badge show.
    EXPECT_TRUE(kingdom.ShouldNotify(D::Normal, false, false)) << "its chest waits";
}

INSTANTIATE_TEST_SUITE_P(Stages, KingdomCompletion,
                         ::testing::Values(CompletionCase{"Middle", 3, StageState::Unlocked},
                                           CompletionCase{"Last", 44, StageState::Locked}),
                         [](const auto& param) { return std::string(param.param.name); });

// Three stages have indexes 0 to 2, so 7 names none of them. The call must neither count a win nor
// touch the stage that was open.
TEST_F(KingdomTest, ACompletionOutsideTheListIsLoggedAndChangesNothing) {
    Build(3);
    kingdom.CompleteStage(D::Normal, 7);
    EXPECT_EQ(kingdom.ClearedStages(), 0);
    EXPECT_EQ(StateOf(D::Normal, 0), StageState::Unlocked);
}

// The second argument of Build is the number of chests per stage. Stage 0 brings 2 chests once it
// is won, and claiming one of them leaves 1.
TEST_F(KingdomTest, OnlyCompletedStagesCountTheirUnclaimedChests) {
    Build(3, 2);
    EXPECT_EQ(kingdom.UnlockedChestCount(D::Normal), 0) << "flags of stages not won";
    kingdom.CompleteStage(D::Normal, 0);
    EXPECT_EQ(kingdom.UnlockedChestCount(D::Normal), 2);
    // The flag is written straight into the progress with no refresh afterwards, so the count has
    // to be worked out from the flags on each call.
    kingdom.Progress(D::Normal).progress[0].rewardsClaimed[1] = true;
    EXPECT_EQ(kingdom.UnlockedChestCount(D::Normal), 1);
}

// One row: the Normal progress to set up, then the three arguments of ShouldNotify in their order,
// then its answer. A placeholder is not flagged, and an active view reports on the other
// difficulties instead of its own.
struct BadgeCase {
    const char* name;
    int normalCleared;
    bool claimAll;
    D asked;
    bool placeholder, active;
    bool expected;
};
void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.name; }

class KingdomBadges : public KingdomTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(KingdomBadges, ShouldNotify) {
    const BadgeCase& c = GetParam();
    // With two stages per difficulty, two Normal wins are enough to open Hard, since 2 / 2 = 1.
    Build(2);
    // As after a load: the first stage of every difficulty is playable once it opens.
    for (KingdomDifficulty& d : kingdom.difficulties) d.LoadProgress({});
    Clear(D::Normal, c.normalCleared);
    // Each Normal stage ends up with a single flag that is set, so no chest is left to claim,
    // whether the stage was won or not.
    if (c.claimAll)
        for (auto& p : kingdom.Progress(D::Normal).progress) p.rewardsClaimed.assign(1, true);
    // The refresh comes after the wins and claims, so the stored flags describe the finished
    // setup.
    kingdom.UpdateNotifications();
    EXPECT_EQ(kingdom.ShouldNotify(c.asked, c.placeholder, c.active), c.expected);
}

// StartedWithAChest and ActiveIgnoresItsOwn have the same progress and differ only in the active
// argument: the waiting Normal chest flags Normal from outside, but not while Normal is the one
// being viewed.
INSTANTIATE_TEST_SUITE_P(
    Flags, KingdomBadges,
    ::testing::Values(
        // A fresh Normal is open and not started: flagged even without chests.
        BadgeCase{"OpenNotStarted", 0, false, D::Normal, false, false, true},
        BadgeCase{"StartedWithAChest", 1, false, D::Normal, false, false, true},
        BadgeCase{"StartedAllClaimed", 1, true, D::Normal, false, false, false},
        BadgeCase{"LockedHard", 1, false, D::Hard, false, false, false},
        BadgeCase{"PlaceholderNever", 1, false, D::Normal, true, false, false},
        // Both Normal stages won: Hard opens unstarted and flags the current Normal's view.
        BadgeCase{"ActiveSeesOthers", 2, true, D::Normal, false, true, true},
        BadgeCase{"ActiveIgnoresItsOwn", 1, false, D::Normal, false, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

// This overload reads flags that only a refresh fills in, so the same kingdom answers false before
// it and true after it. The open, unstarted Normal is what sets the flag.
TEST_F(KingdomTest, NoArgumentBadgeIsAnyFlag) {
    Build(2);
    EXPECT_FALSE(kingdom.ShouldNotify()) << "nothing stored before the first refresh";
    kingdom.UpdateNotifications();
    EXPECT_TRUE(kingdom.ShouldNotify());
}

// Four wins are undone, and the first Hard stage goes from completed to locked, not to unlocked.
// The claimed flag is cleared in place, so its list still has an entry to read.
TEST_F(KingdomTest, ResetLocksEverythingButTheFirstNormalStage) {
    Build(3);
    Clear(D::Normal, 3);
    Clear(D::Hard, 1);
    kingdom.Progress(D::Normal).progress[0].rewardsClaimed[0] = true;
    kingdom.ResetProgress();
    EXPECT_EQ(kingdom.ClearedStages(), 0);
    EXPECT_EQ(StateOf(D::Normal, 0), StageState::Unlocked);
    EXPECT_EQ(StateOf(D::Hard, 0), StageState::Locked);
    EXPECT_FALSE(kingdom.Progress(D::Normal).progress[0].rewardsClaimed[0]);
}

// One saved stage with one flag meets two definitions with three chests each. The missing stage is
// added as locked, the first is opened, and its flags are replaced by three unset ones: the saved
// true is lost here, while the load cases below keep theirs.
TEST_F(KingdomTest, ValidateFitsTheProgressToTheDefinitions) {
    Build(2, 3);
    KingdomDifficultyProgress p;
    p.progress = {{StageState::Locked, {true}}};
    p.Validate(kingdom.definition);
    ASSERT_EQ(p.progress.size(), 2u);
    EXPECT_EQ(p.progress[0].state, StageState::Unlocked);
    EXPECT_EQ(p.progress[0].rewardsClaimed, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p.progress[1].state, StageState::Locked);
}

struct LoadCase {
    const char* name;
    std::vector<StageProgress> saved;
    std::vector<StageState> states;
    std::vector<bool> firstFlags;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class KingdomLoad : public KingdomTest, public ::testing::WithParamInterface<LoadCase> {};

// Only the states of all three stages and the flags of the first are compared. The saved list goes
// in through index 1 and is read back as Hard, which is the same difficulty.
TEST_P(KingdomLoad, FitsTheSavedListToTheStages) {
    const LoadCase& c = GetParam();
    Build(3, 2);
    KingdomDifficultyProgress saved;
    saved.progress = c.saved;
    kingdom.difficulties[1].LoadProgress(saved);
    std::vector<StageState> states;
    for (const auto& p : kingdom.Progress(D::Hard).progress) states.push_back(p.state);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(kingdom.Progress(D::Hard).progress[0].rewardsClaimed, c.firstFlags)
        << "one flag per chest";
}

// In Shorter the first stage is completed, yet the second stays locked: loading fills the gaps but
// does not unlock what follows a win. LongerDropsTheRest cuts five saved stages to three and pads
// the single flag to {true, false}.
INSTANTIATE_TEST_SUITE_P(
    Saves, KingdomLoad,
    ::testing::Values(LoadCase{"Shorter",
                               {{StageState::Completed, {true, false}}},
                               {StageState::Completed, StageState::Locked, StageState::Locked},
                               {true, false}},
                      LoadCase{"FirstSavedLocked",
                               {{StageState::Locked, {false, false}}},
                               {StageState::Unlocked, StageState::Locked, StageState::Locked},
                               {false, false}},
                      LoadCase{"ExtraFlagsDropped",
                               {{StageState::Completed, {true, true, true, true}}},
                               {StageState::Completed, StageState::Locked, StageState::Locked},
                               {true, true}},
                      LoadCase{"MissingFlagsFalse",
                               {{StageState::Completed, {}}},
                               {StageState::Completed, StageState::Locked, StageState::Locked},
                               {false, false}},
                      LoadCase{
                          "LongerDropsTheRest",
                          std::vector<StageProgress>(5, {StageState::Completed, {true}}),
                          {StageState::Completed, StageState::Completed, StageState::Completed},
                          {true, false}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
