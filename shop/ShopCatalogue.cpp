/*
 * Builds the whole list of shop entries in code on first use and answers lookups by name from it.
 * Build composes most names from a tier number and hands them to Named for keeping, Entries holds
 * the finished list, and Find walks it from the front.
 */
#include "shop/ShopCatalogue.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace dusk {

namespace {

// Names must outlive the records, which hold views of them.
const std::string& Named(std::string name) {
    // Each string has its own allocation, so it stays put when the vector grows. Strings held
    // directly would move, and views of short ones would dangle.
    static std::vector<std::unique_ptr<std::string>> names;
    names.push_back(std::make_unique<std::string>(std::move(name)));
    return *names.back();
}

std::vector<ShopItem> Build() {
    std::vector<ShopItem> entries;
    // T7 carries more blood than T8: as sold.
    constexpr std::array<int, 9> kBundleBlood{100, 200, 400, 800, 1500, 7750, 5000, 8000, 15000};
    // Tiers start at 2 and the table at 0: tier 2 takes 100 blood, tier 7 takes 7750 and tier 10
    // takes 15000.
    for (int tier = 2; tier <= 10; ++tier)
        entries.push_back({Named("T" + std::to_string(tier) + "BundleShopItem"), tier, tier, tier,
                           tier, 0, kBundleBlood[static_cast<size_t>(tier - 2)], 0});
    entries.push_back({"DailyGiftShopItem", 0, 0, 0, 0, 0, 10, 0});
    // The six sizes of the blood pack offer.
    constexpr std::array<int, 6> kBlood{80, 500, 1200, 2500, 6500, 14000};
    for (int tier = 1; tier <= 6; ++tier)
        entries.push_back({Named("T" + std::to_string(tier) + "BloodShopItem"), 0, 0, 0, 0, 0,
                           kBlood[static_cast<size_t>(tier - 1)], 0});
    for (const char* piece : {"Hood", "Robe", "Staff", "OffHand"}) {
        const std::string slot = piece;
        for (int tier = 2; tier <= 10; ++tier) {
            ShopItem item{Named("T" + std::to_string(tier) + slot + "ShopItem")};
            (slot == "Hood"    ? item.HeadItem
             : slot == "Robe"  ? item.BodyItem
             : slot == "Staff" ? item.StaffItem
                               : item.OffHandItem) = tier;
            entries.push_back(item);
        }
    }
    return entries;
}

}  // namespace

const std::vector<ShopItem>& ShopCatalogue::Entries() {
    // Never changed after it is built, so pointers returned by Find stay valid.
    static const std::vector<ShopItem> entries = Build();
    return entries;
}

const ShopItem* ShopCatalogue::Find(std::string_view name) {
    const auto& all = Entries();
    const auto it =
        std::find_if(all.begin(), all.end(), [name](const ShopItem& e) { return e.Name == name; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace dusk
