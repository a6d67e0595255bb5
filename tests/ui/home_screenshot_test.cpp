// A headless picture of the home screen of a player who just collected an hour of income and
// was away for nine more: the top bar with Nether, Blood and Souls and their gains, the full
// income pile, the reliquary entry and the menu. Written to $DUSK_SHOT_DIR (or the temporary
// folder) as home_screen.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "campaign/CampaignManager.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "economy/views/IncomeView.h"
#include "economy/views/MainView.h"
#include "engine/ui/Label.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/home_fixture.h"
#include "ui/CurrencyGainLabel.h"

namespace dusk::test {
namespace {

class HomeScreenshot : public GameRunTest {};

TEST_F(HomeScreenshot, TopBarPileAndReliquary) {
    Start(true);
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    IdleManager::AddPremiumCurrency(120, 0);
    AdvanceClock(1);
    TapPile();
    RunFor(2.5);
    AdvanceClock(9);
    // The pile shows the new stash at once instead of at its next refresh.
    IncomeView& pile = Get<IncomeView>(kPile);
    pile.SetViewModel(IncomeSystem::Instance()->ViewModel());
    RunFor(0.5);
    EXPECT_EQ(pile.ViewModel().Size(), PileSize::Large);
    EXPECT_NE(Gui().NetherCurrencyGain->tmp->text, "");
    EXPECT_EQ(Get<MainView>("GUIManager").PremiumCurrencyTMP->text, "120");

    ::dusk::test::SaveShot(*display, "home_screen.png", 10000);
}

}  // namespace
}  // namespace dusk::test
