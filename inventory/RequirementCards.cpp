/*
 * Compares fodder with a bag of required placeholder cards, and turns such a bag into card tiles.
 * Both walk the bag's slots, where the item gives the rank and minion and the amount says how many
 * are needed.
 */
#include "inventory/RequirementCards.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/UpgradeMinionCardButton.h"

namespace dusk {

namespace {
// None stands for a missing database or a card that is not a minion card.
GeneratorType TypeOf(const ItemDatabaseObject* database, int index) {
    const auto* card =
        database ? dynamic_cast<const MinionCardObject*>(database->GetItem(index)) : nullptr;
    return card ? card->GeneratorType : GeneratorType::None;
}
}  // namespace

bool FodderCovers(const BagObject& requirements, const BagObject& fodder,
                  const ItemDatabaseObject* database, bool anyMinion) {
    for (const auto& need : requirements.SlotList()) {
        const GeneratorType type =
            anyMinion ? GeneratorType::None : TypeOf(database, need->Item->Index);
        // With 3 rank 4 cards needed, 2 matching ones fail and 3 pass. Type None matches any
        // minion, and with no requirements the result is true.
        int count = 0;
        for (const auto& f : fodder.Items())
            count += f->Rank == need->Item->Rank &&
                     (type == GeneratorType::None || TypeOf(database, f->Index) == type);
        if (count < need->Amount) return false;
    }
    return true;
}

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
        // Only this kind of tile takes a fodder bag; other card tiles are left with just their
        // slot and database.
        if (auto* card = tile.GetComponent<UpgradeMinionCardButton>()) card->FodderBag = fodderBag;
    }
}

}  // namespace dusk
