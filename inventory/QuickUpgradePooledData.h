#pragma once
// Stand-in for a quick-upgrade row's entry until the quick upgrade is built: the card to rank up
// and whether the row takes part.
#include <memory>

#include "inventory/Item.h"
#include "inventory/ListEntry.h"

namespace dusk {

struct QuickUpgradePooledData : ListEntry {
    std::shared_ptr<dusk::Item> Item;
    bool Enabled = true;
};

}  // namespace dusk
