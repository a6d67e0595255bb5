/*
 * Each enabling rebuilds the row from scratch: the old tiles go, then the unopened loot
 * controllers found get a chest tile whose button calls OnOpenClick. A tile and its entry in
 * shown_ are added in the same pass, so their order matches.
 */
#include "battle/components/UnopenedLootView.h"

#include "battle/components/BattleLootController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/LayoutHelpers.h"

namespace dusk::battle {

void UnopenedLootView::OnEnable() {
    engine::SceneObject* row = container.get();
    if (!row) return;
    while (row->childCount() > 0) engine::Engine::DestroyNow(row->child(0));
    shown_.clear();
    for (BattleLootController* loot : engine::Engine::FindObjectsOfType<BattleLootController>()) {
        if (loot->Opened()) continue;
        engine::SceneObject& chest =
            LayoutHelpers::Child(*row, "Chest", {0.5f, 0.5f}, {0, 0}, {kChestSize, kChestSize});
        LayoutHelpers::AddImage(chest, loot->rarity == 0 ? "LootBlue" : "LootGold",
                                engine::Color::White(), true);
        auto& button = chest.AddComponent<engine::ui::Button>();
        engine::Ref<BattleLootController> held(loot);
        engine::Ref<engine::SceneObject> tile(&chest);
        // Both Refs are checked at tap time, because the loot or the tile may be gone by then.
        // Hiding the tile keeps it from being tapped twice.
        button.onClick.AddLambda([held, tile] {
            if (BattleLootController* l = held.get()) l->OnOpenClick();
            if (engine::SceneObject* t = tile.get()) t->SetActive(false);
        });
        shown_.emplace_back(loot);
    }
}

}  // namespace dusk::battle
