// A full cards bag over the whole game: a first start on a save whose cards bag holds more cards
// than its size, with a card waiting from an earlier reward. The result popup closes at a tap,
// the bag-size question comes instead of the popup coming back, the waiting card is kept
// through a restart, and the question's yes leads to the bag upgrade, after which it joins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/patch/PatchManager.h"
#include "economy/IdleManager.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventorySaveFile.h"
#include "inventory/RewardPopupView.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

const std::string kReward = "HomeCanvas/InventoryScreen/Reward Popup";
const std::string kUpgrade = "HomeCanvas/Armory/ArmoryUpgradeView";

class FullBagRun : public GameRunTest {
  protected:
    // `cards` zombie cards in a cards bag of `size`, and one skeleton card waiting in the reward
    // bag, saved as the game saves its inventory.
    void WriteInventory(int size, int cards) {
        auto slot = [](const std::string& id, int index) {
            return std::make_shared<BagSlot>(id, std::make_shared<Item>(id, index, 1, 1), 1);
        };
        InventorySaveFile save;
        Bag bag{size, {}};
        for (int i = 0; i < cards; ++i) bag.Items.push_back(slot("held-" + std::to_string(i), 0));
        save.Bags["/Saves/Bags/Cards.bag"] = bag;
        save.Bags["/Saves/Bags/MinionReward.bag"] = Bag{0, {slot("waiting", 1)}};
        std::filesystem::create_directories(dir / "Saves");
        platform::WriteFileAtomically(SaveFile("inventory.save"), platform::nrbf::Write(save));
    }
    static ConfirmationView& Question() {
        ConfirmationView* view = ConfirmationController::Instance()->helper.ConfirmationView.get();
        if (!view) throw std::runtime_error("no question dialog");
        return *view;
    }
    static bool Waiting() {
        return InventoryManager::MinionRewardBag()->GetItem("waiting") != nullptr;
    }
    void CloseResults() {
        ASSERT_TRUE(RunUntil([] { return Active(kReward) && RewardPopupView::CanClose(); }, 600))
            << "no results to close";
        Tap(kReward);
    }
};

TEST_F(FullBagRun, TheResultsCloseAndTheWaitingCardIsKeptThroughARestart) {
    WriteInventory(50, 60);
    Start(true);
    PatchManager::PatchRewardClaimed();
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    RunFor(2);
    EXPECT_FALSE(Active(kReward)) << "the popup came back over a full bag";
    EXPECT_TRUE(Waiting()) << "the card the full bag refused is kept";
    ASSERT_TRUE(Question().object().activeInTree()) << "the bag-size question";
    Tap(Question().NoButton->object().Path());
    RunFor(1);
    EXPECT_FALSE(Question().object().activeInTree()) << "asked once per closing";
    EXPECT_FALSE(Active(kReward));

    RunFor(3);  // the save pump writes the bags
    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_TRUE(Waiting()) << "kept through a restart";
    // A new session shows the waiting card once more, and asks again.
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    RunFor(1);
    EXPECT_FALSE(Active(kReward));
    EXPECT_TRUE(Question().object().activeInTree());
    EXPECT_TRUE(Waiting());
}

// The question's yes leads to the bag upgrade; bought, the waiting card is shown and joins the
// collection at the tap.
TEST_F(FullBagRun, YesLeadsToTheBagUpgradeAndTheWaitingCardThenJoins) {
    WriteInventory(50, 50);
    Start(true);
    PatchManager::PatchRewardClaimed();
    IdleManager::AddPremiumCurrency(5000, 0);
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    RunFor(1);
    ASSERT_TRUE(Waiting());
    ASSERT_TRUE(Question().object().activeInTree());
    Tap(Question().YesButton->object().Path());
    RunFor(1);
    EXPECT_TRUE(Active("HomeCanvas/Pages/Content/ArmoryPage/MinionPanel"));
    ASSERT_TRUE(Question().object().activeInTree()) << "the bag upgrade's own question";
    Tap(Question().YesButton->object().Path());
    BagObject* cards = InventoryManager::CardsBag();
    ASSERT_GT(cards->Size(), 50) << "the bag grew";
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    RunFor(1);
    EXPECT_FALSE(Active(kReward));
    EXPECT_FALSE(Waiting());
    EXPECT_NE(cards->GetItem("waiting"), nullptr);
}

}  // namespace
}  // namespace dusk::test
