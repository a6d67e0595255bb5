// The ends of a campaign battle, played on the authored first stage through the whole game:
// a won stage grants its rewards once, is saved cleared and leads back to the menu; a lost
// one goes through the ad and blood respawns to the defeat screen and Try again re-enters it,
// the blood paid once from the wallet the home screen left;
// a tapped loot object grants its reward, a card one into the cards bag at home, once. Each road
// writes a screenshot of what it shows (into $DUSK_SHOTS when that is set).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/components/BattleLootController.h"
#include "battle/components/EndWaveScript.h"
#include "battle/components/LootableEnemiesManager.h"
#include "battle/components/TargetableComponent.h"
#include "battle/components/UnopenedLootView.h"
#include "battle/flow/AutoBattleControllerBase.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/DefeatView.h"
#include "battle/flow/VictoryView.h"
#include "battle/flow/WaveController.h"
#include "battle/misc/CameraManager.h"
#include "battle/misc/OutOfMapComponent.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/RespawnViewV2.h"
#include "battle/second_generation/ShieldControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "campaign/CampaignManager.h"
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "core/units/TargetLookup.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/RewardMinionCardPooledView.h"
#include "online/AdsManager.h"
#include "platform/Preferences.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using battle::BattleManager;
using battle::BattleNecromancerController;

class BattleEndRoadTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Start(true);
        AdsManager::SetStandIn(/*ready=*/true, /*fails=*/false);  // ads pay at once
        EventManager::STAGE_COMPLETED.AddLambda(
            [this](const EventSender&, int stage) { completed.push_back(stage); });
    }
    // Enters the first stage and waits for its necromancer.
    void EnterFirstStage() {
        BattleManager::EnterCampaign(0);
        ASSERT_TRUE(RunUntil([] {
            engine::Scene* s = engine::Scenes::Active();
            return s && s->buildIndex() == kCampaignBattleScene &&
                   BattleNecromancerController::Instance() &&
                   engine::InputScript::FindPath("Canvas/AutoBattle");
        })) << "the battle never came";
        RunFor(0.5);
    }
    void Shot(const std::string& name) {
        const char* shots = std::getenv("DUSK_SHOTS");
        const std::filesystem::path file = (shots ? std::filesystem::path(shots) : dir) / name;
        std::string error;
        EXPECT_TRUE(display->SaveScreenshot(file.string(), error)) << error;
    }
    void Tap(const std::string& path) {
        ASSERT_NE(engine::InputScript::FindPath(path), nullptr) << path;
        script = engine::InputScript::Parse("tap-object " + path);
        frame = 0;
        Frame();
        Frame();
    }
    static void KillNecromancer() {
        BattleNecromancerController* n = BattleNecromancerController::Instance();
        ASSERT_NE(n, nullptr);
        battle::TakeDamageInfo kill(nullptr, 1e15, 0, false, false);
        n->Health()->TakeDamage(kill);
    }
    // Drops loot at a fixed point and waits until it rests.
    battle::BattleLootController* DropLoot() {
        auto* manager = battle::LootableEnemiesManager::Instance();
        if (!manager) return nullptr;
        manager->LootableEnemyKilled(1, {1, 8, 0});
        RunFor(1.6);
        return engine::Engine::FindObjectOfType<battle::BattleLootController>();
    }
    void TapLoot(const battle::BattleLootController& loot) {
        const engine::Vec2 c =
            engine::Screen::ToPixel(engine::ui::RectOf(loot.canvas->object()).ScreenCenter());
        script = engine::InputScript::Parse("tap " + std::to_string(static_cast<int>(c.x)) + " " +
                                            std::to_string(static_cast<int>(c.y)));
        frame = 0;
        RunFor(0.5);
    }
    // Cards of that definition in the cards bag.
    static int CardsOf(int index) {
        int n = 0;
        for (const auto& item : InventoryManager::CardsBag()->Items()) n += item->Index == index;
        return n;
    }
    static bool Active(const char* path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    }
    static int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& line : engine::Log::Recent())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
    static std::string MarkerState(const battle::EndWaveScript& marker) {
        return marker.animator->GetCurrentStateInfo().name();
    }
    // The sprite the marker's animator gave its badge.
    static std::string MarkerBadge(const battle::EndWaveScript& marker) {
        return marker.animator->object().GetComponent<engine::ui::Image>()->sprite();
    }
    std::vector<int> completed;
};

TEST_F(BattleEndRoadTest, AWonStageGrantsOnceIsSavedClearedAndTheMenuLoadsHome) {
    EnterFirstStage();
    platform::Preferences::SetInt("HighScore_0_0", 123);
    platform::Preferences::SetString("HighScoreTeam_0_0", "slot0");
    auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
    ASSERT_NE(victory, nullptr);
    const int savesBefore = LogCount("Saved campaign.save");
    // Every enemy falls as soon as it comes, until the waves ask for the victory.
    ASSERT_TRUE(RunUntil(
        [&] {
            KillEnemies();
            return victory->Granted();
        },
        60 * 600))
        << "the waves never ended";
    const std::vector<CurrencyDouble> rewards =
        CampaignManager::Instance()->StageRewards(0, StageDifficulty::Normal, 0);
    ASSERT_FALSE(rewards.empty());
    const auto pile = IncomeSystem::Instance()->RuntimeData().tempStash;
    victory->Show();  // asked again: nothing more
    EXPECT_EQ(IncomeSystem::Instance()->RuntimeData().tempStash, pile);
    for (const CurrencyDouble& r : rewards) {
        double inPile = 0;
        for (const CurrencyDouble& p : pile)
            if (p.type == r.type) inPile += p.amount;
        EXPECT_DOUBLE_EQ(inPile, r.amount) << static_cast<int>(r.type) << " once";
    }
    EXPECT_FALSE(platform::Preferences::Has("HighScore_0_0"));
    EXPECT_FALSE(platform::Preferences::Has("HighScoreTeam_0_0"));
    EXPECT_EQ(CampaignManager::Progress().progress.at(0).state, StageState::Completed);

    // The screen comes after 3 s of game time with one line per reward above zero.
    EXPECT_FALSE(Active("Canvas/Victory"));
    RunFor(3.2);
    ASSERT_TRUE(Active("Canvas/Victory"));
    size_t lines = 0;
    for (const CurrencyDouble& r : rewards) lines += r.amount > 0;
    EXPECT_EQ(engine::InputScript::FindPath("Canvas/Victory/Window/Rewards")->childCount(), lines);
    Shot("victory.png");

    victory->Menu();
    Tap("Canvas/Victory/Window/Menu");  // a second press: nothing more
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == kMainScene;
    }));
    EXPECT_EQ(completed, std::vector<int>{0}) << "STAGE_COMPLETED once";
    EXPECT_GT(LogCount("Saved campaign.save"), savesBefore) << "the cleared stage is saved";
}

// The battle's camera shows part of the lane and climbs after the foremost minion, never down.
// The minions are held below their ceiling, so it climbs no more than the ceiling's height above
// where it was aimed (2.2 + 1.1 x 0.9 = 3.19, from 1.6; it was 4.9 from 4.5 while the camera
// showed the whole field and barely moved): the lane and the necromancer stay in view above the
// card bar. On auto battle the minions walk up from their summon line and the camera visibly
// follows them. A shake or a restart of the camera manager leaves it on the lane.
TEST_F(BattleEndRoadTest, TheCameraManagerKeepsTheLaneInViewWhileTheNecromancerStands) {
    EnterFirstStage();
    CameraManager* cameras = CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    ASSERT_EQ(cameras->MainCamera.get(), engine::Camera::main());
    ASSERT_TRUE(cameras->LimitCamera);
    // Where the camera starts on the map, and where a restart puts it back.
    const float mapStart = cameras->LimitCamera->transform().position().y + cameras->OffsetCamera;
    const engine::Vec3 start = engine::Camera::main()->transform().position();
    float last = start.y;
    const auto onTheLane = [&] {
        const engine::Vec3 at = engine::Camera::main()->transform().position();
        EXPECT_GE(at.y, last - 1e-3) << "the camera never moves down";
        last = at.y;
        EXPECT_LE(at.y, 3.19f + 1e-3) << "no higher than the minions' ceiling takes it";
        EXPECT_NEAR(at.x, start.x, 1e-3);
        // The necromancer's stand (0) above the card bar (150 of the view's 960 pixels).
        const float bottom = at.y - engine::Camera::main()->orthographicSize;
        EXPECT_LT(bottom + 2 * engine::Camera::main()->orthographicSize * 150 / 960, -0.3f);
    };
    // The enemies' spawn (from 8.5) lies above the starting view's top edge: they walk in.
    EXPECT_LT(mapStart + engine::Camera::main()->orthographicSize, 8.5f);
    EXPECT_GE(start.y, mapStart - 1e-3);
    RunFor(4);
    onTheLane();
    auto* autoBattle = engine::Engine::FindObjectOfType<battle::AutoBattleControllerBase>(true);
    ASSERT_NE(autoBattle, nullptr);
    if (!autoBattle->IsActive()) Tap("Canvas/AutoBattle");
    ASSERT_TRUE(autoBattle->IsActive());
    RunFor(8);
    onTheLane();
    EXPECT_GT(last, mapStart + 0.6f) << "the camera follows the minions up the lane";
    CameraManager::Shake({0.2f, 0.2f, 0}, 0.3f);
    RunFor(1);
    CameraManager::Restart();
    last = mapStart;  // back at the start of the map, and from there on the lane again
    RunFor(0.2);
    onTheLane();
}

// The night light's glow over the lane follows the player's setting from one frame to the next.
TEST_F(BattleEndRoadTest, TheNightLightGlowsOverTheLaneOnlyWhileItsSettingIsOn) {
    EnterFirstStage();
    engine::SceneObject* night = engine::InputScript::FindPath("Battle/Background/NightLight");
    ASSERT_NE(night, nullptr);
    const auto* glow = night->GetComponent<engine::SpriteRenderer>();
    for (bool on : {true, false, true}) {
        SettingsManager::SetNightLight(on);
        Frame();
        EXPECT_EQ(glow->enabled(), on);
    }
    SettingsManager::SetNightLight(false);
}

TEST_F(BattleEndRoadTest, ALostStageRespawnsForAnAdThenForBloodThenShowsTheDefeatAndTriesAgain) {
    // Blood earned at home is what the battle's wallet holds.
    IdleManager::AddPremiumCurrency(50, 0);
    const double blood = IdleManager::PremiumCurrency();
    EnterFirstStage();
    ASSERT_TRUE(RunUntil([] { return IdleManager::IsReady(); }));
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood) << "the battle reads the home's blood";
    auto* popup = engine::Engine::FindObjectOfType<combat_v2::RespawnViewV2>(true);
    ASSERT_NE(popup, nullptr);
    KillNecromancer();
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Respawn/Window"); }, 120));
    EXPECT_TRUE(Active("Canvas/Respawn/Window/Ad"));
    EXPECT_FALSE(Active("Canvas/Respawn/Window/Blood"));
    RunFor(0.5);  // the popup has settled
    Shot("respawn.png");
    Tap("Canvas/Respawn/Window/Ad");
    RunFor(0.2);
    EXPECT_FALSE(Active("Canvas/Respawn/Window"));
    EXPECT_GT(BattleNecromancerController::Instance()->Health()->Health(), 0);
    auto* shield = engine::Engine::FindObjectOfType<combat_v2::ShieldControllerV2>();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->active) << "the shield shows while it is invulnerable";

    // The second death offers the blood respawn, paid from the wallet.
    const combat_v2::RespawnConfig config = combat_v2::RespawnController::Instance()->Config();
    ASSERT_GE(blood, config.bloodCost);
    RunFor(config.invulnerableDuration + 0.5);
    KillNecromancer();
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Respawn/Window/Blood"); }, 120));
    EXPECT_FALSE(Active("Canvas/Respawn/Window/Ad"));
    // It takes the hidden ad button's place, so no gap opens over Give up.
    const auto& bloodRect = engine::ui::RectOf(Object("Canvas/Respawn/Window/Blood"));
    const auto& adRect = engine::ui::RectOf(Object("Canvas/Respawn/Window/Ad"));
    EXPECT_EQ(bloodRect.anchoredPosition().y, adRect.anchoredPosition().y);
    EXPECT_EQ(bloodRect.anchorMin.y, adRect.anchorMin.y);
    Frame();
    EXPECT_TRUE(engine::InputScript::FindPath("Canvas/Respawn/Window/Blood")
                    ->GetComponent<engine::ui::Button>()
                    ->interactable);
    RunFor(0.5);
    Shot("respawn_blood.png");
    Tap("Canvas/Respawn/Window/Blood");
    RunFor(0.2);
    EXPECT_FALSE(Active("Canvas/Respawn/Window"));
    EXPECT_GT(BattleNecromancerController::Instance()->Health()->Health(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood - config.bloodCost);

    // The third death ends the battle without asking.
    RunFor(config.invulnerableDuration + 0.5);
    KillNecromancer();
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Defeat"); }, 120));
    EXPECT_FALSE(Active("Canvas/Respawn/Window"));
    auto* defeat = engine::Engine::FindObjectOfType<battle::DefeatView>(true);
    EXPECT_EQ(defeat->waves.size(), BattleManager::Context()->Waves().size());
    RunFor(2.5);  // real time: the game is stopped under the screen
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0);
    // "Defeated by" shows exactly with a portrait to show under it, never over an empty one.
    const bool named = !defeat->defeatedByImg->sprite().empty();
    EXPECT_EQ(Active("Canvas/Defeat/Window/DefeatedBy"), named);
    EXPECT_EQ(defeat->defeatedByImg->enabled(), named);
    EXPECT_FALSE(defeat->glowSprite->sprite().empty()) << "a light, not a bare square";
    // The respawns gave the enemies time to hurt the first wave's health a little: the bar
    // stays inside that wave's share, and its marker shows the health left.
    const float height = defeat->barParent->size().y - battle::DefeatView::BAR_HEIGHT_OFFSET;
    ASSERT_FALSE(defeat->waves.empty());
    const float share = height / static_cast<float>(defeat->waves.size());
    EXPECT_GE(defeat->barFill->sizeDelta.y, height * battle::DefeatView::kMinimumProgress);
    EXPECT_LT(defeat->barFill->sizeDelta.y, share);
    const std::string& left = defeat->waves[0]->healthText->text;
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back(), '%');
    EXPECT_GT(std::stoi(left), 0);
    // The marker plays its lost state on the paused screen, and its badge shows it.
    ASSERT_NE(defeat->waves[0]->animator.get(), nullptr);
    EXPECT_EQ(MarkerState(*defeat->waves[0]), "Loss");
    EXPECT_EQ(MarkerBadge(*defeat->waves[0]), "WaveLost");
    Shot("defeat.png");

    engine::Scene* lost = engine::Scenes::Active();
    Tap("Canvas/Defeat/Window/TryAgain");
    defeat->TryAgain();  // a second press: nothing more
    int entered = 0;
    engine::Scene* seen = lost;
    for (int i = 0; i < 600; ++i) {
        Frame();
        engine::Scene* s = engine::Scenes::Active();
        if (s && s != seen && s->buildIndex() == kCampaignBattleScene) ++entered;
        if (s) seen = s;
    }
    EXPECT_EQ(entered, 1) << "the stage is entered again, once";
    EXPECT_NE(BattleNecromancerController::Instance(), nullptr);
    // The new battle's wallet, and the home's after it, hold what was left: paid once.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood - config.bloodCost);
    auto* menu = engine::Engine::FindObjectOfType<battle::DefeatView>(true);
    ASSERT_NE(menu, nullptr);
    menu->Menu();
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == kMainScene && IdleManager::IsReady();
    }));
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood - config.bloodCost);
}

// A loss in the second wave: the bar passes the first wave's point, so that marker is won and
// the second is the one lost.
TEST_F(BattleEndRoadTest, ALossInTheSecondWaveMarksTheFirstWaveWon) {
    EnterFirstStage();
    auto* defeat = engine::Engine::FindObjectOfType<battle::DefeatView>(true);
    ASSERT_NE(defeat, nullptr);
    ASSERT_GE(BattleManager::Context()->Waves().size(), 3u);
    // The first wave's enemies fall one a frame, then one enemy of the second. Only live ones:
    // a forced kill leaves its health while the enemy plays its death, and when the wave ends
    // before that is over (how far depends on the frame the battle loaded on) damage to it
    // counts for nothing.
    auto live = [](const auto& e) {
        return e.target && e.target->IsValidForDamage() && e.target->Health() > 0;
    };
    std::set<uint64_t> firstWave;
    auto killOne = [&] {
        for (auto& [id, e] : battle::misc::TargetLookup::Enemies()) firstWave.insert(id);
        for (auto& [id, e] : battle::misc::TargetLookup::Enemies())
            if (live(e)) {
                e.target->ForceKill();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            if (battle::WaveController::Wave() >= 2) return true;
            killOne();
            return false;
        },
        60 * 300))
        << "the second wave never came";
    // Killed by damage, so the wave's health drops with it; the second wave can begin while
    // one of the first still stands, and that one does not count.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto& [id, e] : battle::misc::TargetLookup::Enemies())
                if (live(e) && !firstWave.contains(id)) {
                    battle::TakeDamageInfo kill(nullptr, 1e15, 0, false, false);
                    e.target->TakeDamage(kill);
                    return true;
                }
            return false;
        },
        600))
        << "no enemy of the second wave came";
    RunFor(1);  // the wave bar catches up
    ASSERT_GT(defeat->WaveProgress(), 0.1f) << "part of the second wave cleared";
    ASSERT_EQ(battle::WaveController::Wave(), 2);
    KillNecromancer();
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Respawn/Window/GiveUp"); }, 120));
    Tap("Canvas/Respawn/Window/GiveUp");
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Defeat"); }, 120));
    RunFor(2.5);
    ASSERT_EQ(defeat->waves.size(), BattleManager::Context()->Waves().size());
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0) << "the markers play on the paused screen";
    const std::pair<const char*, const char*> shown[] = {
        {"Win", "WaveWon"}, {"Loss", "WaveLost"}, {"Idle", "Lock"}};
    for (size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_EQ(MarkerState(*defeat->waves[i]), shown[i].first) << "wave " << i;
        EXPECT_EQ(MarkerBadge(*defeat->waves[i]), shown[i].second) << "wave " << i;
    }
    Shot("defeat_markers.png");
    EXPECT_EQ(defeat->waves[0]->healthText->text, "") << "a won wave counts nothing";
}

TEST_F(BattleEndRoadTest, ATappedLootObjectGrantsItsReward) {
    EnterFirstStage();
    auto* loot = DropLoot();
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->reward.type, RewardType::Currency);
    Shot("loot.png");
    const auto before = Balances();
    const auto pile = IncomeSystem::Instance()->RuntimeData().tempStash;
    TapLoot(*loot);
    EXPECT_FALSE(loot->canvas->object().activeSelf()) << "opened by the tap";
    EXPECT_EQ(loot->object().GetComponent<engine::SpriteRenderer>()->sprite, "LootOpen");
    // Hearts are items, and the battle holds no inventory: they wait in the pile that pays out
    // at home, and nothing is paid twice.
    ASSERT_EQ(loot->reward.currencyType, CurrencyType::Hearts);
    EXPECT_EQ(Balances(), before);
    std::vector<CurrencyDouble> expected = pile;
    IncomeRuntimeData::Merge(
        expected, {{loot->reward.currencyType, static_cast<double>(loot->reward.amount)}});
    EXPECT_EQ(IncomeSystem::Instance()->RuntimeData().tempStash, expected);
    RunFor(3);
    EXPECT_EQ(engine::Engine::FindObjectOfType<battle::BattleLootController>(), nullptr);
}

// Loot left on the field when the waves end (auto battle never taps it) waits on the victory
// screen, whose panel covers the field: a tap on its chest there opens it. Loot opened on the
// field is not offered again.
TEST_F(BattleEndRoadTest, LootLeftUnopenedIsOpenedFromTheVictoryScreen) {
    EnterFirstStage();
    battle::BattleLootController* opened = DropLoot();
    ASSERT_NE(opened, nullptr);
    TapLoot(*opened);
    ASSERT_TRUE(opened->Opened());
    battle::BattleLootController* left = nullptr;
    if (auto* manager = battle::LootableEnemiesManager::Instance())
        manager->LootableEnemyKilled(0, {-1, 8, 0});
    for (auto* loot : engine::Engine::FindObjectsOfType<battle::BattleLootController>())
        if (!loot->Opened()) left = loot;
    ASSERT_NE(left, nullptr);
    engine::Ref<battle::BattleLootController> kept(left);
    auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
    ASSERT_TRUE(RunUntil(
        [&] {
            KillEnemies();
            return victory->Granted();
        },
        60 * 600));
    RunFor(3.2);
    ASSERT_TRUE(Active("Canvas/Victory/Window/Loot"));
    auto* view = engine::Engine::FindObjectOfType<battle::UnopenedLootView>();
    ASSERT_NE(view, nullptr);
    size_t at = view->Shown().size();
    for (size_t i = 0; i < view->Shown().size(); ++i) {
        EXPECT_FALSE(view->Shown()[i].get() && view->Shown()[i]->Opened()) << i;
        if (view->Shown()[i].get() == kept.get()) at = i;
    }
    ASSERT_LT(at, view->Shown().size()) << "the unopened loot is on the screen";
    engine::SceneObject& chest =
        engine::InputScript::FindPath("Canvas/Victory/Window/Loot")->child(at);
    const engine::Vec2 c = engine::Screen::ToPixel(engine::ui::RectOf(chest).ScreenCenter());
    script = engine::InputScript::Parse("tap " + std::to_string(static_cast<int>(c.x)) + " " +
                                        std::to_string(static_cast<int>(c.y)));
    frame = 0;
    RunFor(0.5);
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_TRUE(kept->Opened()) << "the tap on the victory screen opened it";
    EXPECT_FALSE(kept->canvas->object().activeSelf());
    EXPECT_FALSE(chest.activeSelf()) << "its chest leaves the row";
}

TEST_F(BattleEndRoadTest, ALootCardWaitsForHomeAndReachesTheCardsBagOnce) {
    const int bagBefore = InventoryManager::CardsBag()->Count();
    EnterFirstStage();
    ASSERT_EQ(InventoryManager::Instance(), nullptr) << "the battle holds no inventory";
    auto* loot = DropLoot();
    ASSERT_NE(loot, nullptr);
    loot->reward = RewardConfig{};
    loot->reward.type = RewardType::Item;
    loot->reward.itemType = ItemType::MinionCard;
    TapLoot(*loot);
    // Shown at once, waiting in the saved pile for the inventory.
    ASSERT_NE(loot->minionCardData, nullptr);
    EXPECT_TRUE(loot->rewardMinionCard->object().activeSelf());
    const int index = loot->minionCardData->Index;
    const auto waiting = IncomeSystem::Instance()->RuntimeData().tempCards;
    ASSERT_EQ(waiting.size(), 1u);
    Shot("loot_card.png");

    SceneTransitioner::LoadScene(kMainScene, false);
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == kMainScene && InventoryManager::CardsBag() &&
               IncomeSystem::Instance()->RuntimeData().tempCards.empty();
    })) << "the card never left the pile";
    EXPECT_EQ(InventoryManager::CardsLookup().at(waiting[0]), index);
    EXPECT_EQ(InventoryManager::CardsBag()->Count(), bagBefore + 1);
    const int cards = CardsOf(index);
    EXPECT_GE(cards, 1);
    RunFor(3);  // the save pump writes

    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_TRUE(IncomeSystem::Instance()->RuntimeData().tempCards.empty());
    EXPECT_EQ(InventoryManager::CardsBag()->Count(), bagBefore + 1) << "paid once";
    EXPECT_EQ(CardsOf(index), cards);
}

// A unit of either side that leaves the battlefield (the lane within its walls) is back in its
// side's spawn area within the 29 frames of the check; the necromancer, held on its stand,
// carries no such way back.
TEST_F(BattleEndRoadTest, AUnitOffTheFieldGoesBackToItsSidesSpawn) {
    EnterFirstStage();
    auto* autoBattle = engine::Engine::FindObjectOfType<battle::AutoBattleControllerBase>(true);
    ASSERT_NE(autoBattle, nullptr);
    if (!autoBattle->IsActive()) Tap("Canvas/AutoBattle");
    const auto unitOf = [](const auto& lookup) -> engine::SceneObject* {
        for (const auto& [id, e] : lookup)
            if (battle::ITargetable* t = e.target.get(); t && t->IsValid())
                if (auto* c = dynamic_cast<engine::Component*>(t);
                    c && c->object().GetComponent<battle::misc::OutOfMapComponent>())
                    return &c->object();
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] {
        return unitOf(battle::misc::TargetLookup::Minions()) &&
               unitOf(battle::misc::TargetLookup::Enemies());
    })) << "no unit of both sides on the field";
    EXPECT_EQ(BattleNecromancerController::Instance()
                  ->object()
                  .GetComponent<battle::misc::OutOfMapComponent>(),
              nullptr);
    struct Case {
        const char* side;
        engine::SceneObject* unit;
        float low, high;  // the spawn area's height
    };
    const Case cases[] = {{"minion", unitOf(battle::misc::TargetLookup::Minions()), 0.5f, 1.5f},
                          {"enemy", unitOf(battle::misc::TargetLookup::Enemies()), 8.5f, 9.5f}};
    for (const Case& c : cases) {
        engine::Ref<engine::SceneObject> unit(c.unit);
        c.unit->GetComponent<engine::Rigidbody>()->SetPosition({3.5f, 5});
        for (int frame = 0; frame < 31 && unit && unit->transform().position().x > 1.5f; ++frame)
            Frame();
        ASSERT_TRUE(unit) << c.side;
        const engine::Vec3 at = unit->transform().position();
        EXPECT_LE(std::abs(at.x), 0.5f + 0.3f) << c.side << " back inside the lane";
        EXPECT_GE(at.y, c.low - 0.3f) << c.side;
        EXPECT_LE(at.y, c.high + 0.3f) << c.side;
    }
}

}  // namespace
}  // namespace dusk::test
