// The battle's scenery: the map catalogue, pieces stacked and removed as the camera climbs, the
// camera's follow, the recruit burst, the necromancer-hit overlay, the weather by difficulty
// and the debris of destroyed scenery.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "battle/environment/Debris.h"
#include "battle/environment/RainController.h"
#include "battle/environment/ThunderController.h"
#include "battle/flow/ICampaign.h"
#include "battle/maps/CombatMapsManager.h"
#include "battle/maps/MapStack.h"
#include "battle/maps/MapView.h"
#include "battle/second_generation/FollowMinion.h"
#include "battle/second_generation/HitEffect.h"
#include "battle/second_generation/MapsControllerV2.h"
#include "battle/second_generation/TweenController.h"
#include "battle/second_generation/TweenExplosionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "campaign/EnvironmentEffectsManager.h"
#include "campaign/kingdoms/Stage.h"
#include "core/units/TargetLookup.h"
#include "economy/CurrencyDouble.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Material.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "platform/Json.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using battle::BattleEnvironment;
using combat_v2::CombatMapsManager;
using engine::SceneObject;
using engine::Vec3;

constexpr const char* kPiece = "test/maps/Piece";

class SceneryTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        scene = &LoadEmptyScene();
        SceneObject& cam = scene->CreateObject("Camera");
        cam.tag = "MainCamera";
        // With an orthographic size of 8 the view reaches 8 up and 8 down from 4.5, from -3.5 to
        // 12.5. The stacking test computes its heights from these numbers.
        cam.transform().SetLocalPosition({0, 4.5f, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        // A piece 8 high: its ground under Container/Grass.
        engine::Prefabs::Register(kPiece, [](SceneObject& root) {
            SceneObject& grass = root.CreateChild("Container").CreateChild("Grass");
            grass.transform().SetLocalScale({9, 8, 1});
            grass.AddComponent<engine::SpriteRenderer>();
            // Capture comes last, when Container/Grass already has its scale and its renderer.
            root.AddComponent<battle::MapView>().Capture();
        });
    }
    // The catalogue: kingdom 1 reads kingdom2; Forest has the test piece in both.
    static CombatMapsManager& Catalogue() {
        // Each call makes a new catalogue and hands it over: the static only remembers the latest,
        // and the tests that call this put the address in a unique_ptr.
        static CombatMapsManager* m = nullptr;
        m = new CombatMapsManager();
        // The gaps are deliberate test data. Spring and summer grass are left out so that their
        // defaults show, Village is listed without maps, and the second kingdom lists Forest
        // alone.
        platform::json::Read(R"({
          "grassAuthumn": "Autumn!", "grassWinter": "Snow",
          "kingdom1": {"startMapDirt": {"prefab": "dirt1"}, "startMapStone": {"prefab": "stone1"},
                       "environmentMaps": [{"Environment": "Forest", "Maps": [{"prefab": "f1"}]},
                                           {"Environment": "Village"}]},
          "kingdom2": {"startMapDirt": {"prefab": "dirt2"}, "startMapStone": {"prefab": "stone2"},
                       "environmentMaps": [{"Environment": "Forest",
                                            "Maps": [{"prefab": "f2"}, {"prefab": "f3"}]}]}})",
                             *m);
        // Must follow the read, as it works on the fields the JSON has just filled.
        m->InternalLoad();
        return *m;
    }
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SceneryTest, TheCatalogueReadsTheKingdomsAndEnvironmentsAsListed) {
    std::unique_ptr<CombatMapsManager> keep(&Catalogue());
    struct Case {
        int kingdom;
        BattleEnvironment environment;
        const char* start;
        std::vector<std::string> pool;
    };
    // The lookups are static and answer from the catalogue loaded above. A kingdom index other
    // than 1 falls back to the first block, so 2 and 3 give the same maps as 0, and an environment
    // without maps yields an empty pool while still having a start map.
    for (const Case& c : std::vector<Case>{
             {0, BattleEnvironment::Forest, "dirt1", {"f1"}},
             {1, BattleEnvironment::Forest, "dirt2", {"f2", "f3"}},  // only index 1 is kingdom2
             {2, BattleEnvironment::Forest, "dirt1", {"f1"}},
             {0, BattleEnvironment::Fortress, "stone1", {}},  // stone in the first kingdom only
             {1, BattleEnvironment::Fortress, "dirt2", {}},
             {3, BattleEnvironment::Town, "stone1", {}},
             {1, BattleEnvironment::Castle, "stone2", {}},
             {0, BattleEnvironment::Village, "dirt1", {}},  // listed without maps
         }) {
        EXPECT_EQ(CombatMapsManager::StartMap(c.kingdom, c.environment).prefab, c.start)
            << c.kingdom << " " << static_cast<int>(c.environment);
        std::vector<std::string> pool;
        for (const auto& p : CombatMapsManager::CampaignMapPool(c.kingdom, c.environment))
            pool.push_back(p.prefab);
        EXPECT_EQ(pool, c.pool) << c.kingdom << " " << static_cast<int>(c.environment);
    }
    // Spring and summer keep their default names because the JSON does not mention them. Autumn
    // and winter take the names it gives, and the three winter months share one sprite.
    const std::map<SeasonType, std::string> grass = {
        {SeasonType::Spring, "Grass_Spring"}, {SeasonType::Summer, "Grass_Summer"},
        {SeasonType::Autumn, "Autumn!"},      {SeasonType::Winter1, "Snow"},
        {SeasonType::Winter2, "Snow"},        {SeasonType::Winter3, "Snow"}};
    for (const auto& [season, sprite] : grass)
        EXPECT_EQ(CombatMapsManager::GrassSpriteFromSeasonType(season), sprite);
    // A season outside the enum falls back to the summer grass instead of an empty name.
    EXPECT_EQ(CombatMapsManager::GrassSpriteFromSeasonType(static_cast<SeasonType>(42)),
              "Grass_Summer");
}

TEST_F(SceneryTest, TheShippedCatalogueHasAStartMapAndAPoolForEveryEnvironment) {
    // This test does not build the small catalogue; it asks the one already in place, and without
    // it the lookups below would have nothing to read.
    ASSERT_NE(CombatMapsManager::Instance(), nullptr);
    for (int kingdom : {0, 1})
        for (BattleEnvironment e :
             {BattleEnvironment::Forest, BattleEnvironment::Village, BattleEnvironment::Barracks,
              BattleEnvironment::Fortress, BattleEnvironment::Town, BattleEnvironment::Castle}) {
            EXPECT_FALSE(CombatMapsManager::StartMap(kingdom, e).prefab.empty());
            EXPECT_FALSE(CombatMapsManager::CampaignMapPool(kingdom, e).empty())
                << kingdom << " " << static_cast<int>(e);
        }
}

// A piece's ground starts at the view's bottom; each frame the camera is above the highest
// piece's position one more is laid on its top, so a camera that climbs several pieces at once
// gets one a frame until the highest is above it again; pieces that scroll below the view go.
TEST_F(SceneryTest, PiecesAreStackedOneAFrameAsTheCameraClimbsAndGoOnceBelowTheView) {
    SceneObject& container = scene->CreateObject("Maps");
    battle::MapStack maps;
    // With a single prefab in the pool there is no doubt which piece is laid, so every height can
    // be predicted.
    maps.pool = {{kPiece}};
    // Set before Start, because the first piece is placed against the bottom edge of this camera's
    // view.
    battle::MapView::UseCamera(camera);
    ASSERT_TRUE(maps.Start({kPiece}, &container));
    RunFrames(1);
    ASSERT_NE(maps.last.get(), nullptr);
    // The view's bottom is -3.5 and a piece is 8 high, so its centre lies 4 above that at 0.5 and
    // its top at 4.5.
    EXPECT_NEAR(maps.last->transform().position().y, 0.5f, 1e-4) << "bottom at 4.5 - 8";
    EXPECT_NEAR(maps.last->Top().y, 4.5f, 1e-4);

    // frame: camera height, pieces laid that frame, the highest piece's top after it
    struct Step {
        float cameraY;
        bool laid;
        float top;
    };
    // The centres behind these tops are 8.5, 16.5, 36 and 44. A piece is laid when the camera is
    // above the latest centre: 4.5 is not above 8.5, so the second step lays nothing, while 40 is
    // above 36 but not above 44, so laying stops after the fifth.
    const std::vector<Step> steps = {
        {4.5f, true, 12.5f},   // above the start piece's centre (0.5)
        {4.5f, false, 12.5f},  // below the second's (8.5)
        {40, true, 20.5f},     // four pieces' height at once: one a frame, on the highest
        // The frame after, every piece lies below the view's bottom (32) and has gone: the next
        // starts at the view's bottom.
        {40, true, 40},
        {40, true, 48},
        {40, false, 48},  // the highest's position (44) is above the camera again
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Vec3 at = camera->transform().localPosition();
        camera->transform().SetLocalPosition({at.x, steps[i].cameraY, at.z});
        // Step lays at most one piece and says which, or returns null. The heights are checked
        // straight away, before the next frame can remove the piece.
        const battle::MapView* laid = maps.Step(steps[i].cameraY, &container);
        EXPECT_EQ(laid != nullptr, steps[i].laid) << "step " << i;
        EXPECT_NEAR(maps.last->Top().y, steps[i].top, 1e-3) << "step " << i;
        // Pieces that have dropped below the view go during this frame. After the third step the
        // bottom is at 32 and the highest top at 20.5, so the whole stack goes and the fourth step
        // has to start afresh.
        RunFrames(1);
    }
    // Only the two pieces over the view are left.
    const auto pieces = container.children();
    for (const SceneObject* piece : pieces)
        EXPECT_GT(piece->GetComponent<battle::MapView>()->Top().y, 32.0f);
    EXPECT_EQ(pieces.size(), 2u) << "the pieces up to 40 and 48 stay";
}

TEST_F(SceneryTest, AnEnvironmentWithoutPiecesLaysNoGroundAndSwitchesTheControllerOff) {
    std::unique_ptr<CombatMapsManager> keep(&Catalogue());
    SceneObject& holder = scene->CreateObject("MapsController");
    SceneObject& container = scene->CreateObject("Maps");
    auto& maps = holder.AddComponent<combat_v2::MapsControllerV2>();
    // The container is a separate object from the controller's own, so switching the controller
    // off does not hide the place where pieces would go.
    maps.cameraTransform = &camera->object();
    maps.mapContainer = &container;
    maps.kingdom = 0;  // no context: the Unknown environment, which no kingdom lists
    RunFrames(2);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_TRUE(container.children().empty());
}

// A stand-in minion for the follow: a registered collider at a height.
struct Minion {
    SceneObject* object;
};

class FollowTest : public SceneryTest {
  protected:
    // The follow finds minions through the static lookup and not by searching the scene, so an
    // object that is not registered here would go unnoticed.
    void AddMinion(float y) {
        SceneObject& o = scene->CreateObject("Minion");
        o.transform().SetLocalPosition({0, y, 0});
        auto& c = o.AddComponent<engine::CircleCollider>();
        auto& t = o.AddComponent<battle::TargetableComponent>();
        t.selfType = battle::LookUpType::Minions;
        battle::misc::TargetLookup::AddMinion(&c, &t);
    }
    combat_v2::FollowMinion& Follow(combat_v2::FollowType type, float offset) {
        // The camera starts at height 0, from which the goals are reckoned. An x of 2 and a z of
        // -10 make it visible if the follow moves anything but the height.
        camera->transform().SetLocalPosition({2, 0, -10});
        auto& f = camera->object().AddComponent<combat_v2::FollowMinion>();
        f.followType = type;
        f.offset = offset;
        return f;
    }
};

TEST_F(FollowTest, TheCameraClimbsTowardTheFollowedHeightAndNeverDown) {
    struct Case {
        combat_v2::FollowType type;
        float goal;  // where it heads, or 0 for staying
    };
    // With minions at 1, 7 and 10 and an offset of 5, of which nine tenths (4.5) count, the
    // highest gives 5.5, the average of 6 gives 1.5 and the lowest gives -3.5. The last lies below
    // the camera, which does not go down.
    for (const Case& c : {Case{combat_v2::FollowType::MAX, 5.5f},     // 10 - 0.9 x 5
                          Case{combat_v2::FollowType::MIN, 0},        // 1 < 0 + 4.5: stays
                          Case{combat_v2::FollowType::AVG, 1.5f}}) {  // 6 - 4.5
        // Each case gets a fresh scene and an empty lookup. As gtest also calls SetUp before the
        // body and TearDown after it, both run once more than there are cases and have to put up
        // with being repeated.
        SetUp();
        for (float y : {1.0f, 7.0f, 10.0f}) AddMinion(y);
        Follow(c.type, 5);
        RunFrames(1, 0.05);
        const float first = camera->transform().position().y;
        // Ten seconds in all, long enough for the smoothing to settle within a hundredth of the
        // goal.
        RunFrames(200, 0.05);
        const Vec3 at = camera->transform().position();
        // Zero marks the case that stays put, so a real goal of height 0 cannot be written in this
        // table.
        if (c.goal == 0) {
            EXPECT_FLOAT_EQ(first, 0);
            EXPECT_FLOAT_EQ(at.y, 0);
        } else {
            EXPECT_GT(first, 0) << "smoothed: part of the way in one frame";
            EXPECT_LT(first, c.goal);
            EXPECT_NEAR(at.y, c.goal, 1e-2);
        }
        EXPECT_FLOAT_EQ(at.x, 2);
        EXPECT_FLOAT_EQ(at.z, -10);
        TearDown();
    }
}

TEST_F(FollowTest, TheSmoothingTakesAboutItsTimeAndNothingMovesWithoutMinions) {
    // With no offset the goal is the minion's own height, so the thresholds below can be read
    // directly against 10.
    auto& follow = Follow(combat_v2::FollowType::MAX, 0);
    follow.smoothTime = 0.3f;
    RunFrames(10, 0.05);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0) << "no minion, no move";
    AddMinion(10);
    // the height after n frames of 0.05 s: critically damped, most of the way by 3 smoothing
    // times, never past the goal
    std::vector<float> heights;
    // Twenty-four frames of 0.05 s make 1.2 s, four times the smoothing time.
    for (int i = 0; i < 24; ++i) {
        RunFrames(1, 0.05);
        heights.push_back(camera->transform().position().y);
    }
    // Sorted heights mean that the camera never dipped on its way, and the last being at most 10
    // means that it never overshot.
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    // Index 5 is the sixth frame, 6 x 0.05 = 0.3 s. Index 17 below is the eighteenth, at 0.9 s.
    EXPECT_LT(heights[5], 8.5f) << "0.3 s: not there yet";
    EXPECT_GT(heights[17], 9.5f) << "0.9 s: nearly there";
    EXPECT_LE(heights.back(), 10.0f);
    // The minion falls back: the camera stays where it got to.
    battle::misc::TargetLookup::Clear();
    AddMinion(2);
    const float before = camera->transform().position().y;
    RunFrames(20, 0.05);
    EXPECT_FLOAT_EQ(camera->transform().position().y, before);
}

// The burst's tokens carry the integer split, the last the remainder: the sum is the total.
TEST(RecruitBurst, TheTokensSumExactlyToTheTotal) {
    struct Case {
        int total;
        float steps;
        std::vector<int32_t> portions;
    };
    // For 12 in 5 steps each token carries 12 / 5 = 2 and the last 12 - 4 x 2 = 4. A total of 3 is
    // less than the steps, so only three tokens of 1 are made. A total of zero or less, or no
    // steps, makes none.
    for (const Case& c : std::vector<Case>{{12, 5, {2, 2, 2, 2, 4}},
                                           {3, 5, {1, 1, 1}},
                                           {0, 5, {}},
                                           {10, 5, {2, 2, 2, 2, 2}},
                                           {7, 1, {7}},
                                           {-4, 5, {}},
                                           {5, 0, {}}}) {
        const auto portions = combat_v2::TweenExplosionController::Portions(c.total, c.steps);
        EXPECT_EQ(portions, c.portions) << c.total << " in " << c.steps;
        // The other cases are left out because they make no tokens: 5 in 0 steps yields an empty
        // list, whose sum is not 5.
        if (c.total > 0 && c.steps >= 1) {
            EXPECT_EQ(std::accumulate(portions.begin(), portions.end(), 0), c.total);
        }
    }
}

class BurstTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        engine::Prefabs::Register("test/Token", [](SceneObject& o) {
            // Sets how long a token's tween runs. The frames that the tests below let pass have to
            // cover this and the tokens' own delays.
            o.AddComponent<combat_v2::TweenController>().Duration = 0.3f;
        });
        burst = &scene->CreateObject("Burst").AddComponent<combat_v2::TweenExplosionController>();
        burst->tweenTemplate.prefab = "test/Token";
        burst->Start = &scene->CreateObject("From");
        burst->Target = &scene->CreateObject("Counter").CreateChild("Icon");
    }
    combat_v2::TweenExplosionController* burst = nullptr;
};

TEST_F(BurstTest, EachLandedTokenPaysItsPortionAndTheWholeArrives) {
    std::vector<int32_t> paid;
    burst->Explode(12, [&](int32_t a) { paid.push_back(a); });
    RunFrames(1);
    EXPECT_TRUE(paid.empty()) << "nothing before the first token is due";
    // Five tokens, as 12 splits into 2, 2, 2, 2 and 4, and none of them has landed yet.
    EXPECT_EQ(burst->Pending(), 5u);
    // About two seconds at 60 frames a second, enough for the last delay and its flight.
    RunFrames(120);
    EXPECT_EQ(paid, (std::vector<int32_t>{2, 2, 2, 2, 4})) << "in order of their delays";
    EXPECT_EQ(burst->Pending(), 0u);
}

TEST_F(BurstTest, ABurstThatGoesEarlyStillPaysWhatIsOwed) {
    // A sum and not a list, since what matters when the burst goes is that the whole amount is
    // paid and not in what order.
    int32_t paid = 0;
    burst->Explode(12, [&](int32_t a) { paid += a; });
    RunFrames(1);
    // After a single frame no token has landed, as the test above shows, so all 12 still have to
    // be paid by the burst's removal. That happens in the frame that follows.
    engine::Engine::Destroy(burst->object());
    RunFrames(1);
    EXPECT_EQ(paid, 12);
}

class HitEffectTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        material = std::make_unique<engine::Material>();
        effect = &scene->CreateObject("Hit").AddComponent<combat_v2::HitEffect>();
        effect->material = material.get();
        // Simple ranges that make the results easy to compute: a health share h gives a fog size
        // of 0.2 + 0.8h and a transparency of 0.5 + 0.5h.
        effect->fogSizeMinMax = {0.2f, 1};
        effect->fogTransparencyMinMax = {0.5f, 1};
        effect->spikeLengthMinMax = {0, 100};
        effect->spikeOpacityMinMax = {0, 1};
        effect->spikeMaxSteps = 5;
        // Lets the effect start and write its values for full health, which the test reads before
        // the first hit.
        RunFrames(1);
    }
    // Raises the same static event as the necromancer, with the remaining health as a share of 1,
    // so no necromancer is needed in the scene.
    static void Hit(double fraction) {
        battle::BattleNecromancerController::NecromancerHit.Raise(nullptr, fraction);
    }
    // A property that was never written reads as -1, which lies outside all the ranges above and
    // so cannot pass for a real value.
    float Value(std::string_view name) const { return material->GetFloat(name, -1); }
    void TearDown() override {
        // The effect holds a plain pointer to the material, so the engine and the effect with it
        // go first and the material only afterwards.
        engine::Engine::Get().Reset();
        material.reset();
    }
    std::unique_ptr<engine::Material> material;
    combat_v2::HitEffect* effect = nullptr;
};

TEST_F(HitEffectTest, TheFogFollowsTheHealthAndOnlyAFallFlashesSpikes) {
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kFogSize), 1) << "fog at full health";
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kSpikeLength), 0);
    Hit(0.5);
    // Half health gives 0.2 + 0.8 x 0.5 = 0.6 for the size, and 0.5 + 0.5 x 0.5 = 0.75 for the
    // transparency below.
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kFogSize), 0.6f);
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kFogTransparency), 0.75f);
    EXPECT_EQ(effect->spikeStep, 1);
    // One flash of five: a fifth of the range at its start.
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kSpikeLength), 20);
    // Half a second at 60 frames a second, in which the flash runs out and its step returns to 0.
    RunFrames(30);
    EXPECT_EQ(effect->spikeStep, 0) << "the flash has faded";
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kSpikeLength), 0);
    Hit(0.8);  // a heal through the same event
    // 0.2 + 0.8 x 0.8 = 0.84: the fog follows the health upwards as well, while the step below
    // stays at 0 because a rise gives no flash.
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kFogSize), 0.84f);
    EXPECT_EQ(effect->spikeStep, 0);
    Hit(-2);  // clamped
    // A share of -2 is taken as 0, which gives the lower end of the range. Unclamped it would be
    // 0.2 - 1.6 = -1.4.
    EXPECT_FLOAT_EQ(Value(combat_v2::HitEffect::kFogSize), 0.2f);
}

// Weather by difficulty: the shipped records through a campaign that names the difficulty.
class FixedCampaign : public battle::ICampaign {
  public:
    // Public so that a test can change it between frames, as a running campaign might.
    StageDifficulty difficulty = StageDifficulty::Normal;
    // The stage questions get empty answers, since the weather controllers need only the rain and
    // thunder settings.
    int32_t StageCount() override { return 0; }
    const Stage* StageAt(int32_t) override { return nullptr; }
    const std::vector<Wave>* WavesAt(int32_t) override { return nullptr; }
    int32_t KingdomId() override { return 0; }
    StageDifficulty Difficulty() override { return difficulty; }
    void CompleteStage(int32_t) override {}
    std::vector<CurrencyDouble> StageRewards(int32_t, StageDifficulty, int32_t) override {
        return {};
    }
    // Puts the current difficulty into the manager on every call before reading the record, so a
    // change takes effect at the next question. The manager must exist, and its debug flag stays
    // on until the fixture clears it.
    battle::RainSettings Rain() override {
        EnvironmentEffectsManager* m = EnvironmentEffectsManager::Instance();
        m->useDebug = true;
        m->debugDifficulty = difficulty;
        return EnvironmentEffectsManager::Rain();
    }
    battle::ThunderSetting Thunder() override {
        EnvironmentEffectsManager* m = EnvironmentEffectsManager::Instance();
        m->useDebug = true;
        m->debugDifficulty = difficulty;
        return EnvironmentEffectsManager::Thunder();
    }
};

class WeatherTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        // Remembered so that TearDown can put back whatever campaign was registered before, which
        // may be none.
        previous = battle::ICampaign::Registered();
        battle::ICampaign::Register(&campaign);
    }
    void TearDown() override {
        if (auto* m = EnvironmentEffectsManager::Instance()) m->useDebug = false;
        // The registered campaign is a member of this fixture, so it has to be replaced before the
        // fixture goes or the registry would keep a dangling pointer. The debug flag is cleared
        // while the manager can still be reached.
        battle::ICampaign::Register(previous);
        SceneryTest::TearDown();
    }
    FixedCampaign campaign;
    battle::ICampaign* previous = nullptr;
};

TEST_F(WeatherTest, RainAndLightningFollowTheDifficultysRecords) {
    struct Case {
        StageDifficulty difficulty;
        bool rain, thunder;
        float cutOff, speed;
    };
    for (const Case& c : {Case{StageDifficulty::Normal, false, false, 0, 0},
                          Case{StageDifficulty::Hard, true, true, 0.35f, 0.5f},
                          Case{StageDifficulty::Nightmare, true, true, 0.5f, 1},
                          Case{StageDifficulty::Impossible, true, true, 0.8f, 2}}) {
        // Set before the controllers are made, because they ask for their record when they start.
        campaign.difficulty = c.difficulty;
        SceneObject& rain = scene->CreateObject("Rain");
        // The renderer is added before the controller, which writes its cutoff and speed to it;
        // the test reads them back from the same renderer.
        auto& veil = rain.AddComponent<engine::SpriteRenderer>();
        rain.AddComponent<battle::RainController>();
        SceneObject& flash = scene->CreateObject("Flash");
        flash.AddComponent<engine::SpriteRenderer>();
        flash.AddComponent<battle::ThunderController>();
        RunFrames(1);
        // Without weather the object switches itself off, so its active state is the answer.
        EXPECT_EQ(rain.activeSelf(), c.rain) << static_cast<int>(c.difficulty);
        EXPECT_EQ(flash.activeSelf(), c.thunder) << static_cast<int>(c.difficulty);
        // The zeros in the Normal row are only fillers: where it does not rain the shader values
        // are not looked at.
        if (c.rain) {
            EXPECT_FLOAT_EQ(veil.ResolveFloat(battle::RainController::RainCutoff), c.cutOff);
            EXPECT_FLOAT_EQ(veil.ResolveFloat(battle::RainController::RainSpeed), c.speed);
        }
        engine::Engine::Destroy(rain);
        engine::Engine::Destroy(flash);
        // The frame completes the removal, so that the next case starts without the previous rain
        // and flash.
        RunFrames(1);
    }
}

TEST_F(WeatherTest, TheRainFollowsLaterChangesAndTheFlashStaysBetweenNothingAndFull) {
    campaign.difficulty = StageDifficulty::Hell;
    SceneObject& rain = scene->CreateObject("Rain");
    auto& veil = rain.AddComponent<engine::SpriteRenderer>();
    rain.AddComponent<battle::RainController>();
    SceneObject& flash = scene->CreateObject("Flash");
    auto& sky = flash.AddComponent<engine::SpriteRenderer>();
    auto& thunder = flash.AddComponent<battle::ThunderController>();
    RunFrames(1);
    // Changed after the rain has started: it must ask again while running to arrive at the 0.35 of
    // Hard, and not keep the values for Hell.
    campaign.difficulty = StageDifficulty::Hard;
    RunFrames(1);
    EXPECT_FLOAT_EQ(veil.ResolveFloat(battle::RainController::RainCutoff), 0.35f);
    int flashes = 0;
    // Starts from the current value, so the first flash is also measured against a known time.
    float last = thunder.LastThunder();
    for (int i = 0; i < 60 * 120; ++i) {  // two minutes
        RunFrames(1);
        EXPECT_GE(sky.color.a, 0);
        EXPECT_LE(sky.color.a, 1);
        // A changed time is the sign of a new flash, so each one is counted once however many
        // frames it takes to fade.
        if (thunder.LastThunder() != last) {
            ++flashes;
            // The pause between two flashes varies but may not fall below half of the delay.
            EXPECT_GE(thunder.LastThunder() - last, thunder.delay * 0.5f)
                << "no flash within the delay";
            last = thunder.LastThunder();
            // The fade speed is drawn anew around 0.5 and may stray by a fifth, from 0.4 to 0.6.
            // The small extra allows for float rounding.
            EXPECT_NEAR(thunder.FallOffSpeed(), 0.5f, 0.5f * 0.2f + 1e-4);
        }
        // Stops at the first failure, which would otherwise be repeated for up to 7200 frames.
        if (HasFailure()) break;
    }
    EXPECT_GT(flashes, 0) << "two minutes of a stormy difficulty flash at least once";
}

class DebrisTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        for (const char* name : {"test/DebrisA", "test/DebrisB", "test/DebrisC"})
            engine::Prefabs::Register(name, [name](SceneObject& o) {
                // The object takes its template's name, so the test can tell which template was
                // drawn. The captured pointer is to a string literal and stays good after the
                // loop.
                o.name = name;
                o.transform().SetLocalPosition({0.5f, 0, 0});
            });
        area = &scene->CreateObject("Area");
    }
    // A destroyed house with debris: what its grandparent gets.
    std::vector<std::string> Destroy(std::vector<platform::PrefabRef> pieces, bool quitting) {
        SceneObject& house = area->CreateChild("House");
        house.transform().SetLocalPosition({1, 2, 0});
        // The debris component sits on a child of the house, so its grandparent is the area. What
        // it leaves has to go there, because the house itself disappears.
        auto& debris = house.CreateChild("Debris").AddComponent<battle::Debris>();
        debris.debris = std::move(pieces);
        // Told before the destruction, as that is when the component decides whether to leave
        // anything.
        if (quitting) debris.OnQuit();
        engine::Engine::Destroy(house);
        // The house goes during this frame and its debris appears, so afterwards the area's
        // children are the debris alone.
        RunFrames(1);
        std::vector<std::string> made;
        for (SceneObject* o : area->children()) {
            made.push_back(o->name);
            // The house stands at x = 1 and the template is offset by 0.5, so a piece at 1.5 shows
            // that both were added up.
            EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4);
            engine::Engine::Destroy(*o);
        }
        // Clears the pieces away, so that the next call counts only its own.
        RunFrames(1);
        return made;
    }
    SceneObject* area = nullptr;
};

TEST_F(DebrisTest, OnePieceIsLeftEveryTemplateCanBeDrawnAndAQuittingGameLeavesNone) {
    EXPECT_EQ(Destroy({{"test/DebrisA"}}, false), std::vector<std::string>{"test/DebrisA"});
    EXPECT_TRUE(Destroy({{"test/DebrisA"}}, true).empty());
    EXPECT_TRUE(Destroy({}, false).empty());
    std::set<std::string> drawn;
    // If the three are equally likely, the chance that 60 draws miss a given one is (2/3)^60, less
    // than one in ten billion, so the random choice does not make the test unreliable.
    for (int i = 0; i < 60; ++i)
        for (const std::string& s :
             Destroy({{"test/DebrisA"}, {"test/DebrisB"}, {"test/DebrisC"}}, false))
            drawn.insert(s);
    EXPECT_EQ(drawn.size(), 3u) << "the last template is drawn too";
}

}  // namespace
}  // namespace dusk
