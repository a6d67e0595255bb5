/*
 * Carries the shop's saved state between ShopView's live fields and the stored record.
 * ShopView::CreateSaveData fills it, ShopView::Save wraps it for the DataManager queue, and
 * ShopView::LoadSaveFile copies it back, using the defaults here when no shop record is found.
 */
#pragma once
// The save record of the shop page ("shop.save"); fields 2, 3, 4, 8 and 9 are kept for the
// stored layout and never read.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveProviders.h"
#include "core/types/CurrencyType.h"
#include "platform/Values.h"
#include "shop/ShopView.h"

namespace dusk {

struct ShopSaveFile {
    // Min stands for no draw yet; ShopView turns it into an empty DateTime and back.
    platform::DateTime ResetDate = platform::DateTime::Min();
    int32_t DealsUpdateDate = 0;
    int32_t LastPurchaseDate = 0;
    bool ResetHungerDiscount = false;
    // Flags by position in the deals list; a draw makes one more than there are ShopDeals.
    std::optional<platform::Array<bool>> DealsCollected;
    std::vector<ShopView::ShopDeal::ShopPool> PoolsAvailable;
    platform::DateTime ValueTime = platform::DateTime::Min();
    bool ValuePackBought = false;
    int32_t ValuePackIndex = 0;
    std::vector<int32_t> ExcludedValuePacks;
    // ShopView neither loads nor fills the lists from here to ExcludedOffHands, so its saves write
    // them empty.
    std::vector<int32_t> ExcludedConsumables;
    std::vector<int32_t> ExcludedEquipment;
    std::vector<int32_t> ExcludedHoods;
    std::vector<int32_t> ExcludedRobes;
    std::vector<int32_t> ExcludedStaffs;
    std::vector<int32_t> ExcludedOffHands;
    std::set<std::string> NonConsumablesBought;
    int32_t Refreshes = 0;
    std::vector<CurrencyType> FirstPurchase;
    std::vector<int32_t> ValuePacksBought;
    bool operator==(const ShopSaveFile&) const = default;
};
DUSK_RECORD(ShopSaveFile, "ShopSaveFile", (),
            (ResetDate, DealsUpdateDate, LastPurchaseDate, ResetHungerDiscount, DealsCollected,
             PoolsAvailable, ValueTime, ValuePackBought, ValuePackIndex, ExcludedValuePacks,
             ExcludedConsumables, ExcludedEquipment, ExcludedHoods, ExcludedRobes, ExcludedStaffs,
             ExcludedOffHands, NonConsumablesBought, Refreshes, FirstPurchase, ValuePacksBought))
DUSK_SAVE_PROVIDER(ShopView, ShopSaveFile)

}  // namespace dusk
