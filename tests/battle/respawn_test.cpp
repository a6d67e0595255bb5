// Bringing the necromancer back: the ad respawn first, blood respawns after, the push, the
// refill, the pause while the popup shows, and the remote values that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/RespawnConfigReference.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/RespawnViewV2.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleNecromancerController.h"
#include "core/settings/SettingsManager.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/AdsManager.h"
#include "tests/battle/Arena.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/LocalAds.h"

namespace dusk::test {
namespace {

using battle::BattleNecromancerController;
using combat_v2::RespawnConfig;
using combat_v2::RespawnViewV2;

// Values chosen so that results can be followed by hand: half health comes back, 20 blood from a
// balance of 30 leaves 10, and an enemy inside 3 units gets a push of 8.
RespawnConfig TestConfig() {
    RespawnConfig c;
    c.healthReplenishPercentage = 0.5f;
    c.capacityReplenishPercentage = 0.5f;
    c.invulnerableDuration = 0.05f;  // so a test can kill it again soon
    c.bloodCost = 20;
    c.pushbackForce = 8;
    c.pushbackRange = 3;
    return c;
}

class RespawnTest : public EconomyTest {
  protected:
    // Everything a death touches is wired before the necromancer exists: the arena, the ads and
    // the context first, then the popup with its buttons, then the controller that points at the
    // popup, and the necromancer last.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(9, false);
        StartIdle(0);
        test::StartAds();
        context = battle::BattleManager::Context();
        context->ReloadMinions();
        auto& provider = engine::Scenes::Active()->CreateObject("Provider");
        provider.AddComponent<combat_v2::CombatContextProvider>().contextReferece = context;
        combat_v2::CombatContextProvider::SetContext(context);
        // The handler notes whether the popup is up at the very moment of the defeat. A check made
        // after the call could not tell if the popup was hidden before or after the defeat was
        // announced.
        context->OnCombatLost().AddLambda([this](auto*) {
            ++lost;
            shownWhenLost = Shown();
        });

        reference = &engine::Resources::Load<combat_v2::RespawnConfigReference>("battle/Respawn");
        // Both the local and the remote copy are set, so the tests get the same numbers whichever
        // of the two the reference hands out.
        reference->data = reference->remoteData = TestConfig();

        auto& window = engine::Scenes::Active()->CreateObject("Respawn");
        // Switched off before the view is added, so the popup starts hidden and Shown() turns true
        // only when a death opens it.
        window.SetActive(false);
        popup = &window.AddComponent<RespawnViewV2>();
        popup->layerMask = engine::PhysicsLayers::GetMask({"enemy"});
        popup->adsBtn = &window.CreateChild("Ad").AddComponent<engine::ui::Button>();
        popup->bloodBtn = &window.CreateChild("Blood").AddComponent<engine::ui::Button>();
        popup->bloodCostTMP = &window.CreateChild("Cost").AddComponent<engine::ui::Label>();
        auto& controller = provider.AddComponent<combat_v2::RespawnController>();
        controller.viewV2 = popup;
        controller.configReference = reference;

        engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
        // The new object gets two frames to start up before its instance is read. If the assertion
        // below fails, gtest skips the test body but still runs TearDown.
        Frames(2);
        necro = BattleNecromancerController::Instance();
        ASSERT_NE(necro, nullptr);
    }
    void TearDown() override {
        AdsManager::SetStandIn(true, false);
        SettingsManager::SetRemoveAds(false);
        arena.reset();
        EconomyTest::TearDown();
    }
    static void Frames(int n) { RunFrames(n); }
    // Kills the necromancer once its invulnerability after a respawn has worn off.
    void Kill() {
        // The wait is capped at 30 frames so that a status which never ends fails the test instead
        // of hanging it. The configured 0.05 s is far shorter than that.
        for (int i = 0; i < 30 && necro->Health()->StatusEffects->HasStatus(
                                      battle::StatusEffectType::Invulnerable);
             ++i)
            Frames(1);
        // The damage is far above any health a unit has here, so one hit is enough. The five
        // frames after it give the death time to reach the controller and open the popup.
        battle::TakeDamageInfo kill(nullptr, 1e9, 0, false, false);
        necro->Health()->TakeDamage(kill);
        Frames(5);
    }
    bool Shown() const { return popup->object().activeSelf(); }
    bool AdOffered() const { return popup->adsBtn->object().activeSelf(); }
    bool BloodOffered() const { return popup->bloodBtn->object().activeSelf(); }
    // A share of the maximum instead of a health number, so the expected 0.5 holds whatever
    // maximum the necromancer has.
    double HealthShare() const { return necro->Health()->Health() / necro->Health()->maxHealth; }

    // The arena is the one thing the fixture owns; the pointers below belong to the scene or the
    // resources.
    std::unique_ptr<Arena> arena;
    battle::CampaignBattleContextAsset* context = nullptr;
    combat_v2::RespawnConfigReference* reference = nullptr;
    RespawnViewV2* popup = nullptr;
    // Taken once in SetUp and kept across respawns, because a respawn revives the same object.
    // After a defeat the object goes, so tests then ask Instance() and leave this pointer alone.
    BattleNecromancerController* necro = nullptr;
    // A count and not a flag, so a defeat announced twice is caught.
    int lost = 0;
    bool shownWhenLost = false;
};

// The first respawn is the ad's: with ad removal it comes at once and shows no ad, otherwise it
// comes when the ad has finished (a frame later), with or without blood.
struct FirstRespawnCase {
    const char* name;
    bool removeAds;
    double blood;
    // True when the respawn is finished inside the OnInput call itself, with no ad in between.
    bool adAtOnce;
};
void PrintTo(const FirstRespawnCase& c, std::ostream* os) { *os << c.name; }

class FirstRespawnTest : public RespawnTest,
                         public ::testing::WithParamInterface<FirstRespawnCase> {};

TEST_P(FirstRespawnTest, TheAdRespawnNeedsNoBlood) {
    const FirstRespawnCase& c = GetParam();
    SettingsManager::SetRemoveAds(c.removeAds);
    if (c.blood > 0) IdleManager::AddPremiumCurrency(c.blood, 0);
    Kill();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(AdOffered());
    // Holds in the case with 50 blood too: having enough blood does not bring the blood button
    // forward on the first death.
    EXPECT_FALSE(BloodOffered());
    EXPECT_TRUE(popup->adsBtn->interactable);
    EXPECT_TRUE(context->PausedWithAnimations());

    // True accepts the respawn on offer and false gives up. The popup itself decides whether
    // accepting means an ad or blood.
    popup->OnInput(true);
    if (!c.adAtOnce) {
        EXPECT_TRUE(Shown()) << "waits for the ad";
        EXPECT_EQ(AdsManager::LastPlacement(), "Respawn");
        popup->OnInput(true);  // pressed again while the ad plays: nothing
        Frames(2);
    } else {
        EXPECT_EQ(AdsManager::LastPlacement(), "") << "no ad with ad removal";
    }
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(context->PausedWithAnimations());
    // Exactly one: had the second press during the ad counted as well, this would read 2.
    EXPECT_EQ(popup->_respawns, 1);
    // The killing blow left nothing, so the share is just the configured healthReplenishPercentage
    // of 0.5.
    EXPECT_DOUBLE_EQ(HealthShare(), 0.5);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.blood) << "the ad respawn costs nothing";
    EXPECT_EQ(lost, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstRespawnTest,
                         ::testing::Values(FirstRespawnCase{"AdWithoutBlood", false, 0, false},
                                           FirstRespawnCase{"AdWithBlood", false, 50, false},
                                           FirstRespawnCase{"AdRemovalAtOnce", true, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// One run through the whole sequence with 30 blood: the first respawn is free, the second takes 20
// and leaves 10, and the third death finds no respawn left and goes straight to defeat.
TEST_F(RespawnTest, AdThenBloodThenTheThirdDeathEndsTheBattle) {
    IdleManager::AddPremiumCurrency(30, 0);
    Kill();
    popup->OnInput(true);
    Frames(2);
    ASSERT_EQ(popup->_respawns, 1);

    Kill();
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(AdOffered());
    EXPECT_TRUE(BloodOffered());
    EXPECT_TRUE(popup->bloodBtn->interactable);
    // Only the number is looked for, so the label is free to carry an icon or other text around
    // it.
    EXPECT_NE(popup->bloodCostTMP->text.find("20"), std::string::npos);
    // No frame runs between this press and the checks: a blood respawn is paid for and carried out
    // within the call, unlike one that waits for an ad.
    popup->OnInput(true);
    EXPECT_FALSE(Shown());
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 10);
    EXPECT_EQ(popup->_respawns, 2);

    Kill();  // the default allows two
    EXPECT_FALSE(Shown());
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(context->PausedWithAnimations());
    // The defeat is announced at once, but the necromancer's object needs some frames to go before
    // Instance() returns null.
    Frames(3);
    EXPECT_EQ(BattleNecromancerController::Instance(), nullptr);
}

// The balance is zero, so the second death offers a button that cannot be pressed. Accepting
// anyway counts as giving up: one defeat, no second respawn and nothing charged.
TEST_F(RespawnTest, ABloodRespawnWithoutEnoughBloodGivesUp) {
    Kill();
    popup->OnInput(true);
    Frames(2);
    Kill();
    EXPECT_FALSE(popup->bloodBtn->interactable);
    popup->OnInput(true);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(popup->_respawns, 1);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 0);
}

TEST_F(RespawnTest, AFailedAdKeepsThePopupAndALateAdAfterGivingUpRevivesNobody) {
    AdsManager::SetStandIn(true, true);
    Kill();
    popup->OnInput(true);
    Frames(2);
    EXPECT_TRUE(Shown()) << "a failed ad leaves the popup open";
    // The flag must be cleared by the failure, since a press is ignored while a result is awaited
    // and the player could not try again.
    EXPECT_FALSE(popup->_waitingResult);

    // The player tries again and gives up before the ad finishes.
    AdsManager::SetStandIn(true, false);
    popup->OnInput(true);
    EXPECT_TRUE(popup->_waitingResult);
    popup->OnInput(false);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(shownWhenLost) << "the defeat screen opens on a hidden popup";
    // The ad finishes within these frames. Its success arrives after the player gave up, so it
    // must neither count as a respawn nor bring about a second defeat.
    Frames(3);
    EXPECT_EQ(popup->_respawns, 0);
    EXPECT_EQ(BattleNecromancerController::Instance(), nullptr) << "stays dead";
    EXPECT_EQ(lost, 1);
}

TEST_F(RespawnTest, HidingThePopupWhileAnAdPlaysDropsItsOutcome) {
    Kill();
    popup->OnInput(true);
    popup->Hide();
    Frames(3);
    EXPECT_EQ(popup->_respawns, 0);
    EXPECT_FALSE(popup->_waitingResult);
    // Still dead, as the finished ad was ignored, but the object is there to be asked because
    // nobody has given up.
    EXPECT_FALSE(necro->Health()->IsValid());
}

TEST_F(RespawnTest, NoPopupOnceTheStageIsWon) {
    // Set before the death, since the controller looks at it when the necromancer dies. A death
    // after the win is then neither a respawn offer nor a defeat.
    combat_v2::RespawnController::Instance()->currentStageComplete = true;
    Kill();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(lost, 0);
}

TEST_F(RespawnTest, ThePushReachesOnlyEnemiesInRangeAndLeavesTheColliderAsItWas) {
    // With the necromancer at the origin the first enemy stands about 1.58 away (the root of 1.5²
    // + 0.5²) and the second 6 away, on either side of the push range of 3.
    arena->AddEnemy(EnemyType::Infantry, 1.5f, 0.5f);
    arena->AddEnemy(EnemyType::Infantry, 0, 6);
    Frames(3);
    auto enemies = engine::Engine::FindObjectsOfType<battle::BattleEnemyController>(false);
    ASSERT_EQ(enemies.size(), 2u);
    auto* area = dynamic_cast<engine::CircleCollider*>(necro->Health()->Collider());
    ASSERT_NE(area, nullptr);
    const float radius = area->radius;
    Kill();
    // Enemies walk, so whatever speed they had is cleared first; what is measured afterwards comes
    // from the push alone.
    for (auto* e : enemies) e->Health()->rigidbody2D->velocity = {0, 0};
    // With ad removal the respawn happens inside OnInput, so no frame passes in which drag or
    // walking could change the pushed velocity before it is checked.
    SettingsManager::SetRemoveAds(true);
    popup->OnInput(true);
    EXPECT_FLOAT_EQ(area->radius, radius);
    // The push goes straight up, 8 in y and 0 in x, although this enemy stands off to one side.
    // The indexes rely on the search returning enemies in the order they were added.
    EXPECT_FLOAT_EQ(enemies[0]->Health()->rigidbody2D->velocity.y, 8);
    EXPECT_FLOAT_EQ(enemies[0]->Health()->rigidbody2D->velocity.x, 0);
    EXPECT_FLOAT_EQ(enemies[1]->Health()->rigidbody2D->velocity.y, 0) << "out of range";
}

// A remote value that would corrupt the battle is refused and the previous one stays.
struct RefusedCase {
    const char* name;
    const char* json;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedRespawnValueTest : public EngineTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRespawnValueTest, ThePreviousValueStays) {
    auto& asset = engine::Resources::Load<combat_v2::RespawnConfigReference>("battle/Respawn");
    asset.useRemote = true;
    // A copy, so it keeps the old numbers even if ApplyRemote changes the asset.
    const RespawnConfig before = asset.Value();
    EXPECT_FALSE(asset.ApplyRemote(GetParam().json));
    EXPECT_EQ(asset.Value().bloodCost, before.bloodCost);
    EXPECT_FLOAT_EQ(asset.Value().pushbackRange, before.pushbackRange);
    EXPECT_FLOAT_EQ(asset.Value().healthReplenishPercentage, before.healthReplenishPercentage);
    // A good value straight after the refused one is taken, which shows that a refusal neither
    // blocks later updates nor comes from refusing everything.
    EXPECT_TRUE(asset.ApplyRemote(R"({"bloodCost": 5, "pushbackRange": 2, "respawns": 3})"));
    EXPECT_EQ(asset.Value().bloodCost, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRespawnValueTest,
    ::testing::Values(RefusedCase{"NegativeBloodCost", R"({"bloodCost": -20})"},
                      RefusedCase{"NegativeHealthShare", R"({"healthReplenishPercentage": -1})"},
                      RefusedCase{"NegativeRefill", R"({"capacityReplenishPercentage": -0.5})"},
                      RefusedCase{"NegativePushRange", R"({"pushbackRange": -3})"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
