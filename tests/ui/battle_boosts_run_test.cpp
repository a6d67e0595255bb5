// The whole game, headless, in a scenario battle with the offers brought on at once: the
// Didozo-aid offer is tapped, its popup paid by an ad and closed; the fresh-recruits offer is
// tapped, the wheel spun by mouse and a card gains recruits. Screenshots show the offers, a
// running-boost timer with floating numbers, the hit fog, and the spikes of quick hits (into
// $DUSK_SHOT_DIR when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/components/TargetableComponent.h"
#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BoosterDidozoAidController.h"
#include "battle/flow/FreshRecruitsController.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/views/BoostViews.h"
#include "battle/views/FreshRecruitsView.h"
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneIndices.h"
#include "core/units/TakeDamageInfo.h"
#include "economy/BoosterAutoCollectController.h"
#include "economy/BoosterDropRateController.h"
#include "economy/BoosterManaRegenController.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/AdsManager.h"
#include "scenes/BattleHud.h"
#include "scenes/CampaignBattleScene.h"
#include "tests/ui/home_fixture.h"
#include "ui/BoostVFX.h"
#include "ui/FloatingDamageText.h"

namespace dusk::test {
namespace {

class BattleBoostsRunTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Start(true);
        AdsManager::SetStandIn(/*ready=*/true, /*fails=*/false);  // ads pay at once
        const std::string answer = CampaignBattleScene::StartCommand({"VillageRoad"});
        ASSERT_TRUE(RunUntil([] {
            engine::Scene* s = engine::Scenes::Active();
            auto* aid = BoosterDidozoAidController::Instance();
            auto* fresh = FreshRecruitsController::Instance();
            return s && s->buildIndex() == kCampaignBattleScene && aid && aid->initialized &&
                   fresh && fresh->initialized && battle::ManaController::Instance() &&
                   !battle::ManaController::Instance()->Spenders().empty();
        })) << answer;
        RunFor(0.5);
        // The first tutorial battle leaves auto battle on, and it is kept; these runs begin with
        // it off, switched off with the mouse as a player would.
        if (battle::AutoBattleController* autoBattle = battle::AutoBattleController::Instance();
            autoBattle && autoBattle->IsActive())
            Play("tap-object Canvas/AutoBattle");
        ASSERT_FALSE(battle::AutoBattleController::Instance() &&
                     battle::AutoBattleController::Instance()->IsActive());
    }
    static int Recruits() {
        int n = 0;
        for (const battle::IManaSpenderView* s : battle::ManaController::Instance()->Spenders())
            n += s->Count();
        return n;
    }
    static bool Active(const char* path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    }
};

TEST_F(BattleBoostsRunTest, OffersAreTakenByMouseAndTheWheelAddsRecruits) {
    int activated = 0;
    auto counter =
        EventManager::BOOST_ACTIVATED.AddLambda([&](const EventSender&) { ++activated; });
    BoosterDidozoAidController::Instance()->cooldownTime = 0;
    FreshRecruitsController::Instance()->cooldownTime = 0;
    RunFor(1);
    ASSERT_TRUE(Active("Canvas/Boosts/DidozoAidOffer/Button"));
    ASSERT_TRUE(Active("Canvas/Boosts/FreshRecruitsOffer/Button"));
    SaveShot("battle_offers.png");

    Play("tap-object Canvas/Boosts/DidozoAidOffer/Button");
    ASSERT_TRUE(Active("Canvas/DidozoAidPopup/Window"));
    SaveShot("battle_didozo_popup.png");
    Play("tap-object Canvas/DidozoAidPopup/Window/Watch");
    RunFor(0.5);
    EXPECT_FALSE(Active("Canvas/DidozoAidPopup/Window")) << "paid and closed";
    EXPECT_EQ(activated, 1);

    const int before = Recruits();
    Play("tap-object Canvas/Boosts/FreshRecruitsOffer/Button");
    ASSERT_TRUE(Active("Canvas/FreshRecruitsPopup/Window"));
    Play("tap-object Canvas/FreshRecruitsPopup/Window/Spin");
    RunFor(0.8);
    SaveShot("battle_wheel_spinning.png");
    ASSERT_TRUE(RunUntil([] { return !Active("Canvas/FreshRecruitsPopup/Window"); }, 600));
    RunFor(2);  // the recruits fly to their card
    EXPECT_GT(Recruits(), before);
    EXPECT_EQ(activated, 2);
    EventManager::BOOST_ACTIVATED.Remove(counter);
}

TEST_F(BattleBoostsRunTest, ABuffTimerNumbersAndTheHitFogShow) {
    BoosterMinionSpeedController::Instance()->Activate(0);
    ASSERT_TRUE(
        RunUntil([] { return engine::Engine::FindObjectOfType<battle::BattleEnemyController>(); }));
    auto* enemy = engine::Engine::FindObjectOfType<battle::BattleEnemyController>();
    for (double amount : {12.0, 250.0}) {
        battle::TakeDamageInfo hit(nullptr, amount, 0, false, false);
        hit.isCritical = amount > 100;
        enemy->Health()->OnTakeDamage().Raise(enemy->Health(), hit);
    }
    battle::BattleNecromancerController::NecromancerHit.Raise(
        battle::BattleNecromancerController::Instance(), 0.35);
    RunFor(0.1);
    EXPECT_TRUE(Active("Canvas/ActiveBuffs")) << "the speed boost's timer";
    EXPECT_NE(engine::Engine::FindObjectOfType<FloatingDamageText>(), nullptr);
    SaveShot("battle_buff_numbers_fog.png");
}

TEST_F(BattleBoostsRunTest, QuickHitsFlashSpikesOverTheFogAtTheScreenEdge) {
    // Three flashes overlap at most (one per spike delay within a flash's fade): the shot is
    // taken just after the third.
    for (double health : {0.7, 0.6, 0.5}) {
        RunFor(0.11);  // past the spike delay
        battle::BattleNecromancerController::NecromancerHit.Raise(
            battle::BattleNecromancerController::Instance(), health);
    }
    RunFor(0.02);
    engine::SceneObject* screen = engine::InputScript::FindPath("Canvas/HitOverlay/Screen");
    ASSERT_NE(screen, nullptr);
    const auto* image = screen->GetComponent<engine::ui::Image>();
    ASSERT_NE(image->shadedImage(), 0u) << "drawn by the material's shader";
    const engine::Raster r = engine::Sprites::RasterFor(image->shadedImage(), 0);
    ASSERT_FALSE(r.empty());
    float least = 1, most = 0;
    for (int x = 0; x < r.width; ++x) {
        least = std::min(least, r.AlphaAt(x, 0));
        most = std::max(most, r.AlphaAt(x, 0));
    }
    EXPECT_GT(least, 0.2f) << "fog all along the top edge";
    EXPECT_GT(most - least, 0.1f) << "spikes stand out of it";
    EXPECT_EQ(r.AlphaAt(r.width / 2, r.height / 2), 0) << "the middle stays clear";
    SaveShot("battle_hit_spikes.png");
}

// The three boosts without an offer button: with auto battle on and no ads, the mana boost's
// offer is taken by itself and its badge glows and counts down; their popups tell their terms.
TEST_F(BattleBoostsRunTest, AutoBattleWithoutAdsTakesTheManaBoostAndItsBadgeGlows) {
    ASSERT_NE(BoosterDropRateController::Instance(), nullptr);
    ASSERT_NE(BoosterAutoCollectController::Instance(), nullptr);
    auto* mana = BoosterManaRegenController::Instance();
    ASSERT_NE(mana, nullptr);
    ASSERT_TRUE(RunUntil([mana] { return mana->initialized; }));
    EXPECT_EQ(BoosterManaRegenController::ManaRegenModifier(), 0) << "none before it is taken";

    SettingsManager::SetRemoveAds(true);
    Play("tap-object Canvas/AutoBattle");
    mana->cooldownTime = 0;
    RunFor(3);  // the offer shows, and two seconds on auto battle takes it
    EXPECT_TRUE(mana->IsActive());
    EXPECT_EQ(BoosterManaRegenController::ManaRegenModifier(), mana->Modifier());
    EXPECT_GT(mana->Modifier(), 0);
    EXPECT_TRUE(Active("Canvas/ActiveBuffs")) << "its badge and timer";
    engine::SceneObject* glow = battle::BattleNecromancerController::Instance()->object().Find(
        BattleHud::GlowName(PeriodicBoostType::ManaRegen));
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf()) << "the necromancer glows while it runs";
    auto* vfx = glow->GetComponent<BoostVFX>();
    ASSERT_NE(vfx->ActivationParticle.get(), nullptr);
    EXPECT_TRUE(vfx->ActivationParticle->isPlaying());
    SaveShot("battle_mana_boost_glow.png");

    mana->boostTime = 0.01;  // ends on the next frame
    RunFor(0.2);
    EXPECT_TRUE(vfx->IsDisabling) << "the glow fades after the boost";
    RunFor(vfx->FadeOutDuration + 0.2);
    EXPECT_FALSE(glow->activeSelf());
    // A second boost lights it again, its sparks running anew.
    mana->Activate(0);
    RunFor(0.2);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(vfx->ActivationParticle->isPlaying());
    mana->boostTime = 0.01;
    RunFor(vfx->FadeOutDuration + 0.5);
    SettingsManager::SetRemoveAds(false);
    Play("tap-object Canvas/AutoBattle");

    for (const auto& [path, words] :
         {std::pair{"Canvas/ManaRegenPopup/Window", "50% faster"},
          std::pair{"Canvas/DropRatePopup/Window", "25% more loot"},
          std::pair{"Canvas/AutoCollectPopup/Window", "by itself for"}}) {
        engine::SceneObject* window = engine::InputScript::FindPath(path);
        ASSERT_NE(window, nullptr) << path;
        window->SetActive(true);
        RunFor(0.1);
        const auto* body = window->Find("Body")->GetComponent<engine::ui::Label>();
        EXPECT_NE(body->text.find(words), std::string::npos) << path << ": " << body->text;
        window->SetActive(false);
        RunFor(0.1);
    }
}

}  // namespace
}  // namespace dusk::test
