#pragma once
// A quick-upgrade row's entry: the card to rank up and whether the row takes part in the next
// upgrade press.
#include <memory>

#include "inventory/Item.h"
#include "inventory/ListEntry.h"

namespace dusk {

struct QuickUpgradePooledData : ListEntry {
    std::shared_ptr<dusk::Item> Item;
    bool Enabled = false;

    QuickUpgradePooledData() = default;
    QuickUpgradePooledData(std::shared_ptr<dusk::Item> item, bool enabled)
        : Item(std::move(item)), Enabled(enabled) {}
};

}  // namespace dusk
