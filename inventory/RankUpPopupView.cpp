/*
 * Builds the rank path each time the popup is enabled and tears it down when it is disabled. The
 * card, its database and its steps come from the ArmoryUpgradeView above it; each step gets a row,
 * a temporary bag of placeholder cards for its requirements and a tile for the result. The bags
 * are kept until the rows go, and the name, level, types and ranks are refreshed from the same
 * view every tick.
 */
#include "inventory/RankUpPopupView.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/BagSlot.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardButton.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionUpgradeConfig.h"
#include "inventory/RequirementCards.h"
#include "inventory/views/ItemFace.h"

namespace dusk {

void RankUpPopupView::OnCreate() {
    Popup::OnCreate();
    if (!armoryUpgrade) armoryUpgrade = object().GetComponentInParent<ArmoryUpgradeView>(true);
}

void RankUpPopupView::OnEnable() {
    Popup::OnEnable();
    const ArmoryUpgradeView* view = armoryUpgrade.get();
    engine::SceneObject* rows = Requirements.get();
    // Without a card, a parent or a row prefab the popup opens with no rows.
    if (!view || !view->Item() || !view->ItemObject() || !rows || CombinationTemplate.empty())
        return;
    ItemDatabaseObject* db = view->Database();
    const ItemObject* card = view->ItemObject();
    int reached = 1;
    for (const dusk::RankUpRequirements& step : view->RankUpRequirements()) {
        // Counted before the row is checked, so the first step shows rank 2, the second rank 3,
        // and a skipped row does not shift those after it.
        ++reached;
        engine::SceneObject& row = engine::Prefabs::Instantiate(CombinationTemplate, rows);
        if (row.childCount() < 2) continue;
        auto bag = std::make_unique<BagObject>();
        bag->IgnoreSorting = true;
        bag->Database = db;
        bag->OnEnable();
        for (const RankUpRequirement& r : step.data)
            bag->AddItem(std::make_shared<Item>(
                             r.Type == RankUpType::Specific ? card : db->GetItem(0), r.Rank, 0),
                         r.Amount, true);
        FillRequirementCards(row.child(0), *bag, UpgradeMinionCardTemplate, db, nullptr);
        auto result = std::make_shared<Item>(card, reached, 0);
        engine::SceneObject& tile =
            engine::Prefabs::Instantiate(UpgradeMinionResultTemplate, &row.child(1));
        // The result is a placeholder without an ID, at level 0.
        if (auto* button = tile.GetComponent<MinionCardButton>()) {
            button->Database = db;
            button->Slot = std::make_shared<BagSlot>("", result, 1);
        }
        // Done after both sides are filled, so the buttons of the new tiles are switched off too.
        for (auto* b : row.GetComponentsInChildren<engine::ui::Button>(true))
            b->interactable = false;
        rowBags.push_back(std::move(bag));
    }
}

void RankUpPopupView::OnTick() {
    const ArmoryUpgradeView* view = armoryUpgrade.get();
    if (!view) return;
    if (engine::ui::Label* l = Name.get()) l->text = view->NameText();
    if (engine::ui::Label* l = Level.get()) l->text = view->LevelText();
    view->ShowTypesAndRanks(
        Types.get(), {Zombie.get(), Skeletal.get(), Ethereal.get(), Vampiric.get()}, Ranks.get());
}

void RankUpPopupView::OnDisable() {
    Popup::OnDisable();
    // Hidden at once because destruction waits for the frame's end; reopening builds new rows
    // rather than reusing these.
    if (engine::SceneObject* rows = Requirements.get())
        for (engine::SceneObject* c : rows->children()) {
            c->SetActive(false);
            engine::Engine::Destroy(*c);
        }
    rowBags.clear();
    if (engine::ui::Label* l = Name.get()) l->text.clear();
    if (engine::ui::Label* l = Level.get()) l->text.clear();
    if (engine::SceneObject* t = Types.get()) t->SetActive(false);
    ItemFace::ShowRankPips(Ranks.get(), 0);
}

}  // namespace dusk
