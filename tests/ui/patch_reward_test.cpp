// The update reward in the whole game: the thanks come five seconds after the home screen, the
// blood arrives once, and the next run does not ask again.
#include <gtest/gtest.h>

#include <string>

#include "economy/IdleManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/app/AppInfo.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

class PatchRewardTest : public GameRunTest {
  protected:
    static ConfirmationView* Question() {
        ConfirmationController* c = ConfirmationController::Instance();
        ConfirmationView* view = c ? c->helper.ConfirmationView.get() : nullptr;
        return view && view->object().activeInTree() ? view : nullptr;
    }
};

TEST_F(PatchRewardTest, TheClaimComesFiveSecondsInAndOnlyOnce) {
    Start(true);  // the authored reward names this build
    RunFor(3.5);  // 0.5 s passed in Start
    EXPECT_EQ(Question(), nullptr) << "not before five seconds";
    RunFor(1.5);
    ConfirmationView* view = Question();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->QuestionText->text.find("Thank you for updating"), std::string::npos);
    EXPECT_NE(view->QuestionText->text.find("50"), std::string::npos);
    const double blood = IdleManager::PremiumCurrency();
    view->YesButton->Submit();
    RunFor(3);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + 50);

    engine::Engine::Get().Reset();
    Start(false);
    RunFor(6);
    EXPECT_EQ(Question(), nullptr) << "claimed already";
}

}  // namespace
}  // namespace dusk::test
