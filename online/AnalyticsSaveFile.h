#pragma once
// The analytics hub's save record ("analytics.save"): lifetime gains of the three main
// currencies, free gifts collected and whether the player ever paid money.
#include <cstdint>

#include "core/save/SaveFile.h"
#include "platform/Values.h"

namespace dusk::idle_analytics {

struct AnalyticsSaveFile : SaveFile {
    platform::DateTime LastTotalCurrencyEvent;
    bool PayingCustomer = false;
    // Kept for the stored layout: always 0.
    int32_t TotalAscensions = 0;
    double TotalBlood = 0;
    int32_t TotalFreeGiftsCollected = 0;
    double TotalNether = 0;
    double TotalSouls = 0;
    bool operator==(const AnalyticsSaveFile&) const = default;
};
DUSK_RECORD(AnalyticsSaveFile, "Quillmoss.IdleAnalytics.AnalyticsSaveFile", (SaveFile),
            (LastTotalCurrencyEvent, PayingCustomer, TotalAscensions, TotalBlood,
             TotalFreeGiftsCollected, TotalNether, TotalSouls))

}  // namespace dusk::idle_analytics
