// The armory's placed pieces: the quick upgrade's fodder selection (its toggle cells and the card
// they serve) and the minion preview the upgrade view draws in its window.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagSlot.h"
#include "inventory/FodderSelectionMinionCardView.h"
#include "inventory/FodderSelectionPopupView.h"
#include "inventory/MinionCardObject.h"
#include "inventory/QuickUpgradeMinionCardButton.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/QuickUpgradeView.h"
#include "tests/ui/ArmoryFixture.h"
#include "ui/MinionPreviewController.h"
#include "ui/MinionPreviewWindow.h"

namespace dusk::test {
namespace {

class ArmoryPlacements : public ArmoryTest {
  protected:
    // The dialogs are searched for from the armory's own object, which holds them.
    engine::SceneObject& Layer() { return armory->object(); }
    template <class T>
    std::vector<T*> Shown(engine::SceneObject& under) {
        // Inactive objects are left out, so hidden cells do not count as shown.
        return under.GetComponentsInChildren<T>(false);
    }
    // The quick-upgrade dialog of rank 2 with its first row's requirement card pressed.
    FodderSelectionPopupView& OpenFodderOfFirstRow() {
        // The dialog may still be closed here, so inactive objects are searched too.
        auto* quick = Layer().GetComponentInChildren<QuickUpgradePopupView>(true);
        if (!quick) throw std::runtime_error("no quick-upgrade dialog");
        quick->Enable(2);
        // The rows and then the fodder cells get a few frames to appear before they are read.
        RunFrames(3);
        const auto cards = Shown<QuickUpgradeMinionCardButton>(quick->object());
        if (cards.empty()) throw std::runtime_error("no requirement card in the dialog");
        cards.front()->PressedButton();
        RunFrames(3);
        return *quick->FodderSelectionPopupView;
    }
};

TEST_F(ArmoryPlacements, ARequirementCardOpensItsFodderAsToggleCellsUnderTheCardTheyServe) {
    // Two Skeletons of rank 1 make one upgrade: the level 5 card is raised and the level 1 copy is
    // its fodder.
    auto first = AddCard("Skeleton", 1, 5);
    AddCard("Skeleton", 1, 1);
    inventory->cardsBag->SortBag();
    // The scan gets these frames after the sort; IsReady then confirms it has finished before its
    // cards are read.
    RunFrames(8);
    ASSERT_TRUE(QuickUpgradeManager::IsReady());
    ASSERT_EQ(QuickUpgradeManager::Cards().size(), 1u);

    FodderSelectionPopupView& popup = OpenFodderOfFirstRow();
    ASSERT_TRUE(popup.object().activeInTree());
    const auto cells = Shown<FodderSelectionMinionCardView>(popup.object());
    ASSERT_EQ(cells.size(), 1u) << "the one copy the scan reserved";
    const auto slot = cells.front()->Slot();
    ASSERT_NE(slot, nullptr);
    // The cell must offer the other copy, never the card being raised.
    EXPECT_NE(slot->Item, first);
    ASSERT_NE(cells.front()->toggle, nullptr);
    EXPECT_TRUE(cells.front()->toggle->isOn()) << "a reserved card starts kept";

    auto* served = popup.object().GetComponentInChildren<QuickUpgradeView>(false);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->Item(), first);
    auto results = Shown<QuickUpgradeMinionResultButton>(served->object());
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results.front()->Slot, nullptr);
    EXPECT_EQ(results.front()->Slot->Item->Rank, 2) << "the card at its next rank";

    // Letting the copy go keeps it out of the upgrade.
    cells.front()->toggle->SetIsOn(false);
    // The toggle acts on the slot itself: its amount falls to 0, while the pointer held here keeps
    // the slot readable.
    EXPECT_EQ(slot->Amount, 0);

    // Closed and opened again, the popup shows only the card it serves now.
    popup.Hide();
    RunFrames(2);
    FodderSelectionPopupView& again = OpenFodderOfFirstRow();
    results = Shown<QuickUpgradeMinionResultButton>(
        again.object().GetComponentInChildren<QuickUpgradeView>(false)->object());
    // A result card left over from the first opening would make this two.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ArmoryPlacements, TheUpgradeViewDrawsTheShownMinionsFigureAndHidesItWhenClosed) {
    ASSERT_NE(MinionPreviewController::Instance(), nullptr);
    // The view has not been opened yet, so its window is looked up among inactive objects as well.
    auto* window = view->object().GetComponentInChildren<MinionPreviewWindow>(true);
    ASSERT_NE(window, nullptr);
    const engine::ui::Image& image = *window->image;
    auto ghost = AddCard("Ghost", 1, 1);
    Open(ghost);
    RunFrames(1);
    const auto* preview = MinionPreviewController::Instance()->activePreview.get();
    ASSERT_NE(preview, nullptr) << "the rig has a figure of the ghost";
    EXPECT_TRUE(image.enabled());
    // The window shows the figure by taking the sprite of the rig's preview. The rig is never
    // active in the tree, so this image is what puts the minion on screen.
    EXPECT_EQ(image.sprite(), preview->GetComponent<engine::ui::Image>()->sprite());
    EXPECT_FALSE(preview->activeInTree()) << "the rig itself stays hidden";

    view->object().SetActive(false);
    RunFrames(1);
    // Closing the view must also release the rig's figure, or the next opening could start with
    // the old minion.
    EXPECT_EQ(MinionPreviewController::Instance()->activePreview.get(), nullptr);
    view->object().SetActive(true);
    // The view is open again but the preview is switched off before a frame runs, so the window
    // has to notice the absent figure and turn its image off.
    MinionPreviewController::Disable();
    RunFrames(1);
    EXPECT_FALSE(image.enabled()) << "no preview shown, none drawn";
}

}  // namespace
}  // namespace dusk::test
