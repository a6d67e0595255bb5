#pragma once
// The inventory's save record ("inventory.save"): how often the cards bag was enlarged and the
// content of every saved bag under its SavePath.
#include <cstdint>
#include <string>

#include "core/save/SaveFile.h"
#include "inventory/Bag.h"
#include "platform/Values.h"

namespace dusk {

struct InventorySaveFile : SaveFile {
    int32_t CardsBagLevel = 0;
    platform::Dictionary<std::string, dusk::Bag> Bags;
};
DUSK_RECORD(InventorySaveFile, "Quillmoss.Viri.InventorySaveFile", (SaveFile),
            (CardsBagLevel, Bags))

}  // namespace dusk
