// The whole game with the quests: two free gifts (and one by ad) and three collected incomes
// ready two daily quests, a kingdom's cleared Normal stages an achievement; the popup opened by
// a scripted tap pays the three by their collect buttons into the wallet and the saves on disk,
// and a restart keeps them collected; a day on, past 04:00 UTC, the daily list starts again and
// the gift is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "campaign/CampaignManager.h"
#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/QuestManager.h"
#include "liveops/QuestsListItemView.h"
#include "online/AdsManager.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kQuestsWindow = "HomeCanvas/HomePopups/QuestsPopup/Window";
constexpr const char* kArea = "HomeCanvas/HomePopups/QuestsPopup/Window/Area/";

class QuestsRun : public GameRunTest {
  protected:
    // Taps the centre of `object` as a player would.
    void TapAt(engine::SceneObject& object) {
        const engine::Vec2 c = engine::Screen::ToPixel(engine::ui::RectOf(object).ScreenCenter());
        Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
             std::to_string(static_cast<int>(c.y)));
    }
    // The entries of a page whose collect button shows.
    static std::vector<quest::QuestsListItemView*> Ready(const std::string& page) {
        std::vector<quest::QuestsListItemView*> out;
        for (auto* v : engine::Engine::FindObjectsOfType<quest::QuestsListItemView>(false))
            if (v->Button && v->Button->object().activeInTree() && v->Button->interactable &&
                v->object().IsChildOf(*engine::InputScript::FindPath(kArea + page)) &&
                engine::InputScript::FindPath(kArea + page)->activeInTree())
                out.push_back(v);
        return out;
    }
    void CollectIncome() {
        AdvanceClock(1);
        TapPile();
        RunFor(4);
    }
};

TEST_F(QuestsRun, ThreeQuestsArePaidThroughThePopupAndStayCollected) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
    AdsManager::SetStandIn(/*ready=*/true, /*fails=*/false);  // the gift's ad pays at once
    // The first kingdom's Normal stages all cleared.
    CampaignManager::Get().SetProgress(0, StageDifficulty::Hard, 0);
    // As the next victory would tell the achievements.
    EventManager::ON_STAGE_COMPLETED(0);
    RunFor(1);
    Play("tap-object HomeCanvas/Menu/ShopTab");
    // Two free gifts, then one by the ad the stand-in plays at once.
    // Each claim plays the gift-chest reveal over the screen: tapped open, then tapped away.
    for (int i = 0; i < 3; ++i) {
        Play("tap-object " + PagePath("ShopPage/ChestGiftEntry/Claim"));
        for (int tap = 0; tap < 2; ++tap) {
            Play("tap-object HomeCanvas/HomePopups/GiftView");
            RunFor(1);
        }
    }
    EXPECT_EQ(Get<engine::ui::Label>(PagePath("ShopPage/ChestGiftEntry/Count")).text, "3/6");
    Play("tap-object HomeCanvas/Menu/CampaignTab");
    for (int i = 0; i < 3; ++i) CollectIncome();

    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/QuestsButton");
    const double bloodBefore = IdleManager::PremiumCurrency();
    std::vector<quest::QuestsListItemView*> daily = Ready("DailyPage");
    ASSERT_EQ(daily.size(), 2u) << "the gifts and the incomes";
    for (int i = 0; i < 2; ++i) {
        daily = Ready("DailyPage");
        ASSERT_FALSE(daily.empty());
        TapAt(daily.front()->Button->object());
    }
    EXPECT_TRUE(Ready("DailyPage").empty());
    EXPECT_GT(IdleManager::PremiumCurrency(), bloodBefore) << "the gift quest pays Blood";
    Play(std::string("tap-object ") + kArea + "AchievementsTab");
    const std::vector<quest::QuestsListItemView*> achievements = Ready("AchievementsPage");
    ASSERT_FALSE(achievements.empty()) << "the cleared stages reach the first tier";
    const std::map<CurrencyType, double> beforeAchievement = Balances();
    TapAt(achievements.front()->Button->object());
    RunFor(3);  // the currency flies to its counter
    EXPECT_NE(Balances(), beforeAchievement) << "the achievement paid its tier";
    const std::map<CurrencyType, double> paid = Balances();
    RunFor(3);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("dailyQuestsNew.save")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("achievements.save")));

    engine::Engine::Get().Reset();
    Start(false);
    RunFor(1);
    // The stages cleared above earned a limited offer, which opens by itself at this start.
    const std::string offer = "HomeCanvas/HomePopups/LimitedPurchasePopup/Window";
    if (Object(offer).activeInTree()) Play("tap-object " + offer + "/Close");
    EXPECT_EQ(Balances().at(CurrencyType::Blood), paid.at(CurrencyType::Blood));
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/QuestsButton");
    EXPECT_TRUE(Ready("DailyPage").empty()) << "collected quests stay collected";
    Play(std::string("tap-object ") + kQuestsWindow + "/Close");

    // A day on, past 04:00 UTC: the daily list starts again and the gift is whole. A first
    // start before 04:00 opens its first day at 04:00, so 25 hours from the small hours fall
    // short of the next one: go at least to just past it.
    const double toNextDay =
        std::chrono::duration<double, std::ratio<3600>>(
            quest::QuestManager::Daily().NextResetTime() - DateTimeManager::UtcNow())
            .count();
    AdvanceClock(std::max(25.0, toNextDay + 0.1));
    RunFor(3);
    EXPECT_EQ(Get<engine::ui::Label>(PagePath("ShopPage/ChestGiftEntry/Count")).text, "6/6");
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/QuestsButton");
    int entries = 0;
    for (auto* v : engine::Engine::FindObjectsOfType<quest::QuestsListItemView>(false))
        if (v->object().IsChildOf(Object(std::string(kArea) + "DailyPage"))) {
            ++entries;
            EXPECT_FALSE(v->Collected()) << "the new day's quests are not collected";
        }
    EXPECT_EQ(entries, 6);
}

}  // namespace
}  // namespace dusk::test
