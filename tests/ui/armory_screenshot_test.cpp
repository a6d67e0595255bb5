// Headless pictures of the armory: the card collection, the upgrade view of a card at its level
// cap, its rank path and the quick-upgrade dialog. Written to $DUSK_SHOT_DIR (or the temporary
// folder) as armory_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/fx/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagSlot.h"
#include "inventory/EquipmentDustButton.h"
#include "inventory/EquipmentUpgradeView.h"
#include "inventory/EquipmentView.h"
#include "inventory/FodderEquipmentButton.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/RankUpPopupView.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ArmoryFixture.h"

namespace dusk::test {
namespace {

// Renders armory views of a small seeded inventory on a headless display and saves a picture of
// each stage, with a few checks that the pictured state is the intended one. The fixture supplies
// the assets, the inventory and the armory; this class adds a display stepping at 60 frames a
// second. Both tests set sprites and a camera first, then seed items, open a view and run a few
// frames before the shot, so that the view has settled into its new state.
class ArmoryScreenshot : public ArmoryTest {
  protected:
    void Frames(int n) { ::dusk::test::RunDisplayFrames(*display, n); }
    void Shot(const char* name) { ::dusk::test::SaveShot(*display, name, 10000); }
    std::unique_ptr<engine::Display> display = engine::MakeHeadlessDisplay(1.0 / 60.0);
};

TEST_F(ArmoryScreenshot, CollectionUpgradeViewRankPathAndQuickUpgrade) {
    // Find's result is used at once, so these names must exist in the fixture's card database.
    for (const char* name : {"Zombie", "Skeleton", "Ghost", "Wraith", "Drinker"})
        assets.cards->Find(name)->ItemSprite = name;
    engine::Scenes::Active()
        ->CreateObject("Camera")
        .AddComponent<engine::Camera>()
        .backgroundColor = engine::Color::FromBytes(24, 16, 36);
    // Level 10 is the cap at rank 1, so this Ghost can go no further without a rank-up; the level
    // 4 Ghost added next is the copy that pays for it.
    auto capped = AddCard("Ghost", 1, 10);
    AddCard("Ghost", 1, 4);
    AddCard("Wraith", 3, 27);
    AddCard("Drinker", 6, 55);
    AddCard("Zombie", 2, 12);
    AddCard("Zombie", 2, 3);
    inventory->cardsBag->SortBag();

    engine::SceneObject& cards = Find("Canvas/Armory/Collection/ArmoryCards");
    cards.SetActive(true);
    Frames(3);
    Shot("armory_cards.png");
    // Hidden again so that the card list does not show in the pictures that follow.
    cards.SetActive(false);

    armory->ShowUpgradeView(capped, inventory->cardsBag.get());
    Frames(3);
    EXPECT_EQ(view->LevelUpText->text, "Level Max");
    EXPECT_TRUE(view->RankUpNotification->activeSelf());
    EXPECT_TRUE(view->RankUp->interactable) << "its copy fills the step";
    Shot("armory_upgrade_cap.png");

    auto* path = view->object().GetComponentInChildren<RankUpPopupView>(true);
    ASSERT_NE(path, nullptr);
    path->Show();
    Frames(3);
    // Going from rank 1 to rank 15 takes 14 steps, with one child for each.
    EXPECT_EQ(path->Requirements->childCount(), 14u) << "a Rare card's steps up to rank 15";
    Shot("armory_rank_path.png");
    path->Hide();
    view->object().SetActive(false);

    RunFrames(8);  // the scan of the six cards
    // The scan is spread over frames, so readiness is asserted before the dialog that depends on
    // it is opened.
    ASSERT_TRUE(QuickUpgradeManager::IsReady());
    auto* quick = Find("Canvas/Armory").GetComponentInChildren<QuickUpgradePopupView>(true);
    ASSERT_NE(quick, nullptr);
    quick->Enable(2);
    Frames(3);
    Shot("armory_quick_upgrade.png");
}

TEST_F(ArmoryScreenshot, EquipmentViewWithRerollsAndUpgradePanel) {
    engine::Scenes::Active()
        ->CreateObject("Camera")
        .AddComponent<engine::Camera>()
        .backgroundColor = engine::Color::FromBytes(24, 16, 36);
    for (auto& d : assets.equipment->Items) {
        d->ID.clear();
        d->ItemSprite = d->name == "Hood" ? "Helmet" : "Armor";
    }
    auto hood = assets.equipment->Find("Hood")->CreateItem(6, 1);
    auto robe = assets.equipment->Find("Robe")->CreateItem(3, 1);
    inventory->equipmentBag->AddItem(hood, 1, false);
    inventory->equipmentBag->AddItem(robe, 1, false);
    inventory->equipmentBag->AddItem(assets.equipment->Find("Robe")->CreateItem(1, 1), 1, false);
    InventoryManager::AddCurrency(CurrencyType::Dust, 100);
    armory->ShowEquipmentView(hood);
    EquipmentView& equipment = *armory->EquipmentView;
    Frames(2);
    // The toggles belong to the open view, and front() needs at least one, so the hood must have a
    // stat by now.
    equipment.RerollToggles().front()->SetIsOn(true);
    FodderEquipmentButton::Toggle(equipment.upgradeView->FodderBag(), BagSlot(robe->ID, robe, 1));
    equipment.upgradeView->dustButton->SetAmount(65);
    Frames(3);
    EXPECT_EQ(equipment.RerollToggles().size(), hood->Stats.size());
    EXPECT_EQ(equipment.upgradeView->UpgradeRank(), 7) << "10 from the robe and 65 owned cover 70";
    // The robe's 10 and the 65 dust make 75. The step from rank 6 to 7 takes 70, and the 5 left
    // over count towards the 90 of the next step.
    EXPECT_EQ(equipment.upgradeView->progressText->text, "5 / 90");
    Shot("armory_equipment.png");
}

}  // namespace
}  // namespace dusk::test
