// The mailbox's views on the embedded back end: the button waits for the load, the popup lists
// the mails and previews the newest open one, moving on from a text-only mail claims it, the
// badge hides at no open mail, and a skin without its icon shows none.
#include <string>
#include <vector>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/mailbox/MailboxViews.h"
#include "online/PlayFabMailboxService.h"
#include "scenes/MailboxScreens.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using play_fab::MailboxItemPreviewView;
using play_fab::MailboxPopupView;

// Drives the mailbox popup, its badge and a reward tile as live scene objects while an embedded
// back end supplies the mails. SetUp builds the screens under two plain parents, and the tests
// grant mails first, then start a load. Loads and claims end some frames later, so the tests wait
// on Initialized or ClaimRunning and then run a few more frames before they read the views.
class MailboxViewsTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The objects belong to the active scene, so the base SetUp has to come first; popups and
        // page only borrow them.
        engine::SceneObject& root = engine::Scenes::Active()->CreateObject("Root");
        popups = &root.CreateChild("Popups");
        page = &root.CreateChild("CampaignPage");
        MailboxScreens::Build(*popups, *page);
    }
    // Returns the granted instance id, which is the key into inboxLookup, not the catalog id
    // passed in. It grants to the first known player, so at least one must exist. An amount of 50
    // gives the item a container with 50 NE and no items; 0 leaves the container unset, which
    // makes a text-only mail.
    std::string Send(const std::string& itemId, uint32_t nether) {
        platform::CatalogItem item;
        item.itemId = itemId;
        item.displayName = itemId;
        if (nether)
            item.container = platform::CatalogContainer{platform::CurrencyAmounts{{"NE", nether}},
                                                        std::vector<std::string>{}};
        backend->PutCatalogItem("test", item);
        return *backend->GrantItem(backend->PlayerIds().front(), "test", itemId);
    }
    static play_fab::PlayFabMailboxService& Mailbox() { return *play_fab::Mailbox(); }
    engine::SceneObject& Window() { return *popups->Find("MailboxPopup/Window"); }
    MailboxItemPreviewView& Preview() {
        return *Window().Find("Preview")->GetComponent<MailboxItemPreviewView>();
    }
    size_t Rows() { return Window().Find("List/Viewport/Content")->childCount(); }
    void PressMailbox() {
        page->Find("MailboxButton")->GetComponent<engine::ui::Button>()->Submit();
        RunFrames(3);
    }
    engine::SceneObject* popups = nullptr;
    engine::SceneObject* page = nullptr;
};

TEST_F(MailboxViewsTest, TheButtonWaitsForTheLoadThenTheNewestOpenMailIsPreviewed) {
    ASSERT_TRUE(LogIn(false, false));  // logged in, the mailbox not loaded yet
    // Grant order matters: the text-only mail comes second, so it is the newest and the one the
    // popup should open on.
    const std::string coins = Send("mailbox_coins", 50);
    const std::string news = Send("mailbox_news", 0);
    Mailbox().LoadMailbox();
    PressMailbox();
    EXPECT_FALSE(Window().activeSelf()) << "nothing while the mailbox loads";

    ASSERT_TRUE(RunUntil([] { return Mailbox().Initialized(); }));
    PressMailbox();
    ASSERT_TRUE(Window().activeSelf());
    EXPECT_EQ(Rows(), 2u);
    ASSERT_NE(Preview().mailItem, nullptr);
    EXPECT_EQ(Preview().mailItem->ItemInstanceId(), news) << "the newest first";
    EXPECT_TRUE(Preview().mailItem->IsRead());

    // Moving on from the text-only mail claims it; the preview then shows the chosen one.
    MailboxPopupView::Preview(Mailbox().inboxLookup.at(coins));
    // The claim runs over several frames; the three after it let the popup put the chosen mail in
    // the preview.
    ASSERT_TRUE(RunUntil([] { return !Mailbox().ClaimRunning(); }));
    RunFrames(3);
    EXPECT_TRUE(Mailbox().inboxLookup.at(news)->IsClaimed());
    ASSERT_NE(Preview().mailItem, nullptr);
    EXPECT_EQ(Preview().mailItem->ItemInstanceId(), coins);
    // This mail still holds 50 NE, so it offers claiming and not deletion.
    EXPECT_TRUE(Preview().claimBTN->object().activeSelf());
    EXPECT_FALSE(Preview().deleteBTN->object().activeSelf());
}

TEST_F(MailboxViewsTest, TheBadgeShowsOpenMailsAndHidesAtNoneWithoutBouncing) {
    ASSERT_TRUE(LogIn(false, false));
    const std::string news = Send("mailbox_news", 0);
    Mailbox().LoadMailbox();
    ASSERT_TRUE(RunUntil([] { return Mailbox().Initialized(); }));
    engine::SceneObject& badge = *page->Find("MailboxButton/Badge");
    auto* badgeView = badge.GetComponent<play_fab::MailboxNotificationsView>();
    RunFrames(2);
    // The badge is shown and hidden through its group's alpha, so its active flag is not what to
    // check.
    EXPECT_EQ(badge.GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(badgeView->Bouncing());

    Mailbox().ReadMail(news);
    Mailbox().ClaimMail(Mailbox().inboxLookup.at(news));
    ASSERT_TRUE(RunUntil([] { return !Mailbox().ClaimRunning(); }));
    RunFrames(2);
    EXPECT_EQ(Mailbox().NotificationCount(), 0);
    EXPECT_EQ(badge.GetComponent<engine::ui::CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(badgeView->Bouncing());
}

TEST_F(MailboxViewsTest, ASkinRewardShowsItsIconOrNone) {
    engine::SceneObject& tile = engine::Prefabs::Instantiate(MailboxScreens::kRewardPrefab, page);
    auto& view = *tile.GetComponent<play_fab::MailboxRewardView>();
    const play_fab::MailboxSkinReward known(1, EquipmentType::Head);
    const play_fab::MailboxSkinReward unknown(99, EquipmentType::Head);
    // No frame runs between Init and the checks, so Init itself has to fill the tile. Reusing one
    // tile also proves that the second call clears the sprite left by the first.
    view.Init(&known, false);
    EXPECT_EQ(view.Icon->sprite(), "Necromancer");
    view.Init(&unknown, false);
    EXPECT_EQ(view.Icon->sprite(), "");
    EXPECT_EQ(view.AmountTMP->text, "");
}

}  // namespace
}  // namespace dusk::test
