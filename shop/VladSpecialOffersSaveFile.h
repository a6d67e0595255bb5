#pragma once
// Vlad's special offers, saved under "vlad_specials": when the starter window opened and whether
// the starter pack was bought; the monthly reset last applied and this month's three packs.
#include "core/save/SaveFile.h"
#include "platform/Values.h"

namespace dusk {

struct VladSpecialOffersSaveFile : SaveFile {
    platform::DateTime StarterTime = platform::DateTime::Min();
    bool StarterPackBought = false;
    platform::DateTime ResetTime = platform::DateTime::Min();
    bool LuxuryPackBought = false;
    bool SelectionChestBought = false;
    bool ExtravagantChestBought = false;
    bool operator==(const VladSpecialOffersSaveFile&) const = default;
};
DUSK_RECORD(VladSpecialOffersSaveFile, "Quillmoss.VladSpecials.VladSpecialOffersSaveFile",
            (SaveFile),
            (StarterTime, StarterPackBought, ResetTime, LuxuryPackBought, SelectionChestBought,
             ExtravagantChestBought))

}  // namespace dusk
