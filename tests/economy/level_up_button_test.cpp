// The armory's level-up button on its own: a tap, a hold that repeats faster and faster, real
// time for the waits and game time for the hold, and the interactable gate.
#include "inventory/LevelUpButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "inventory/ArmoryView.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// Drives a LevelUpButton with direct pointer calls and fixed frames, and judges it by the level-up
// counters of an ArmoryView. Down starts a hold, Hold steps the frames and notes when the minion
// counter grew, and Up ends the hold. A frame of 5 ms fits twice into the shortest repeat interval
// of 0.01 s, so single repeats can still be told apart.
constexpr double kDt = 0.005;
// A wait ends in the frame after its cooldown runs out, and float sums drift a frame more.
constexpr double kSlack = 3 * kDt;

class LevelUpButtonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject& root = LoadEmptyScene().CreateObject("Armory");
        armory = &root.AddComponent<ArmoryView>();
        engine::SceneObject& o = root.CreateChild("LevelUp");
        button = &o.AddComponent<engine::ui::Button>();
        levelUp = &o.AddComponent<LevelUpButton>();
        levelUp->Type = LevelUpType::Minion;
        RunFrames(1);
    }
    void TearDown() override {
        // The scale is shared engine state that one test sets to 0. Restoring it here works even
        // when an assertion ends that test early.
        engine::Time::SetScale(1);
        EngineTest::TearDown();
    }
    void Down() { levelUp->OnPointerDown(event); }
    void Up() { levelUp->OnPointerUp(event); }
    // Runs `seconds` in frames of kDt and returns the time of each level-up since the start.
    std::vector<double> Hold(double seconds) {
        std::vector<double> at;
        // Adding 0.5 rounds to the nearest frame; a quotient a hair below 60 would otherwise be
        // cut to 59.
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 1; i <= frames; ++i) {
            const int before = armory->minionLevelUps;
            RunFrames(1, kDt);
            // Times come from the frame count and not from the engine's clock, so they advance at
            // time scale 0 as well. Two level-ups within one frame would give one entry.
            if (armory->minionLevelUps > before) at.push_back(i * kDt);
        }
        return at;
    }

    ArmoryView* armory = nullptr;
    engine::ui::Button* button = nullptr;
    LevelUpButton* levelUp = nullptr;
    engine::ui::PointerEventData event;
};

TEST_F(LevelUpButtonTest, ShortTapLevelsUpOnceOnRelease) {
    Down();
    // 0.1 s is shorter than the initial wait of 0.25 s, so the single level-up has to come from
    // the release.
    EXPECT_TRUE(Hold(0.1).empty());
    Up();
    EXPECT_EQ(armory->minionLevelUps, 1);
    EXPECT_EQ(armory->necromancerLevelUps, 0);
    EXPECT_FALSE(levelUp->holdingButton);
}

TEST_F(LevelUpButtonTest, NecromancerTypeLevelsUpTheNecromancer) {
    // Type changes after SetUp has already run a frame, so the button must go by its value at the
    // tap.
    levelUp->Type = LevelUpType::Necromancer;
    Down();
    Up();
    EXPECT_EQ(armory->necromancerLevelUps, 1);
    EXPECT_EQ(armory->minionLevelUps, 0);
}

TEST_F(LevelUpButtonTest, ThreeSecondHoldRepeatsFasterAndReleaseAddsNothing) {
    Down();
    std::vector<double> at = Hold(3);
    ASSERT_GE(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.25, kSlack) << "first repeat after the initial wait";
    EXPECT_NEAR(at[1] - at[0], 0.1, kSlack) << "then the longest interval";
    // Compares each interval with the one before it; 1e-9 absorbs the rounding in the multiplied
    // times.
    for (size_t i = 2; i < at.size(); ++i)
        EXPECT_LE(at[i] - at[i - 1], at[i - 1] - at[i - 2] + 1e-9) << "never slower, at " << i;
    const double last = at.back() - at[at.size() - 2];
    EXPECT_NEAR(last, 0.01, kSlack) << "the shortest interval once held 1.5 s";
    const int held = armory->minionLevelUps;
    // Once a hold has repeated, its release must not count as a tap on top.
    Up();
    EXPECT_EQ(armory->minionLevelUps, held);
}

TEST_F(LevelUpButtonTest, AtTimeScaleZeroTheIntervalStaysAtItsLongest) {
    engine::Time::SetScale(0);
    Down();
    std::vector<double> at = Hold(1.5);
    // With repeats at 0.25, 0.35 and so on up to 1.45 s, about 13 are due; five are enough to
    // compare intervals.
    ASSERT_GE(at.size(), 5u) << "the waits run on real time";
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.1, kSlack);
    EXPECT_EQ(levelUp->seconds, 0.f) << "held time is game time";
}

TEST_F(LevelUpButtonTest, NonInteractableButtonIgnoresPressAndHoldRepeatsNothing) {
    button->interactable = false;
    Down();
    Hold(0.5);
    Up();
    EXPECT_EQ(armory->minionLevelUps, 0);

    button->interactable = true;
    Down();
    // 0.3 s lies between the first repeat at 0.25 s and the second at about 0.35 s, hence exactly
    // one level-up.
    Hold(0.3);
    const int before = armory->minionLevelUps;
    ASSERT_EQ(before, 1);
    button->interactable = false;  // the currency ran out mid-hold
    Hold(0.5);
    EXPECT_EQ(armory->minionLevelUps, before);
    EXPECT_TRUE(levelUp->holdingButton) << "the hold goes on until release";
    button->interactable = true;
    // No new press is made: the same hold resumes, and 0.2 s is longer than even the longest
    // interval of 0.1 s.
    Hold(0.2);
    EXPECT_GT(armory->minionLevelUps, before);
}

TEST_F(LevelUpButtonTest, DisablingResetsAHold) {
    Down();
    // 0.4 s is past the first repeat, so the hold's state has moved on and the checks below see a
    // real reset.
    Hold(0.4);
    levelUp->object().SetActive(false);
    EXPECT_FALSE(levelUp->holdingButton);
    EXPECT_FALSE(levelUp->pressedOnce);
    EXPECT_FLOAT_EQ(levelUp->cooldown, LevelUpButton::INIT_HOLD_COOLDOWN);
    EXPECT_EQ(levelUp->seconds, 0.f);
}

}  // namespace
}  // namespace dusk::test
