// The currency burst: how a collected amount splits into sprites, that each piece is granted
// as its sprite lands, and that a burst cut short still grants every piece exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "engine/Transform.h"
#include "tests/ui/burst_fixture.h"
#include "ui/CanvasController.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using engine::Vec3;

struct SplitCase {
    const char* name;
    CurrencyType currency;
    double steps;
    double total;
    bool stacked;
    std::vector<double> pieces;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class BurstSplits : public BurstTest, public ::testing::WithParamInterface<SplitCase> {};

// Each sprite's piece, and the balance after every frame equal to the pieces of the sprites
// that have landed so far: the counter rises as they arrive, not before.
TEST_P(BurstSplits, PiecesAreGrantedAsTheirSpritesLand) {
    const SplitCase& c = GetParam();
    if (c.stacked) burst->CurrencyStacked = {c.currency};
    const double before = Balance(c.currency);
    Burst(c.currency, c.total, c.steps);

    const std::vector<double> pieces = Pieces();
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_DOUBLE_EQ(pieces[i], c.pieces[i]) << i;
    EXPECT_DOUBLE_EQ(Balance(c.currency), before);

    double expectedTotal = 0;
    for (double p : c.pieces) expectedTotal += p;
    bool sawPartial = false;
    for (int frame = 0; frame < 200 && !Flying().empty(); ++frame) {
        RunFrames(1, kDt);
        // Sprites land in the order they were made: the landed ones are the first pieces.
        const size_t landed = c.pieces.size() - Flying().size();
        double due = 0;
        for (size_t i = 0; i < landed; ++i) due += c.pieces[i];
        ASSERT_NEAR(Balance(c.currency) - before, due, 1e-9) << "frame " << frame;
        if (due > 0 && due < expectedTotal) sawPartial = true;
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_NEAR(Balance(c.currency) - before, expectedTotal, 1e-9);
    if (c.pieces.size() > 1 && !c.stacked) {
        EXPECT_TRUE(sawPartial);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Burst, BurstSplits,
    ::testing::Values(
        SplitCase{"WholeUnitsWithRemainder",
                  CurrencyType::Hearts,
                  10,
                  21,
                  false,
                  {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        SplitCase{"StackedRidesOnTheFirst", CurrencyType::Blood, 5, 7, true, {7, 0, 0, 0, 0}},
        SplitCase{
            "NetherSplitsFractionally", CurrencyType::Nether, 4, 10, false, {2.5, 2.5, 2.5, 2.5}},
        SplitCase{"HeartsFloorThenRemainder", CurrencyType::Hearts, 4, 10, false, {2, 2, 2, 2, 2}},
        SplitCase{"SoulsFractionalTotal",
                  CurrencyType::Souls,
                  10,
                  12.5,
                  false,
                  {1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25}},
        SplitCase{"WholeUnitTotalBelowOneShowsNothing", CurrencyType::Hearts, 10, 0.6, false, {}},
        SplitCase{"WalletTotalBelowOneStillPays", CurrencyType::Nether, 10, 0.6, false, {0.6}},
        SplitCase{"WalletStepsBelowOnePayTheWhole", CurrencyType::Blood, 0.5, 3.7, false, {3.7}},
        SplitCase{
            "StepsBelowOneOneSpriteOfTheWholePart", CurrencyType::Hearts, 0.5, 3.7, false, {3}},
        SplitCase{"PagesFlyToTheBookCounter", CurrencyType::TomesZombie, 3, 3, false, {1, 1, 1}},
        SplitCase{"PumpkinsToTheEventTotal", CurrencyType::Pumpkins, 2, 5, false, {2, 2, 1}},
        SplitCase{"CookiesToTheEventTotal", CurrencyType::Cookies, 10, 4, false, {1, 1, 1, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

// Ten pieces of 4.1 summed naively land beside 41; the last piece takes up the rounding.
TEST_F(BurstTest, WalletPiecesAddUpToTheTotalExactly) {
    const double before = IdleManager::SoftCurrency();
    Burst(CurrencyType::Nether, 41, 10);
    Land();
    EXPECT_EQ(IdleManager::SoftCurrency() - before, 41.0);
}

// A broken amount is refused with an error; the balance stays as it was.
TEST_F(BurstTest, NonFiniteTotalIsRefusedAndTheBalanceKept) {
    IdleManager::AddSoftCurrency(40, 0);
    for (double total : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        Burst(CurrencyType::Nether, total, 5);
        EXPECT_TRUE(Flying().empty());
        Land();
        EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 40);
    }
    TweenExplosionController::Grant(CurrencyType::Souls, std::nan(""));
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 0);
    int errors = 0;
    for (const std::string& line : LogTexts())
        if (line.find("TweenExplosionController") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 3);
}

// Currencies no counter shows still reach the player: the sprite has nowhere to fly and pays
// its piece as it goes.
TEST_F(BurstTest, CurrenciesWithoutACounterAreGrantedAtOnce) {
    for (auto [currency, total] :
         {std::pair{CurrencyType::Dust, 6.0}, std::pair{CurrencyType::TomesRandom, 3.0}}) {
        SCOPED_TRACE(static_cast<int>(currency));
        const double before = Balance(currency);
        Burst(currency, total, 3);
        RunFrames(2, kDt);
        EXPECT_TRUE(Flying().empty());
        EXPECT_DOUBLE_EQ(Balance(currency) - before, total);
        Land();
        EXPECT_DOUBLE_EQ(Balance(currency) - before, total);
    }
}

// The event totals take a delayed grant on their live controller, and at once without one.
TEST_F(BurstTest, EventTotalsWaitTheDelayOnlyWithALiveController) {
    HalloweenEventController::AddPumpkins(3, 0.5f);
    EXPECT_DOUBLE_EQ(HalloweenEventController::Pumpkins(), 3);

    engine::Scenes::Active()->CreateObject("Halloween").AddComponent<HalloweenEventController>();
    HalloweenEventController::AddPumpkins(2, 0.5f);
    EXPECT_DOUBLE_EQ(HalloweenEventController::Pumpkins(), 3);
    RunFrames(11, kDt);
    EXPECT_DOUBLE_EQ(HalloweenEventController::Pumpkins(), 5);
}

struct TimeCase {
    const char* name;
    CurrencyType currency;
    bool granted;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class BurstCurrencyIsTime : public BurstTest, public ::testing::WithParamInterface<TimeCase> {};

// A time burst only shows Nether and Souls (the caller grants them); Blood is granted anyway.
TEST_P(BurstCurrencyIsTime, OnlyNetherAndSoulsAreLeftToTheCaller) {
    const TimeCase& c = GetParam();
    burst->CurrencyIsTime = true;
    const double before = Balance(c.currency);
    Burst(c.currency, 8, 4);
    EXPECT_EQ(Flying().size(), 4u);
    Land();
    EXPECT_DOUBLE_EQ(Balance(c.currency) - before, c.granted ? 8 : 0);
}

INSTANTIATE_TEST_SUITE_P(Burst, BurstCurrencyIsTime,
                         ::testing::Values(TimeCase{"Nether", CurrencyType::Nether, false},
                                           TimeCase{"Souls", CurrencyType::Souls, false},
                                           TimeCase{"Blood", CurrencyType::Blood, true},
                                           TimeCase{"Hearts", CurrencyType::Hearts, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BurstTest, OriginIsTheBurstObjectUnlessATargetPositionIsSet) {
    burst->ExplosionRadius = 0;
    burst->transform().SetPosition({3, 4, 0});
    Burst(CurrencyType::Nether, 1, 1);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->transform().position(), (Vec3{3, 4, 0}));
    Land();

    burst->TargetPosition = {-1, 2, 7};
    Burst(CurrencyType::Nether, 1, 1);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->transform().position(), (Vec3{-1, 2, 0}));
}

TEST_F(BurstTest, SpritesAppearWithinTheRadius) {
    burst->ExplosionRadius = 0.5f;
    burst->TargetPosition = {10, 10, 0};
    Burst(CurrencyType::Souls, 40, 40);
    for (TweenController* t : Flying())
        EXPECT_LE(Vec3::Distance(t->transform().position(), {10, 10, 0}), 0.5f + 1e-5f);
}

// The stacked Blood's gain label gets the whole amount from the first sprite and zeros after.
TEST_F(BurstTest, GainLabelsSumWhatLanded) {
    burst->CurrencyStacked = {CurrencyType::Blood};
    Burst(CurrencyType::Blood, 7, 5);
    Land();
    EXPECT_DOUBLE_EQ(gui_->BloodCurrencyGain->amount, 7);
}

TEST_F(BurstTest, HidesItsObjectsUntilExitAndThenRestoresTheScale) {
    SceneObject& hidden = engine::Scenes::Active()->CreateObject("Hidden");
    burst->HideObjects = {&hidden};
    burst->RecoverTime = 1;
    burst->transform().SetLocalScale({2, 2, 2});
    Burst(CurrencyType::Nether, 5, 5);
    EXPECT_TRUE(burst->Animating);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(burst->transform().localScale(), (Vec3{0, 0, 0}));

    // A second burst on top of the first keeps the scale to come back to.
    Burst(CurrencyType::Nether, 5, 5);
    RunFrames(21, kDt);
    EXPECT_FALSE(burst->Animating);
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_EQ(burst->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(BurstTest, DestroyOnCompleteRemovesTheBurst) {
    burst->DestroyOnComplete = true;
    burst->RecoverTime = 0.5f;
    engine::Ref<TweenExplosionController> ref(burst);
    Burst(CurrencyType::Hearts, 3, 3);
    RunFrames(12, kDt);
    EXPECT_FALSE(ref);
}

// The counter the last sprite aims at stays on top for that sprite's whole flight.
TEST_F(BurstTest, LastSpritesCounterCanvasStaysOnTop) {
    SceneObject& counter = *gui_->NetherCurrency->parent();
    auto& canvas = counter.AddComponent<engine::ui::Canvas>();
    auto& keeper = gui_->NetherCurrency->AddComponent<CanvasController>();
    RunFrames(1, kDt);
    ASSERT_EQ(keeper.canvas.get(), &canvas);

    Burst(CurrencyType::Nether, 4, 4);
    const TweenController& last = *Flying().back();
    EXPECT_FLOAT_EQ(keeper.time, last.Duration + last.Delay + keeper.timeExtra);
    RunFrames(1, kDt);
    EXPECT_TRUE(canvas.overrideSorting);
    RunFrames(static_cast<int>((last.Duration + last.Delay + keeper.timeExtra) / kDt) + 1, kDt);
    EXPECT_FALSE(canvas.overrideSorting);
}

TEST(CanvasControllerTest, TickKeepsTheCanvasOnTopForTheAmountAndTheExtra) {
    CanvasController c;
    c.Tick(1);
    EXPECT_FLOAT_EQ(c.time, 1.5f);
}

struct CutCase {
    const char* name;
    std::function<void(BurstTest&)> cut;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class BurstCutShort : public BurstTest, public ::testing::WithParamInterface<CutCase> {
  public:
    GUIManager& Gui() { return *gui_; }
    TweenExplosionController& TheBurst() { return *burst; }
};

// However the flight ends early, every piece not yet landed is granted at once, and nothing is
// granted twice.
TEST_P(BurstCutShort, WhatHasNotLandedIsGrantedOnceAtOnce) {
    const double before = IdleManager::SoftCurrency();
    Burst(CurrencyType::Nether, 10, 10);
    RunFrames(22, kDt);  // the first sprites have landed, the last are in the air
    const size_t inAir = Flying().size();
    ASSERT_GT(inAir, 0u);
    ASSERT_LT(inAir, 10u);
    EXPECT_NEAR(IdleManager::SoftCurrency() - before, static_cast<double>(10 - inAir), 1e-9);

    GetParam().cut(*this);
    RunFrames(2, kDt);  // the cut takes effect at the end of a frame, the sprites see it next
    EXPECT_NEAR(IdleManager::SoftCurrency() - before, 10, 1e-9);
    Land();
    RunFrames(40, kDt);
    EXPECT_NEAR(IdleManager::SoftCurrency() - before, 10, 1e-9);
    EXPECT_EQ(TweenExplosionController::PendingGrantCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Burst, BurstCutShort,
    ::testing::Values(
        CutCase{"EffectsCleared", [](BurstTest&) { ParticleManager::Restart(); }},
        CutCase{"CounterRemoved",
                [](BurstTest& test) {
                    engine::Engine::Destroy(
                        *static_cast<BurstCutShort&>(test).Gui().NetherCurrency->parent());
                }},
        CutCase{"SpritesDestroyedAtOnce",
                [](BurstTest&) {
                    for (TweenController* s : engine::Engine::FindObjectsOfType<TweenController>())
                        engine::Engine::DestroyNow(s->object());
                }}),
    [](const auto& p) { return std::string(p.param.name); });

// A paused game may be closed without another frame: what is in the air is paid at once, and
// the sprites land later without paying again.
TEST_F(BurstTest, PauseMidFlightPaysAtOnceAndOnlyOnce) {
    const double before = IdleManager::SoftCurrency();
    Burst(CurrencyType::Nether, 6, 6);
    RunFrames(2, kDt);
    engine::Engine::Get().SetPaused(true);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - before, 6);
    EXPECT_TRUE(IdleQueued());
    engine::Engine::Get().SetPaused(false);
    EXPECT_FALSE(Flying().empty());
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - before, 6);
}

// The burst object going away does not take its sprites with it: they land and pay.
TEST_F(BurstTest, BurstDestroyedMidFlightStillPaysAsTheSpritesLand) {
    const double before = IdleManager::SoftCurrency();
    Burst(CurrencyType::Nether, 6, 6);
    RunFrames(2, kDt);
    engine::Engine::Destroy(burst->object());
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - before, 6);
}

// The wallet's delayed adds drop what arrives in its first second; the burst does not use them,
// so a burst right after the scene starts is still paid.
TEST_F(BurstTest, BurstInTheWalletsFirstSecondIsPaid) {
    engine::Engine::DestroyNow(IdleManager::Instance()->object());
    StartIdle(0);
    ASSERT_LT(IdleManager::GameTime(), 1);
    const double before = IdleManager::AscensionCurrency();
    Burst(CurrencyType::Souls, 5, 5);
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency() - before, 5);
}

// A scene change takes the wallet, the counters and the sprites down together; whatever the
// wallet could not take then is paid into the next scene's wallet, once.
TEST_F(BurstTest, SceneChangeMidFlightPaysIntoTheNextWallet) {
    const double before = IdleManager::PremiumCurrency();
    Burst(CurrencyType::Blood, 8, 8);
    RunFrames(22, kDt);
    ASSERT_FALSE(Flying().empty());

    LoadEmptyScene();
    RunFrames(1, kDt);
    DataManager::SaveQueue();
    StartIdle();
    RunFrames(5, kDt);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - before, 8);
    EXPECT_EQ(TweenExplosionController::PendingGrantCount(), 0u);
}

// With no wallet at the moment a sprite goes, its piece waits for the next wallet.
TEST_F(BurstTest, GrantWaitsForAWalletThatIsReady) {
    const double before = IdleManager::SoftCurrency();
    engine::Engine::DestroyNow(IdleManager::Instance()->object());
    TweenExplosionController::Grant(CurrencyType::Nether, 4);
    EXPECT_EQ(TweenExplosionController::PendingGrantCount(), 1u);
    DataManager::SaveQueue();
    StartIdle();
    EXPECT_EQ(TweenExplosionController::PendingGrantCount(), 0u);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - before, 4);
}

}  // namespace
}  // namespace dusk::test
