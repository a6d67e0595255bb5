// The gift-chest reveal on the home screen: the shop's free gift tile claims the daily gift and
// the reveal shows it; gifts come in rows of the view's column count; a second tap closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patch/PatchManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/GiftView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "shop/ChestGiftController.h"
#include "shop/ChestGiftView.h"
#include "shop/ShopView.h"
#include "tests/ui/home_fixture.h"
#include "ui/GUIManager.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

// Runs in the whole home screen and holds both ends of the gift flow: the controller, which
// decides whether a claim gives something and what, and the view, which shows it. Both pointers
// are borrowed from the running game and fetched again for each test.
class GiftRevealTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Start(true);
        PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
        controller = ChestGiftController::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(controller, nullptr);
        controller->_config.reward.type = RewardType::Item;
        controller->_config.reward.itemType = ItemType::Chest;
        // Two free claims and none by ad mean that two good presses use the tile up, which the
        // test of refused claims relies on.
        controller->_config.FreeClaims = 2;
        controller->_config.AdClaims = 0;
        controller->Reward = InventoryManager::Database(ItemType::Chest)->GetItem(0);
        view = GiftView::Instance();
        ASSERT_NE(view, nullptr);
    }
    // The free gift tile that leads the shop's deals.
    ChestGiftView* Tile() {
        // Returns null when the shop, its content or its first tile is missing, so callers assert
        // on the result before pressing its button.
        Play("tap-object HomeCanvas/Menu/ShopTab");
        RunFor(1);
        ShopView* shop = ShopView::Instance();
        if (!shop || !shop->DealsContent || shop->DealsContent->childCount() == 0) return nullptr;
        return shop->DealsContent->child(0).GetComponent<ChestGiftView>();
    }
    // A null row counts as -1, a size no real row can have, so a missing row fails the comparison
    // instead of crashing it.
    static std::vector<int> RowSizes(const GiftView& v) {
        std::vector<int> sizes;
        for (const auto& row : v.rows)
            sizes.push_back(row ? static_cast<int>(row->childCount()) : -1);
        return sizes;
    }
    // Long enough for the middle pause and every gift's pause.
    void RunReveal(int gifts) { RunFor(0.8 + 0.25 * gifts); }
    // The gift must have an Amount child that carries a Label; neither lookup is checked here.
    static std::string Amount(const SceneObject& gift) {
        return gift.Find("Amount")->GetComponent<engine::ui::Label>()->text;
    }

    ChestGiftController* controller = nullptr;
    GiftView* view = nullptr;
};

TEST_F(GiftRevealTest, TheFreeGiftTileClaimsAndTheRevealShowsTheGiftUntilTappedAway) {
    ChestGiftView* tile = Tile();
    ASSERT_NE(tile, nullptr) << "the daily deals lead with the free gift tile";
    // Compared as a difference, so claims already counted before this test do not matter.
    const int before = ChestGiftController::TotalClaims();
    tile->button->onClick();
    EXPECT_EQ(ChestGiftController::TotalClaims(), before + 1);
    ASSERT_TRUE(view->object().activeSelf());
    RunFor(1);
    // Closed and waiting for the tap: nothing shown yet.
    EXPECT_EQ(view->ChestImage->sprite(), view->ChestClosed);
    EXPECT_TRUE(view->gifts.empty());
    EXPECT_FALSE(view->Title->activeSelf());

    // The first tap opens the chest. One gift then gets 0.8 + 0.25 = 1.05 seconds to appear.
    view->PressedButton();
    RunReveal(1);
    EXPECT_EQ(view->ChestImage->sprite(), view->ChestOpen);
    EXPECT_TRUE(view->Title->activeSelf());
    ASSERT_EQ(view->gifts.size(), 1u);
    // Valid only while the view is open, since closing it empties the list.
    SceneObject& gift = *view->gifts[0];
    EXPECT_EQ(Amount(gift), "x1");
    EXPECT_EQ(gift.Find("Icon")->GetComponent<engine::ui::Image>()->sprite(),
              controller->Reward->ItemSprite);

    // The same button now closes the view, because the reveal has finished: what a press does
    // depends on how far the view has come.
    view->PressedButton();
    RunFor(1);
    EXPECT_FALSE(view->object().activeSelf());
    EXPECT_TRUE(view->gifts.empty()) << "the gifts go with the view";
}

TEST_F(GiftRevealTest, GiftsFillRowsOfTheColumnCountWithTheirCurrencysTemplate) {
    // Seven Souls gifts in rows of three make 3, 3 and 1. The eighth gift must not take a cell, or
    // the last row would hold 2.
    view->ColumnMax = 3;
    view->SoulsTemplate = view->ItemTemplate;
    view->BloodTemplate = "NoSuchTemplate";  // a gift without a template is left out
    std::vector<GiftView::Gift> gifts;
    for (int i = 0; i < 7; ++i) gifts.push_back({CurrencyType::Souls, "Souls", std::to_string(i)});
    gifts.push_back({CurrencyType::Blood, "Blood", "9"});
    GiftView::Reveal(gifts);
    view->PressedButton();
    // The wait counts all eight gifts, 0.8 + 0.25 * 8 = 2.8 seconds, so it is long enough even if
    // the one left out costs a pause.
    RunReveal(8);
    EXPECT_EQ(RowSizes(*view), (std::vector<int>{3, 3, 1}));
    ASSERT_EQ(view->gifts.size(), 7u);
    // The amounts are the loop's indices, so "6" on the seventh gift shows that the order was
    // kept.
    EXPECT_EQ(Amount(*view->gifts[6]), "6");
}

TEST_F(GiftRevealTest, AClaimThatGivesNothingRevealsNothing) {
    ChestGiftView* tile = Tile();
    ASSERT_NE(tile, nullptr);
    controller->Reward = nullptr;  // no gift configured
    tile->button->onClick();
    RunFor(0.1);
    EXPECT_FALSE(view->object().activeSelf());

    controller->Reward = InventoryManager::Database(ItemType::Chest)->GetItem(0);
    // The two presses spend both free claims. The total is read only after them, so the last check
    // holds whether or not the empty claim above was counted.
    tile->button->onClick();
    tile->button->onClick();
    RunFor(0.1);
    const int claims = ChestGiftController::TotalClaims();
    // Hidden by hand, because the good claims bring the view up; only from here does an inactive
    // view show that the refused press revealed nothing.
    view->object().SetActive(false);
    tile->button->onClick();  // both free claims are used
    RunFor(0.1);
    EXPECT_EQ(ChestGiftController::TotalClaims(), claims);
    EXPECT_FALSE(view->object().activeSelf());
}

TEST_F(GiftRevealTest, RevealedAgainWhileShowingItStartsOverWithTheNewGifts) {
    GiftView::Reveal({{CurrencyType::Souls, "Souls", "1"}, {CurrencyType::Souls, "Souls", "2"}});
    view->PressedButton();
    RunReveal(2);
    ASSERT_EQ(view->gifts.size(), 2u);
    // No closing tap comes first. The new batch has another currency and amount, so a leftover of
    // the old one would be noticed.
    GiftView::Reveal({{CurrencyType::Nether, "Nether", "5"}});
    RunFor(0.05);
    // Starting over drops both earlier gifts and shuts the chest, so the new batch needs a tap of
    // its own.
    EXPECT_TRUE(view->gifts.empty());
    EXPECT_EQ(view->ChestImage->sprite(), view->ChestClosed);
    view->PressedButton();
    RunReveal(1);
    ASSERT_EQ(view->gifts.size(), 1u);
    EXPECT_EQ(Amount(*view->gifts[0]), "5");
}

}  // namespace
}  // namespace dusk::test
