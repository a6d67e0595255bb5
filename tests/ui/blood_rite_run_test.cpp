// The blood rite from the campaign page, played as a player would: each kingdom's button is
// shown only for its kingdom, opens its screen with a milestone per stage and difficulty, and
// the screen closes again; the badge stops asking once the player has looked.
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/bloodrite/BloodRiteButton.h"
#include "campaign/bloodrite/BloodRiteView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kButton = std::string(kPage) + "/BloodRiteButtonK1/Button";
const std::string kBadge = kButton + "/Notification/Badge";
constexpr const char* kScreen = "BloodRiteScreenK1";

class BloodRiteRunTest : public GameRunTest {
  protected:
    static bool Shown(const std::string& path) { return Object(path).activeInTree(); }
    void Tap(const std::string& path) { Play("tap-object " + path); }
};

TEST_F(BloodRiteRunTest, TheButtonOpensTheScreenAndItsBackButtonClosesIt) {
    Start(true);
    CampaignManager::Instance()->SetProgress(0, StageDifficulty::Normal, 20);
    RunFor(0.5);
    EXPECT_FALSE(Shown(kScreen));
    EXPECT_FALSE(Shown(std::string(kPage) + "/BloodRiteButtonK2")) << "the other kingdom's";
    EXPECT_TRUE(Shown(kBadge)) << "stages cleared on a track not bought yet";
    Shot("blood_rite_page.png");
    Tap(kButton);
    ASSERT_TRUE(Shown(kScreen));
    const auto& view = Get<BloodRiteView>(kScreen);
    EXPECT_EQ(view.list.size(), 225u);
    EXPECT_FALSE(view.model.unlocked);
    EXPECT_TRUE(Shown(std::string(kScreen) + "/Unlock"));
    EXPECT_FALSE(Shown(kBadge)) << "looked at";
    Shot("blood_rite.png");
    Tap(std::string(kScreen) + "/Back");
    EXPECT_FALSE(Shown(kScreen));
    Tap(kButton);
    EXPECT_TRUE(Shown(kScreen)) << "opens again";
    Get<BloodRiteButton>(kButton).Toggle();  // the screen covers its button
    EXPECT_FALSE(Shown(kScreen)) << "the button toggles";
}

}  // namespace
}  // namespace dusk::test
