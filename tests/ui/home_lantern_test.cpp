// The whole game: with the remove-ads purchase owned, a tap on the lantern's charge button (in
// the reliquary window) doubles the next hour's Nether and Souls, and the boost survives a
// restart because it runs on network time; the lantern's glow and smoke, drawn by their
// materials' shader, show the charges of time left.
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "economy/IncomeBoostController.h"
#include "economy/IncomeSystem.h"
#include "economy/views/IncomeBoostButton.h"
#include "engine/Engine.h"
#include "engine/fx/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kEntry = "HomeCanvas/Pages/Content/CampaignPage/ReliquaryButton";
constexpr const char* kCharge = "HomeCanvas/HomePopups/ReliquaryPopup/Window/IncomeBoost/Charge";

class HomeLanternTest : public GameRunTest {
  protected:
    // Returns the script line without running it, so a test hands it to Play. The centre is worked
    // out at the call, and the casts drop the fraction of a pixel.
    static std::string TapAt(engine::SceneObject& o) {
        const engine::Vec2 c = engine::Screen::ToPixel(engine::ui::RectOf(o).ScreenCenter());
        return "tap " + std::to_string(static_cast<int>(c.x)) + " " +
               std::to_string(static_cast<int>(c.y));
    }
    // The stash as accrued now, fractions included.
    static double Stash(CurrencyType type) {
        IncomeSystem& income = *IncomeSystem::Instance();
        // The accrual is brought up to the present first; otherwise the amounts read would date
        // from the last update. A currency with no entry in the stash counts as 0.
        income.UpdateStash();
        for (const CurrencyDouble& c : income.RuntimeData().stash)
            if (c.type == type) return c.amount;
        return 0;
    }
};

TEST_F(HomeLanternTest, AChargeDoublesTheNextHourAlsoAfterARestart) {
    Start(true);
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    SettingsManager::SetRemoveAds(true);
    RunFor(1);
    IncomeSystem& income = *IncomeSystem::Instance();
    // The plain daily rate, kept as a number so that it outlives the restart. The later call
    // differs only in its last flag, and with that flag the boost doubles the result.
    const double nether = income.CurrencyIncomePerDay(CurrencyType::Nether, false, false, false);
    const double souls = income.CurrencyIncomePerDay(CurrencyType::Souls, false, false, false);
    // With a rate of zero, twice the rate would equal the rate and the doubling checks would prove
    // nothing.
    ASSERT_GT(nether, 0);
    ASSERT_GT(souls, 0);
    ASSERT_FALSE(IncomeBoostController::Active());
    // Looks the label up again at each call and returns a copy of its text, so every check sees
    // the current countdown.
    const auto timer = [] {
        return engine::InputScript::FindPath(std::string(kEntry) + "/Timer")
            ->GetComponent<engine::ui::Label>()
            ->text;
    };
    EXPECT_EQ(timer(), "") << "no boost, no countdown on the lantern";

    Play(std::string("tap-object ") + kEntry);
    engine::SceneObject* charge = engine::InputScript::FindPath(kCharge);
    ASSERT_NE(charge, nullptr) << "no charge button in the reliquary window";
    Play(TapAt(*charge));
    ASSERT_TRUE(IncomeBoostController::Active());
    RunFrames(1);
    EXPECT_EQ(timer(), IncomeBoostController::TimeLeftString());
    // The tolerance covers the frames that Play runs after the tap, half a second of settling
    // among them.
    EXPECT_NEAR(IncomeBoostController::SecondsLeft(), 3600, 5);
    EXPECT_EQ(IncomeBoostController::CurrentCharge(), 1);
    EXPECT_DOUBLE_EQ(income.CurrencyIncomePerDay(CurrencyType::Nether, false, false, true),
                     2 * nether);

    // The save pump writes it; then a new process on the same data folder.
    RunFor(3);
    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_TRUE(IncomeBoostController::Active());
    // Read right before the clock moves, so what piled up earlier, start-up included, drops out of
    // the difference.
    const double netherBefore = Stash(CurrencyType::Nether);
    const double soulsBefore = Stash(CurrencyType::Souls);
    // Half an hour stays within the boosted hour. A full hour would run past its end and mix both
    // rates.
    AdvanceClock(0.5);
    // Half an hour at twice the rate (the clock also moves a little with the frames).
    EXPECT_NEAR(Stash(CurrencyType::Nether) - netherBefore, 2 * nether / 48, 0.01 * nether);
    // A day holds 48 half hours, so the boosted gain is 2/48, about 0.042 of the daily rate.
    // Without the boost it would be about 0.021, which misses by more than the 0.01 allowed.
    EXPECT_NEAR(Stash(CurrencyType::Souls) - soulsBefore, 2 * souls / 48, 0.01 * souls);
}

TEST_F(HomeLanternTest, TheGlowFillsAndTheSmokeFadesInWithTheChargesOfTimeLeft) {
    Start(true);
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    SettingsManager::SetRemoveAds(true);
    RunFor(1);
    Play(std::string("tap-object ") + kEntry);
    engine::SceneObject* charge = engine::InputScript::FindPath(kCharge);
    ASSERT_NE(charge, nullptr);
    Play(TapAt(*charge));
    Play(TapAt(*charge));
    engine::InputScript::FindPath("HomeCanvas/HomePopups/ReliquaryPopup/Window")->SetActive(false);
    RunFor(0.2);
    // Two charges out of the maximum: with a maximum of 8, for example, both material values would
    // have to be 0.25.
    const float fill = 2.0f / static_cast<float>(IncomeBoostController::MaxCharges());
    // Above 2 the fraction stays below 1, which the check for a dark top edge relies on.
    ASSERT_GT(IncomeBoostController::MaxCharges(), 2);
    const std::string entry = kEntry;
    const auto* glow =
        engine::InputScript::FindPath(entry + "/Glow")->GetComponent<engine::ui::Image>();
    const auto* smoke =
        engine::InputScript::FindPath(entry + "/Smoke")->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(glow->material->GetFloat(IncomeBoostButton::FillAmount), fill);
    EXPECT_FLOAT_EQ(smoke->material->GetFloat(IncomeBoostButton::FadeIn), fill);
    // Row 0 is the top of the raster and height - 1 the bottom; both samples are taken in the
    // middle column.
    const engine::Raster g = engine::Sprites::RasterFor(glow->shadedImage(), 0);
    ASSERT_FALSE(g.empty()) << "the glow is drawn by its shader";
    EXPECT_GT(g.AlphaAt(g.width / 2, g.height - 1), 0.9f) << "lit from the bottom";
    EXPECT_EQ(g.AlphaAt(g.width / 2, 0), 0) << "not up to the top";
    EXPECT_NE(smoke->shadedImage(), 0u);
    SaveShot("lantern_charged.png");
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

class LanternWindowTest : public GameRunTest {};

TEST_F(LanternWindowTest, TheHeartsCounterShowsTheHeartsHeldWhileTheWindowIsOpen) {
    Start(true);
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    IdleManager::AddReliquaryCurrency(7, 0);
    RunFor(1);
    constexpr const char* kHearts =
        "HomeCanvas/HomePopups/ReliquaryPopup/Window/IncomeBoost/Hearts";
    Play(std::string("tap-object ") + kEntry);
    engine::SceneObject* hearts = engine::InputScript::FindPath(kHearts);
    ASSERT_NE(hearts, nullptr);
    EXPECT_TRUE(hearts->activeInTree());
    const auto* value = hearts->Find("Value")->GetComponent<engine::ui::Label>();
    // Compared with the formatted live balance and not with 7, since the player may already hold
    // hearts from the first start.
    EXPECT_EQ(value->text, NumberFilter::Format(IdleManager::ReliquaryCurrency(), false));
    EXPECT_GE(IdleManager::ReliquaryCurrency(), 7);
    IdleManager::AddReliquaryCurrency(3, 0);
    // Six frames at 60 per second, so a label that refreshes slowly fails here.
    RunFor(0.1);
    EXPECT_EQ(value->text, NumberFilter::Format(IdleManager::ReliquaryCurrency(), false))
        << "a landing burst shows at once";
    SaveShot("lantern_window.png");
    engine::InputScript::FindPath("HomeCanvas/HomePopups/ReliquaryPopup/Window")->SetActive(false);
    RunFor(0.2);
    // The counter lies beneath the window, so activeInTree would be false as soon as the window is
    // off. activeSelf demands that the counter's own flag was cleared too.
    EXPECT_FALSE(hearts->activeSelf()) << "hidden with the window";
}

}  // namespace
}  // namespace dusk::test
