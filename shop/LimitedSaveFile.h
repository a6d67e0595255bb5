#pragma once
// The save record of the limited offers ("limited.save"), kept for the stored layout: nothing in
// the game writes or reads it yet.
#include <vector>

#include "core/save/SaveFile.h"
#include "online/LimitedOffer.h"
#include "platform/Values.h"
#include "shop/LimitedOfferFailed.h"

namespace dusk {

struct LimitedSaveFile : SaveFile {
    std::vector<LimitedOffer> OffersList;
    std::vector<LimitedOffer> OffersExpired;
    std::vector<LimitedOfferFailed> OffersFailed;
    // The daily queue stays closed until this moment (UTC); zero means open.
    platform::DateTime OfferQueueResetTime;
    bool operator==(const LimitedSaveFile&) const = default;
};
DUSK_RECORD(LimitedSaveFile, "LimitedSaveFile", (SaveFile),
            (OffersList, OffersExpired, OffersFailed, OfferQueueResetTime))

}  // namespace dusk
