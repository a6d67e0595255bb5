// The necromancer's hit overlay: the fog follows the health at once and fades back after its
// delay, a hit in the fade restarts it, spikes flash once per spike delay and reach their full
// range at five overlapping flashes, heals and full health only move the fog, the end of the
// battle clears it for good; and the screen image its material's shader draws from the floats.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/flow/WaveController.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/views/HitEffectV2.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/fx/Material.h"
#include "engine/fx/UiShaders.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/TestContext.h"
#include "tests/support/EngineTest.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

class HitEffectTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The battle's context, which tells of a lost battle.
        combat_v2::CombatContextProvider::SetContext(&context);
        engine::Scene& scene = LoadEmptyScene();
        engine::SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0);
        engine::SceneObject& o = canvas.CreateChild("Overlay");
        engine::ui::RectOf(o).Stretch();
        effect = &o.AddComponent<HitEffectV2>();
        effect->screenHitMaterial = &material;
        effect->spikeLengthMinMax = {0, 10};
        effect->FogDelay = 0.5f;
        effect->spikeDelay = 0.1f;
        material.shader = engine::UiShaders::kScreenHit;
        overlay = &o.AddComponent<engine::ui::Image>();
        overlay->raycastTarget = false;
        overlay->material = &material;
        Frames(20);  // past the first spike delay of the battle
    }
    static void Frames(int n) { RunFrames(n, 0.01); }
    static void Hit(double health) {
        battle::BattleNecromancerController::NecromancerHit.Raise(nullptr, health);
    }
    float Fog() const { return material.GetFloat(HitEffectV2::kFogSize, -1); }
    float Spike() const { return material.GetFloat(HitEffectV2::kSpikeLength, -1); }

    TestContext context;
    engine::Material material;
    HitEffectV2* effect = nullptr;
    engine::ui::Image* overlay = nullptr;
};

TEST_F(HitEffectTest, AHitToSixTenthsFogsAtOnceFlashesAFifthAndClearsAfterTheDelay) {
    EXPECT_FLOAT_EQ(Fog(), 1) << "clear at the start";
    EXPECT_FLOAT_EQ(Spike(), 0);
    Hit(0.6);
    EXPECT_FLOAT_EQ(Fog(), 0.6f);
    EXPECT_FLOAT_EQ(Spike(), 2) << "one flash of five";
    Frames(40);
    EXPECT_FLOAT_EQ(Fog(), 0.6f) << "still waiting its delay";
    EXPECT_EQ(effect->spikeStep, 0) << "the flash is over";
    Frames(40);
    EXPECT_FLOAT_EQ(effect->FogPercentage, 1);
    EXPECT_GT(Fog(), 0.95f) << "faded back over the fade time";
}

TEST_F(HitEffectTest, AHitDuringTheFadeRestartsItFromTheNewHealth) {
    Hit(0.6);
    Frames(60);  // into the fade
    ASSERT_GT(Fog(), 0.6f);
    Hit(0.4);
    EXPECT_FLOAT_EQ(Fog(), 0.4f);
    Frames(45);
    EXPECT_FLOAT_EQ(Fog(), 0.4f) << "a new delay before the new fade";
    Frames(40);
    EXPECT_FLOAT_EQ(effect->FogPercentage, 1);
}

TEST_F(HitEffectTest, AHitWithinTheSpikeDelayMovesTheFogButFlashesNothing) {
    Hit(0.8);
    Frames(5);
    Hit(0.7);
    EXPECT_FLOAT_EQ(Fog(), 0.7f);
    EXPECT_EQ(effect->spikeStep, 1);
}

TEST_F(HitEffectTest, FiveOverlappingFlashesReachTheFullRangeAndMoreStayThere) {
    effect->spikeDelay = 0.03f;
    double health = 1;
    for (int i = 0; i < 5; ++i) {
        Hit(health -= 0.1);
        Frames(4);
    }
    EXPECT_EQ(effect->spikeStep, 5);
    Hit(health -= 0.1);
    EXPECT_EQ(effect->spikeStep, 6);
    EXPECT_FLOAT_EQ(effect->currentSpikeStep(), 1);
    EXPECT_FLOAT_EQ(Spike(), 10) << "the newest flash at full range";
}

struct OnlyFogCase {
    const char* name;
    double before, report;
};
void PrintTo(const OnlyFogCase& c, std::ostream* os) { *os << c.name; }
class OnlyFog : public HitEffectTest, public ::testing::WithParamInterface<OnlyFogCase> {};

TEST_P(OnlyFog, MovesTheFogWithoutASpikeOrAFade) {
    Hit(GetParam().before);
    Frames(100);  // the first hit's flash and fade are over
    Hit(GetParam().report);
    EXPECT_FLOAT_EQ(Fog(), static_cast<float>(GetParam().report));
    EXPECT_EQ(effect->spikeStep, 0);
    EXPECT_FALSE(effect->IsFogFading);
    Frames(100);
    EXPECT_FLOAT_EQ(Fog(), static_cast<float>(GetParam().report)) << "no fade started";
}

INSTANTIATE_TEST_SUITE_P(Reports, OnlyFog,
                         ::testing::Values(OnlyFogCase{"Heal", 0.5, 0.8},
                                           OnlyFogCase{"FullHealth", 0.5, 1.0},
                                           OnlyFogCase{"SameHealth", 0.5, 0.5}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BattleEndCase {
    const char* name;
    std::function<void(TestContext&)> end;
};
void PrintTo(const BattleEndCase& c, std::ostream* os) { *os << c.name; }
class BattleEnd : public HitEffectTest, public ::testing::WithParamInterface<BattleEndCase> {};

// The end screens stop the game's time, which the fade waits on: without its own end the fog
// would stay over them.
TEST_P(BattleEnd, ClearsTheFogAndSpikesAndLaterHitsShowNothing) {
    Hit(0.2);
    ASSERT_LT(Fog(), 1);
    ASSERT_GT(Spike(), 0);
    engine::Time::SetScale(0);
    GetParam().end(context);
    EXPECT_FLOAT_EQ(Fog(), 1);
    EXPECT_FLOAT_EQ(material.GetFloat(HitEffectV2::kFogTransparency, -1), 1);
    EXPECT_FLOAT_EQ(Spike(), 0);
    EXPECT_FLOAT_EQ(material.GetFloat(HitEffectV2::kSpikeOpacity, -1), 0);
    Frames(30);
    Hit(0.1);
    Frames(30);
    EXPECT_FLOAT_EQ(Fog(), 1) << "a hit after the end";
    EXPECT_FLOAT_EQ(Spike(), 0);
    engine::Time::SetScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BattleEnd,
    ::testing::Values(
        BattleEndCase{"Lost", [](TestContext& c) { c.CombatLost(); }},
        BattleEndCase{"WavesBeaten",
                      [](TestContext&) { battle::WaveController::OnWavesCompleted.Raise(); }},
        BattleEndCase{"SecondFormWavesBeaten",
                      [](TestContext&) { combat_v2::WaveControllerV2::OnWavesCompleted.Raise(); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HitEffectTest, AFallClearsItAndHitsAfterTheReturnShowAgain) {
    Hit(0.3);
    engine::Time::SetScale(0);  // the return's offer stops the battle
    battle::BattleNecromancerController::NecromancerDied.Raise(nullptr);
    EXPECT_FLOAT_EQ(Fog(), 1);
    EXPECT_FLOAT_EQ(Spike(), 0);
    Hit(0);  // the fall's own report, after it
    EXPECT_FLOAT_EQ(Fog(), 1);
    engine::Time::SetScale(1);
    Frames(20);
    Hit(0.7);  // back with health
    EXPECT_FLOAT_EQ(Fog(), 0.7f);
    EXPECT_GT(Spike(), 0);
}

TEST_F(HitEffectTest, TheOverlayImageShowsFogAtTheEdgesOnlyWhileHit) {
    // Alpha at the left edge's middle and at the centre of the shaded screen image.
    const auto alphas = [this] {
        engine::Raster r = engine::Sprites::RasterFor(overlay->shadedImage(), 0);
        EXPECT_FALSE(r.empty()) << "the overlay is drawn by its shader";
        if (r.empty()) return std::pair{-1.0f, -1.0f};
        return std::pair{r.AlphaAt(0, r.height / 2), r.AlphaAt(r.width / 2, r.height / 2)};
    };
    Frames(1);
    EXPECT_EQ(alphas(), std::pair(0.0f, 0.0f)) << "clear at full health";
    Hit(0.5);
    Frames(1);
    EXPECT_GT(alphas().first, 0.3f) << "fog at the edge";
    EXPECT_EQ(alphas().second, 0.0f) << "the middle stays clear";
    Frames(150);
    EXPECT_EQ(alphas(), std::pair(0.0f, 0.0f)) << "cleared again";
}

}  // namespace
}  // namespace dusk::test
