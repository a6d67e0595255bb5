// The whole game with an older player's research save: the research page offers the refund,
// Claim (tapped with the mouse) pays the Blood of every tier, and a restart offers nothing, not
// even on the research page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/patch/PatchManager.h"
#include "economy/IdleManager.h"
#include "economy/ResearchManager.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

class HomeResearchTest : public GameRunTest {
  protected:
    static ConfirmationView* Dialog() {
        ConfirmationController* c = ConfirmationController::Instance();
        return c ? c->helper.ConfirmationView.get() : nullptr;
    }
    static bool Asked() { return Dialog() && Dialog()->object().activeInTree(); }
    static std::string TapAt(engine::SceneObject& o) {
        const engine::Vec2 c = engine::Screen::ToPixel(engine::ui::RectOf(o).ScreenCenter());
        return "tap " + std::to_string(static_cast<int>(c.x)) + " " +
               std::to_string(static_cast<int>(c.y));
    }
    void OpenResearch() {
        Play("tap-object HomeCanvas/Menu/ResearchTab");
        RunFor(1);
    }
};

TEST_F(HomeResearchTest, AnOldSaveIsRefundedOnceOnTheResearchPage) {
    ResearchSaveFile old;
    auto costs = std::make_shared<JSONArray>();
    old.EternalFocus = std::make_shared<ResearchModifier>(3, 5, 0.05, costs, "eternalFocus");
    old.SummoningStone = std::make_shared<ResearchModifier>(2, 10, 0.02, costs, "summoningStone");
    std::filesystem::create_directories(dir / "Saves");
    platform::WriteFileAtomically(dir / "Saves" / ResearchManager::StaticKey,
                                  platform::nrbf::Write(old));

    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
    const double cost = ResearchManager::RefundCost();
    EXPECT_EQ(cost, 50 + 100 + 150 + 50 + 75) << "the remote prices of the tiers bought";
    // The research page starts with the home screen, and asks at once.
    ASSERT_TRUE(Asked());
    const double blood = IdleManager::PremiumCurrency();
    Play(TapAt(Dialog()->YesButton->object()));
    RunFor(5);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, cost);
    EXPECT_EQ(ResearchManager::Total(), 0);

    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, cost);
    OpenResearch();
    EXPECT_FALSE(Asked()) << "nothing left to refund";
    EXPECT_EQ(ResearchManager::RefundCost(), 0);
}

}  // namespace
}  // namespace dusk::test
