// The piggy bank's home views: the badge of a full jar until the button is pressed in this run
// of the application (and again after a restart), the button that toggles the popup, and the
// objects shown only while the jar is full.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "shop/PiggyBankEventService.h"
#include "shop/PiggyBankManager.h"
#include "shop/PiggyBankPopupView.h"
#include "shop/PiggyBankViews.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {
namespace {

using Badge = PiggyBankNotificationView;

class PiggyViewsTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartIdle();
        ASSERT_NE(PiggyBankEventService::Instance(), nullptr);
        PiggyBankEventService::Instance()->eventQueue.clear();
        bank =
            &engine::Scenes::Active()->CreateObject("PiggyBank").AddComponent<PiggyBankManager>();
        for (int i = 0; i < 10 && !PiggyBankManager::IsReady(); ++i) RunFrames(1);
        ASSERT_TRUE(PiggyBankManager::IsReady());
        bank->LoadConfig(R"({"percentageRequiredToCollect":0.5,"baseReward":100,"maxLevel":3,
                             "rewardGrowthPerLevel":50})");
        popup = &engine::Scenes::Active()->CreateObject("PiggyBankPopup");
        popup->SetActive(false);
        popup->AddComponent<PiggyBankPopupView>();
    }
    // The home button: the toggle, and its badge holder with the badge as first child.
    void Build() {
        button = &engine::Scenes::Active()->CreateObject("PiggyBankButton");
        button->SetActive(false);
        button->AddComponent<engine::ui::Button>();
        engine::SceneObject& holder = button->CreateChild("Notification");
        badgeObject = &holder.CreateChild("Badge");
        badge = &holder.AddComponent<Badge>();
        full = &button->CreateChild("Full");
        button->AddComponent<PiggyBankShowWhenActiveView>().objects.emplace_back(full);
        button->AddComponent<PiggyBankToggleView>().piggyBankNotificationView = badge;
        button->SetActive(true);
        RunFrames(2);
    }
    void Press() { button->GetComponent<engine::ui::Button>()->onClick(); }
    PiggyBankManager* bank = nullptr;
    engine::SceneObject* popup = nullptr;
    engine::SceneObject* button = nullptr;
    engine::SceneObject* badgeObject = nullptr;
    engine::SceneObject* full = nullptr;
    Badge* badge = nullptr;
};

TEST_F(PiggyViewsTest, AFullJarShowsTheBadgeUntilTheButtonIsPressed) {
    platform::Preferences::Delete(Badge::kTimestampKey);
    bank->SetBlood(60);
    Build();
    EXPECT_FALSE(badgeObject->activeSelf()) << "not full yet";
    bank->SetBlood(100);
    EXPECT_TRUE(badgeObject->activeSelf()) << "full: follows the jar's change at once";
    Press();
    EXPECT_TRUE(popup->activeSelf()) << "the button opens the popup";
    EXPECT_FALSE(badgeObject->activeSelf());
    EXPECT_TRUE(platform::Preferences::Has(Badge::kTimestampKey));
    Press();
    EXPECT_FALSE(popup->activeSelf()) << "and closes it";
    // The screen built again in the same run: the press still counts.
    engine::Engine::DestroyNow(*button);
    // Some time later, as a scene load takes.
    RunFrames(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Build();
    EXPECT_TRUE(badge->seen());
    EXPECT_FALSE(badgeObject->activeSelf());
}

TEST_F(PiggyViewsTest, APressFromAnEarlierRunOfTheApplicationIsForgotten) {
    bank->SetBlood(100);
    // The real-time clock starts again from zero at each start, so a press kept from an
    // earlier run reads later than now.
    platform::Preferences::SetFloat(Badge::kTimestampKey, 1e9f);
    Build();
    EXPECT_FALSE(badge->seen());
    EXPECT_TRUE(badgeObject->activeSelf()) << "full and not pressed in this run";
    EXPECT_FALSE(platform::Preferences::Has(Badge::kTimestampKey));
}

TEST_F(PiggyViewsTest, TheFullMarkFollowsTheJarEveryTenthFrameAndTheBadgeHidesWhenDisabled) {
    platform::Preferences::Delete(Badge::kTimestampKey);
    Build();
    EXPECT_FALSE(full->activeSelf()) << "hidden when started";
    bank->SetBlood(100);
    RunFrames(10);
    EXPECT_TRUE(full->activeSelf());
    bank->SetBlood(99.9f);
    RunFrames(10);
    EXPECT_FALSE(full->activeSelf()) << "99.9 of 100 is not full";
    bank->SetBlood(100);
    EXPECT_TRUE(badgeObject->activeSelf());
    badge->SetEnabled(false);
    EXPECT_FALSE(badgeObject->activeSelf()) << "a disabled view hides its badge";
}

}  // namespace
}  // namespace dusk::test
