#include "inventory/RequirementCards.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/UpgradeMinionCardButton.h"

namespace dusk {

void FillRequirementCards(engine::SceneObject& area, const BagObject& bag, std::string_view prefab,
                          ItemDatabaseObject* database, BagObject* fodderBag) {
    // Hidden at once: the destruction waits for the frame's end, and the old cards must not
    // count or fill fodder until then.
    for (engine::SceneObject* c : area.children()) {
        c->SetActive(false);
        engine::Engine::Destroy(*c);
    }
    for (const auto& slot : bag.SlotList()) {
        engine::SceneObject& tile = engine::Prefabs::Instantiate(prefab, &area);
        if (auto* card = tile.GetComponent<MinionCardButton>()) {
            card->Database = database;
            card->Slot = slot;
        }
        if (auto* card = tile.GetComponent<UpgradeMinionCardButton>()) card->FodderBag = fodderBag;
    }
}

}  // namespace dusk
