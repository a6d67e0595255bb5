// A new player on the game's scene builders: the start-up chain on a fresh data folder takes
// the way into the first tutorial battle, scene 5 holds the tutorial's team, and the tutorial
// save written after a skip reads back the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "campaign/CampaignManager.h"
#include "engine/ui/Button.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "liveops/TutorialSave.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

class TutorialStartupTest : public StartupTest {};

TEST_F(TutorialStartupTest, ANewPlayerReachesTheFirstBattleWithTheTutorialTeam) {
    // The player's own taps: the start-up fixture's script accepts the terms.
    engine::InputScript script =
        engine::InputScript::Load(std::string(DUSK_FIXTURES_DIR) + "/startup/accept_terms.txt");
    engine::Scenes::Load(0);
    uint64_t frame = 0;
    while (!ShowingOnly(5) && frame < 1500) {
        script.Step(++frame);
        RunFrames(1);
    }
    ASSERT_FALSE(script.failed()) << script.error();
    ASSERT_TRUE(ShowingOnly(5));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(CountLines("TutorialManager: entering the tutorial battle"), 1);
    ASSERT_NE(engine::InputScript::FindPath("Tutorial"), nullptr);

    battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
    EXPECT_EQ(context->StageIndex(), 0);
    ASSERT_EQ(context->Minions().size(), 1u);
    const Minion& zombie = context->Minions()[0];
    EXPECT_EQ(zombie.type, GeneratorType::Zombie);
    EXPECT_EQ(zombie.rank, 1);
    EXPECT_EQ(zombie.level, 1);
    // The necromancer is the tutorial bag's one.
    BagObject& necro = TutorialManager::Get().EnsureNecroBag();
    ASSERT_EQ(necro.SlotList().size(), 1u);
    ASSERT_TRUE(context->Necromancer().has_value());
    EXPECT_EQ(context->Necromancer()->type, GeneratorType::BattleNecromancer);
    EXPECT_EQ(context->Necromancer()->rank, necro.SlotList()[0]->Item->Rank);
    EXPECT_EQ(context->Necromancer()->level, necro.SlotList()[0]->Item->Level);

    // The battle is played, not won for the player: its steps wait for the player's taps.
    script = engine::InputScript::Parse(
        "wait-active TutorialSteps/Didozo\n"
        "after 30 tap-object TutorialSteps/Didozo/Touch\n"
        "wait-active TutorialSteps/Tap/Hand\n"
        "after 20 tap-object Canvas/CardBar/Cards\n"
        "after 30 tap-object Canvas/TouchArea\n"
        "wait-active TutorialSteps/Didozo\n"
        "after 30 tap-object TutorialSteps/Didozo/Touch\n"
        "after 30 tap-object Canvas/AutoBattle\n");
    frame = 0;
    const auto play = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            script.Step(++frame);
            RunFrames(1);
        }
        return done();
    };
    TutorialManager& m = TutorialManager::Get();
    ASSERT_TRUE(play([&] { return script.finished(); }, 1500)) << script.error();
    EXPECT_TRUE(m.Tutorials[0]->completed) << "the summon tutorial, done by its taps";
    EXPECT_FALSE(play([] { return !ShowingOnly(5); }, 600)) << "the battle does not end itself";
    EXPECT_EQ(CampaignManager::StagesCleared(), 0);

    // It ends as the fight goes: a victory clears stage 0, a defeat clears nothing.
    const auto active = [](const char* path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    };
    ASSERT_TRUE(
        play([&] { return active("Canvas/Victory") || active("Canvas/Respawn/Window"); }, 9000));
    if (active("Canvas/Victory")) {
        EXPECT_EQ(CampaignManager::StagesCleared(), 1);
        return;
    }
    engine::InputScript::FindPath("Canvas/Respawn/Window/GiveUp")
        ->GetComponent<engine::ui::Button>()
        ->Submit();
    ASSERT_TRUE(play([&] { return active("Canvas/Defeat/Window/Menu"); }, 600));
    engine::InputScript::FindPath("Canvas/Defeat/Window/Menu")
        ->GetComponent<engine::ui::Button>()
        ->Submit();
    // With no stage cleared the way home leads into the first battle again, its summon
    // tutorial not played twice.
    ASSERT_TRUE(play([] { return !ShowingOnly(5); }, 600));
    ASSERT_TRUE(RunUntilShowing(5));
    EXPECT_EQ(CampaignManager::StagesCleared(), 0);
    EXPECT_FALSE(m.Tutorials[1]->completed) << "no victory, no victory tutorial";
    EXPECT_TRUE(m.Tutorials[0]->completed);
    EXPECT_EQ(CountLines("the tutorial battle is won"), 0);
}

TEST_F(TutorialStartupTest, TheSaveWrittenAfterASkipReadsBackTheSame) {
    BootReturningPlayer();
    TutorialManager& m = TutorialManager::Get();
    ASSERT_GE(m.Tutorials.size(), 3u);
    TutorialManager::StartTutorial(*m.Tutorials[2]);
    TutorialManager::Skip();
    ASSERT_TRUE(RunUntil([this] {
        return FileRecord<tutorial::TutorialSave>(TutorialManager::StaticKey).has_value();
    }));
    const auto written = FileRecord<tutorial::TutorialSave>(TutorialManager::StaticKey);
    EXPECT_EQ(written->completed, std::vector<int32_t>{2});

    Restart();
    TutorialManager& fresh = TutorialManager::Get();
    EXPECT_FALSE(fresh.Tutorials[2]->completed);
    Store().Load();
    for (size_t i = 0; i < fresh.Tutorials.size(); ++i)
        EXPECT_EQ(fresh.Tutorials[i]->completed, i == 2) << i;
    EXPECT_EQ(fresh.SaveData(), *written);
}

}  // namespace
}  // namespace dusk::test
