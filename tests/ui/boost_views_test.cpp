// The battle's boost popups as the battle scene builds them: an open popup pauses the battle and
// closing it sends the offer into its cooldown; the watch button pays through an ad (only the
// popup that asked acts) or at once with remove-ads; auto battle with remove-ads takes the boost
// on opening; the messages; and the fresh-recruits wheel: its winner by stop angle, portraits
// drawn from the cards, a spin that adds recruits, and no cards granting nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/AutoBattleControllerBase.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaController.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/RouletteMinionView.h"
#include "battle/views/BoostViews.h"
#include "battle/views/FreshRecruitsView.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/views/PeriodicBoostsView.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "scenes/BattleHud.h"
#include "tests/battle/TestContext.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixedRemoteConfig.h"
#include "tests/support/LocalAds.h"
#include "tests/support/RecordingAnalytics.h"
#include "ui/BoostVFX.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

// The expected numbers in the tests come from here. Closing the Didozo popup leaves 90 in
// cooldownTime, an Amount of 0.5 reads as 50 in the speed message, and a Percentage of 0.2 is one
// share of the wheel, 0.4 on a doubled portrait. A change here has to be carried into those
// assertions.
constexpr const char* kValues = R"({"Booster Values": {
  "didozoAid": {"Cooldown_Start": 30, "Cooldown": 90, "LifeTime": 10, "Amount": 3},
  "minionSpeed": {"Cooldown_Start": 45, "Cooldown": 120, "LifeTime": 10, "Duration": 30,
                  "Amount": 0.5},
  "freshRecruits": {"Cooldown_Start": 40, "Cooldown": 120, "LifeTime": 12, "Percentage": 0.2}
}})";

class FakeAutoBattle : public battle::AutoBattleControllerBase {
  public:
    // Written directly by the tests, so auto battle can be on before a popup opens without any
    // battle logic running.
    bool active = false;
    bool IsActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
};

// A summon card that counts the recruits it is given.
class FakeSpender : public battle::IManaSpenderView {
  public:
    explicit FakeSpender(int cap) : cap_(cap) {}
    float given = 0;
    int calls = 0;
    dusk::GeneratorType GeneratorType() const override { return dusk::GeneratorType::Zombie; }
    int32_t SpawnCap() const override { return cap_; }
    const dusk::Minion* Minion() const override { return nullptr; }
    int32_t Count() const override { return 0; }
    bool TrySpend() override { return false; }
    // Sums every grant, but counts only calls that name a source object. A calls value of 1
    // therefore shows that a grant came with a portrait to burst from, which the given total alone
    // would not.
    void AddRecruits(float percentage, engine::SceneObject* from) override {
        given += percentage;
        calls += from ? 1 : 0;
    }

  private:
    int cap_;
};

class BoostViewsTest : public EngineTest {
  protected:
    // The order matters. The config and the battle context are in place before the HUD is built,
    // because boosters configured earlier keep the older values; the format test has to replace
    // two of them for that reason. Analytics and ads are also started before any popup exists to
    // use them.
    void SetUp() override {
        EngineTest::SetUp();
        FixedRemoteConfig::Use(kValues);
        engine::Scene& scene = LoadEmptyScene();
        combat_v2::CombatContextProvider::SetContext(&context);
        RecordingAnalytics::StartHub();
        analytics = std::make_unique<RecordingAnalytics>();
        StartAds();
        autoBattle = &scene.CreateObject("Auto").AddComponent<FakeAutoBattle>();
        mana = &scene.CreateObject("Mana").AddComponent<battle::ManaController>();
        BattleHud::Register();
        BattleHud::Build(LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0), 90);
        RunFrames(3);
        boosts = engine::Engine::FindObjectOfType<PeriodicBoostsView>();
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers below
        // dereference boosts without checking it.
        ASSERT_NE(boosts, nullptr);
        // The controller keeps raw pointers into the vector, so spenders must not grow or be
        // reassigned after this. The cards go in by position, which lets a test use a card index
        // from the wheel as an index into spenders.
        for (FakeSpender& s : spenders) mana->manaSpenders.push_back(&s);
    }
    // The remove-ads setting and the context provider are static and would carry over into the
    // next test. The provider also points at a member of this fixture, so it is cleared before
    // that member is destroyed.
    void TearDown() override {
        analytics.reset();
        SettingsManager::SetRemoveAds(false);
        combat_v2::CombatContextProvider::SetContext(nullptr);
        EngineTest::TearDown();
    }
    // The Didozo popup sits in the panel's MinionSpawnView slot.
    BoosterDidozoAidView& Didozo() {
        return *boosts->MinionSpawnView->GetComponent<BoosterDidozoAidView>();
    }
    FreshRecruitsView& Wheel() {
        return *boosts->FreshRecruitsView->GetComponent<FreshRecruitsView>();
    }
    // Activates the popup and runs two frames so that its opening logic has finished on return.
    // With remove-ads and auto battle both on, the popup has already taken its boost and closed by
    // then.
    static void Open(engine::SceneObject& popup) {
        popup.SetActive(true);
        RunFrames(2);
    }

    TestContext context;
    std::unique_ptr<RecordingAnalytics> analytics;
    FakeAutoBattle* autoBattle = nullptr;
    battle::ManaController* mana = nullptr;
    PeriodicBoostsView* boosts = nullptr;
    std::vector<FakeSpender> spenders{FakeSpender(10), FakeSpender(20), FakeSpender(30)};
};

// Closing without pressing watch is the decline path: the battle resumes and the cooldown starts,
// but no claim is recorded.
TEST_F(BoostViewsTest, AnOpenPopupPausesTheBattleAndClosingSendsTheOfferIntoItsCooldown) {
    BoosterDidozoAidView& popup = Didozo();
    Open(popup.object());
    EXPECT_TRUE(context.paused);
    EXPECT_EQ(popup.controller.get(), BoosterDidozoAidController::Instance());
    popup.object().SetActive(false);  // declined
    RunFrames(1);
    EXPECT_FALSE(context.paused);
    // The value is the regular Cooldown of 90, not the Cooldown_Start of 30. The tolerance leaves
    // room for the frame just run, about 0.017 s at 60 frames a second.
    EXPECT_NEAR(BoosterDidozoAidController::Instance()->cooldownTime, 90, 0.1);
    EXPECT_TRUE(analytics->Args("ClaimedReward").empty()) << "a decline claims nothing";
}

TEST_F(BoostViewsTest, AWatchedAdPaysOnlyThePopupThatAskedAndAFailedOneLeavesItOpen) {
    int activated = 0;
    // The event is static while the lambda captures a local by reference, so the handler has to be
    // removed before the test returns. The checks in between are EXPECT rather than ASSERT, so a
    // failed one does not skip the removal.
    auto counter =
        EventManager::BOOST_ACTIVATED.AddLambda([&](const EventSender&) { ++activated; });
    RunFrames(10);  // the local ad loads
    BoosterDidozoAidView& didozo = Didozo();
    auto& speed = *boosts->MinionSpeedView->GetComponent<BosterMinionSpeedView>();
    Open(didozo.object());
    // Both popups are open when the ad finishes, so both hear the result. Only the one with
    // waitingResult set may act on it, which is why activated must be 1 and not 2.
    Open(speed.object());
    EXPECT_TRUE(didozo.watchBTN->interactable);
    didozo.PressedWatch();
    EXPECT_TRUE(didozo.waitingResult);
    RunFrames(3);
    EXPECT_FALSE(didozo.object().activeSelf()) << "paid and closed";
    EXPECT_TRUE(speed.object().activeSelf()) << "the other popup heard the ad and stayed";
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(analytics->Args("ClaimedReward"), std::vector<std::string>{"Ads,Didozo"});

    // The ad is available but ends in failure, so the press gets as far as waiting for a result.
    // The popup must then drop waitingResult, or it would stay stuck with no way to ask again.
    AdsManager::SetStandIn(/*ready=*/true, /*fails=*/true);
    speed.PressedWatch();
    RunFrames(3);
    EXPECT_FALSE(speed.waitingResult);
    EXPECT_TRUE(speed.object().activeSelf()) << "the player may try again";
    EventManager::BOOST_ACTIVATED.Remove(counter);
}

TEST_F(BoostViewsTest, RemoveAdsPaysAtOnceAndWithAutoBattleOnOpeningTakesTheBoost) {
    SettingsManager::SetRemoveAds(true);
    BoosterDidozoAidView& popup = Didozo();
    Open(popup.object());
    popup.PressedWatch();
    RunFrames(1);
    EXPECT_FALSE(popup.object().activeSelf());
    EXPECT_EQ(analytics->Args("ClaimedReward"), std::vector<std::string>{"AdsRemoved,Didozo"});

    // The first opening was paid for by a press; this one gets none. The claim count therefore
    // stays at the single entry from before.
    autoBattle->active = true;
    Open(popup.object());
    EXPECT_FALSE(popup.object().activeSelf()) << "taken on opening";
    EXPECT_FALSE(context.paused);
    EXPECT_EQ(analytics->Args("ClaimedReward").size(), 1u) << "no claim for the automatic grant";
}

TEST_F(BoostViewsTest, MessagesShowTheConfiguredAmounts) {
    Open(Didozo().object());
    // Only the digits are searched for, so the wording around them is free to change.
    EXPECT_NE(Didozo().messageTMP->text.find('3'), std::string::npos) << Didozo().messageTMP->text;
    auto& speed = *boosts->MinionSpeedView->GetComponent<BosterMinionSpeedView>();
    Open(speed.object());
    // The 50 is the Amount of 0.5 as a percentage, and the 30 below is the Duration in seconds.
    EXPECT_NE(speed.messageTMP->text.find("50"), std::string::npos) << speed.messageTMP->text;
    EXPECT_NE(speed.messageTMP->text.find("30"), std::string::npos) << speed.messageTMP->text;
    EXPECT_EQ(boost_text::Format("{0} for {1}", "50%", "1m"), "50% for 1m");
    EXPECT_EQ(boost_text::Format("broken {0", "50%"), "broken {0") << "shown as written";
}

// The three popups whose format is authored on their label: {0} the amount, {1} the duration.
TEST_F(BoostViewsTest, FormatPopupsFillTheirLabelsOwnFormatEachTimeTheyOpen) {
    FixedRemoteConfig::Use(R"({"Booster Values": {
      "manaRegen": {"Cooldown_Start": 60, "Cooldown": 150, "LifeTime": 10, "Duration": 60,
                    "Amount": 0.25},
      "combatDropAutoCollect": {"Cooldown_Start": 60, "Cooldown": 150, "LifeTime": 10,
                                "Duration": 90}}})");
    // The battle screen carries these two boosters as well, configured before this test's
    // values: its own take their place.
    engine::Engine::DestroyNow(*BoosterManaRegenController::Instance());
    engine::Engine::DestroyNow(*BoosterAutoCollectController::Instance());
    engine::SceneObject& boosters = engine::Scenes::Active()->CreateObject("MoreBoosters");
    boosters.AddComponent<BoosterManaRegenController>();
    boosters.AddComponent<BoosterAutoCollectController>();
    // Gives the two new boosters time to read this test's values before a popup asks for them.
    RunFrames(3);
    // The object is inactive before the view is added, so the view's opening logic waits until
    // messageTMP has been assigned. The label's initial text serves as the format.
    const auto popup = [](const char* name, const char* format) -> engine::SceneObject& {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject(name);
        o.SetActive(false);
        o.AddComponent<engine::ui::Label>().text = format;
        return o;
    };
    engine::SceneObject& mana = popup("Mana", "+{0}% mana for {1}");
    auto& manaView = mana.AddComponent<BosterManaRegenView>();
    manaView.messageTMP = mana.GetComponent<engine::ui::Label>();
    // This boost has no amount to show, so its {0} is the duration, 90 in the values above.
    engine::SceneObject& collect = popup("Collect", "Loot flies to you for {0}");
    auto& collectView = collect.AddComponent<BoosterAutoCollectView>();
    collectView.messageTMP = collect.GetComponent<engine::ui::Label>();
    Open(mana);
    Open(collect);
    EXPECT_EQ(manaView.messageTMP->text,
              "+" + NumberFilter::Format(25, true) + "% mana for " + NumberFilter::Duration(60, 0));
    EXPECT_EQ(collectView.messageTMP->text,
              "Loot flies to you for " + NumberFilter::Duration(90, 0));
    // The first opening replaced the label's text with the filled message. If the view took its
    // format from the label again, the second opening would find no placeholders left to fill.
    mana.SetActive(false);
    RunFrames(1);
    Open(mana);
    EXPECT_EQ(manaView.message, "+{0}% mana for {1}") << "the format is kept, not the text shown";
}

TEST_F(BoostViewsTest, TheBoostGlowFadesForItsTimeThenHides) {
    engine::SceneObject& glow = engine::Scenes::Active()->CreateObject("Glow");
    glow.SetActive(false);
    engine::SceneObject& sparks = glow.CreateChild("Sparks");
    // Starts hidden, so finding it active later proves that the effect switched it on.
    sparks.SetActive(false);
    auto& vfx = glow.AddComponent<BoostVFX>();
    vfx.ActivationParticle = &sparks.AddComponent<engine::ParticleSystem>();
    vfx.FadeOutDuration = 0.5f;
    glow.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(sparks.activeSelf()) << "the particles start with it";
    vfx.Disable();
    EXPECT_TRUE(vfx.IsDisabling);
    RunFrames(20);  // 1/3 s
    EXPECT_TRUE(glow.activeSelf());
    // That makes 35 frames, about 0.58 s, past the fade of 0.5 s; the 20 frames before were still
    // short of it.
    RunFrames(15);
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_FALSE(vfx.IsDisabling);
}

struct StopCase {
    float angle;
    int portrait;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.angle << " degrees"; }
class WheelStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(WheelStop, SelectsThePortraitWhoseSectorHoldsTheAngle) {
    EXPECT_EQ(FreshRecruitsView::WinnerIndex(GetParam().angle), GetParam().portrait);
}

// Each of the eight portraits owns 45 degrees centred on its multiple of 45, so portrait 1 covers
// roughly 22.5 to 67.5. The cases sit close to the edges: 22.5 still belongs to 0 and 23 to 1,
// while 338 and 359 wrap round to 0.
INSTANTIATE_TEST_SUITE_P(Angles, WheelStop,
                         ::testing::Values(StopCase{0, 0}, StopCase{22.5f, 0}, StopCase{23, 1},
                                           StopCase{67.9f, 1}, StopCase{68, 2}, StopCase{337.9f, 7},
                                           StopCase{338, 0}, StopCase{359, 0}),
                         [](const auto& p) {
                             // Test names may not contain a dot, so the angle is scaled by ten:
                             // 22.5 becomes At225.
                             return "At" + std::to_string(static_cast<int>(p.param.angle * 10));
                         });

TEST_F(BoostViewsTest, ThreeCardsFillEightPortraitsEachTwiceBeforeAnyThirdTime) {
    // The wheel is filled afresh at each opening, so the rule is checked over many fillings rather
    // than one lucky one.
    for (int round = 0; round < 20; ++round) {
        Open(Wheel().object());
        std::map<int, int> shown;
        for (const auto& [portrait, spender] : Wheel().indexLookup) ++shown[spender];
        ASSERT_EQ(Wheel().indexLookup.size(), 8u);
        // Three cards shown twice take six of the eight portraits. The other two may go to
        // different cards, so this is a floor and not an exact count.
        for (int s = 0; s < 3; ++s) EXPECT_GE(shown[s], 2) << "card " << s;
        EXPECT_EQ(
            std::ranges::count_if(Wheel().portraits, [](const auto& p) { return p->doubled; }), 2);
        // Together with the count of two above, this pins the doubled portraits to exactly 1 and
        // 5.
        EXPECT_TRUE(Wheel().portraits[1]->doubled && Wheel().portraits[5]->doubled);
        Wheel().object().SetActive(false);
        RunFrames(1);
    }
}

TEST_F(BoostViewsTest, ASpinLocksTheButtonsAndGivesTheWinnersCardItsRecruits) {
    SettingsManager::SetRemoveAds(true);
    FreshRecruitsView& wheel = Wheel();
    Open(wheel.object());
    wheel.PressedWatch();
    RunFrames(1);
    EXPECT_TRUE(wheel.rotating);
    EXPECT_FALSE(wheel.no->interactable);
    EXPECT_FALSE(wheel.ButtonInteractable());
    // At 60 frames a second the spin takes about 150 frames, so 400 leave some four seconds for
    // the grow, the burst and the closing.
    RunFrames(400);  // 20 degrees a frame, 8 lost a second: about 2.5 s, then the grow
    EXPECT_FALSE(wheel.object().activeSelf()) << "closes after the burst";
    EXPECT_FALSE(context.paused);
    const int winner = wheel._index;
    EXPECT_EQ(winner, FreshRecruitsView::WinnerIndex(wheel.angle));
    // indexLookup maps the winning portrait to a card's position, which matches spenders because
    // SetUp added the cards in that order.
    FakeSpender& got = spenders[static_cast<size_t>(wheel.indexLookup.at(winner))];
    // One share is the configured 0.2, and a doubled portrait pays 0.4.
    EXPECT_FLOAT_EQ(got.given, FreshRecruitsView::IsDouble(winner) ? 0.4f : 0.2f);
    EXPECT_EQ(got.calls, 1) << "the recruits burst from the winning portrait";
    float total = 0;
    for (const FakeSpender& s : spenders) total += s.given;
    EXPECT_FLOAT_EQ(total, got.given) << "only one card gains";
}

TEST_F(BoostViewsTest, AWheelWithoutCardsGrantsNothingAndCloses) {
    // Removes the cards after the HUD is built but before the wheel opens, so it has nothing to
    // fill its portraits with. Two frames are far too few for a spin, so the wheel has to close
    // without starting one.
    mana->manaSpenders.clear();
    SettingsManager::SetRemoveAds(true);
    Open(Wheel().object());
    Wheel().PressedWatch();
    RunFrames(2);
    EXPECT_FALSE(Wheel().object().activeSelf());
    EXPECT_FALSE(context.paused);
    EXPECT_FALSE(Wheel().rotating);
}

}  // namespace
}  // namespace dusk::test
