/*
 * Passes the cell's current item to Setup on each tick; without a cell or item, Setup isn't
 * called.
 */
#include "liveops/FragmentTargetTag.h"

#include "inventory/MinionFragmentObject.h"
#include "inventory/MinionFragmentPooledView.h"

namespace dusk::tutorial {

void FragmentTargetTag::OnTick() {
    const MinionFragmentPooledView* cell = provider.get();
    if (!cell) return;
    if (const ItemObject* item = cell->ItemObject) Setup(item);
}

}  // namespace dusk::tutorial
