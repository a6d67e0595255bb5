#pragma once
// The first session's second tutorial battle, as a new player plays it after the first: the
// new-stage tutorial's steps with the mouse into scene 6, auto battle to the end, the victory's
// steps home; a lost battle leads home, where the new-stage tutorial starts it again.
#include <string>

#include "battle/flow/AutoBattleController.h"
#include "campaign/CampaignManager.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {

class SecondBattleRunTest : public GameRunTest {
  protected:
    static constexpr int kSecondBattleScene = 6;
    static constexpr int kTries = 3;
    // Home after the first battle: the new-stage tutorial's word, the Zombie and the Flying
    // Skull put in the team, and the start of the second battle.
    static constexpr const char* kNewStageSteps =
        "wait-active TutorialSteps/Didozo\n"
        "after 30 tap-object TutorialSteps/Didozo/Touch\n"
        "wait-active TutorialSteps/Tap/Hand\n"
        "after 30 tap-object TutorialSteps/Tap/Hand\n"
        "wait-active TutorialSteps/Tap/Hand\n"
        "after 30 tap-object TutorialSteps/Tap/Hand\n"
        "wait-active TutorialSteps/Tap/Hand\n"
        "after 30 tap-object NewStageCanvas/NewStageTeam/Window/Start\n"
        "wait-active Canvas/CardBar\n";

    void PlaySecondTutorialBattle() {
        for (int i = 0; i < kTries; ++i) {
            script = engine::InputScript::Parse(kNewStageSteps);
            frame = 0;
            ASSERT_TRUE(RunUntil([this] { return script->finished(); }, 3000))
                << "the new-stage tutorial never led into the second battle";
            ASSERT_FALSE(script->failed()) << script->error();
            ASSERT_TRUE(InScene(kSecondBattleScene));
            script.reset();
            // The first battle's auto battle stays on as the player's choice.
            auto* autoBattle = battle::AutoBattleController::Instance();
            ASSERT_NE(autoBattle, nullptr);
            if (!autoBattle->IsActive()) TapNow("Canvas/AutoBattle");
            FirstBattleEnd end(DUSK_FIXTURES_DIR);
            ASSERT_TRUE(RunUntil(
                [this, &end] {
                    if (InScene(kSecondBattleScene)) end.Step(script, frame);
                    IncomeSystem* income = IncomeSystem::Instance();
                    return InScene(kMainScene) && IdleManager::IsReady() && income &&
                           income->Loaded() && engine::InputScript::FindPath(kPile) &&
                           (!script || script->finished());
                },
                kFirstStartFrames))
                << "the second battle never led home";
            ASSERT_FALSE(script && script->failed()) << script->error();
            script.reset();
            if (CampaignManager::StagesCleared() > 1) return;
        }
        FAIL() << "the second tutorial battle was lost " << kTries << " times";
    }
};

}  // namespace dusk::test
