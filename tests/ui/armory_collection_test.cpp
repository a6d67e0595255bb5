// The armory's card lists keep views only for the cards they show: the minion panel's two rows of
// tiles and the collection's pooled rows, whatever the size of the bag, each still bound to the
// right card and opening it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "inventory/ArmoryMinionCardButton.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/BagSlot.h"
#include "inventory/BagView.h"
#include "tests/ui/ArmoryFixture.h"

namespace dusk::test {
namespace {

constexpr const char* kGrid = "Canvas/Pages/Content/ArmoryPage/MinionPanel/Minions/Grid";
constexpr const char* kCollection = "Canvas/Armory/Collection/ArmoryCards";
constexpr const char* kCards = "Canvas/Armory/Collection/ArmoryCards/Cards";

class ArmoryLists : public ArmoryTest {
  protected:
    // Cards of distinct levels; the bag's real slots in its own order.
    std::vector<std::shared_ptr<BagSlot>> Fill(int n) {
        inventory->cardsBag->SetSize(std::max(inventory->cardsBag->Size(), n));
        for (int i = 0; i < n; ++i) AddCard(i % 2 ? "Ghost" : "Zombie", 1, 1 + i);
        std::vector<std::shared_ptr<BagSlot>> slots;
        for (const auto& slot : inventory->cardsBag->Container.Items)
            if (slot && !slot->IsPlaceholder()) slots.push_back(slot);
        EXPECT_EQ(slots.size(), static_cast<size_t>(n));
        return slots;
    }
    template <class View>
    static std::vector<View*> Shown(const char* path) {
        return Find(path).GetComponentsInChildren<View>(false);
    }
};
class ArmoryCollection : public ArmoryLists, public ::testing::WithParamInterface<int> {};

// The panel's mask shows two rows of four; the collection's viewport 800 points of 150-point rows
// (six, one either side kept for the scroll).
TEST_P(ArmoryCollection, ViewsStayWithinWhatIsShownAndHoldTheFirstCards) {
    const int n = GetParam();
    const auto slots = Fill(n);
    RunFrames(3);
    const auto tiles = Find(kGrid).GetComponentsInChildren<ArmoryMinionCardButton>(true);
    ASSERT_EQ(tiles.size(), static_cast<size_t>(std::min(n, 8)));
    for (size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i]->Slot) << "tile " << i;
        EXPECT_EQ(tiles[i]->Slot, slots[i]) << "tile " << i << " shows the bag's card " << i;
    }

    Find(kCollection).SetActive(true);
    RunFrames(2);
    const auto rows = Find(kCards).GetComponentsInChildren<ArmoryMinionCardPooledView>(true);
    EXPECT_EQ(rows.size(), static_cast<size_t>(std::min(n, 8)));
    auto& list = *Find(kCards).GetComponent<engine::ui::RecyclingListView>();
    EXPECT_EQ(list.itemCount(), n);
    // Scrolled to the end, the same rows show the last cards.
    list.ScrollToIndex(n - 1);
    RunFrames(1);
    EXPECT_EQ(Find(kCards).GetComponentsInChildren<ArmoryMinionCardPooledView>(true).size(),
              rows.size())
        << "no row made for the scroll";
    engine::SceneObject* last = list.RowFor(n - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetComponent<ArmoryMinionCardPooledView>()->Slot(), slots.back())
        << "the last row is bound to the last card";
}

INSTANTIATE_TEST_SUITE_P(BagSizes, ArmoryCollection, ::testing::Values(3, 40, 300),
                         [](const auto& p) { return std::to_string(p.param) + "Cards"; });

TEST_F(ArmoryLists, APanelTileAndACollectionRowOpenTheirCards) {
    const auto slots = Fill(30);
    RunFrames(3);
    auto& grid = *engine::InputScript::FindPath(kGrid);
    const auto tiles = grid.GetComponentsInChildren<ArmoryMinionCardButton>(false);
    ASSERT_EQ(tiles.size(), 8u);
    tiles[5]->object().GetComponent<engine::ui::Button>()->Submit();
    EXPECT_TRUE(view->object().activeSelf());
    EXPECT_EQ(view->Item(), slots[5]->Item);
    view->object().SetActive(false);

    engine::InputScript::FindPath(kCollection)->SetActive(true);
    RunFrames(2);
    auto& list =
        *engine::InputScript::FindPath(kCards)->GetComponent<engine::ui::RecyclingListView>();
    list.ScrollToIndex(20);
    RunFrames(1);
    engine::SceneObject* row = list.RowFor(22);
    ASSERT_NE(row, nullptr);
    row->GetComponentInChildren<engine::ui::Button>()->Submit();
    EXPECT_TRUE(view->object().activeSelf());
    EXPECT_EQ(view->Item(), slots[22]->Item) << "a recycled row opens the card it now shows";
}

}  // namespace
}  // namespace dusk::test
