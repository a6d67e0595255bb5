/*
 * Polls nine number keys each tick and puts a newly created item in the bag for a pressed key
 * whose definition exists.
 */
#include "inventory/views/InventoryDebug.h"

#include "engine/input/Input.h"
#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"

namespace dusk {

void InventoryDebug::OnTick() {
    if (!Bag || !Database) return;
    for (int k = 1; k <= 9; ++k) {
        // Needs the codes of Num1 to Num9 to be consecutive; with Index 20, key 3 asks for
        // definition 22.
        const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Num1) + k - 1);
        if (!engine::Input::GetKeyDown(key)) continue;
        if (ItemObject* definition = Database->GetItem(Index + k - 1))
            Bag->AddItem(definition->CreateItem(Rank, Level), 1, false);
    }
}

}  // namespace dusk
