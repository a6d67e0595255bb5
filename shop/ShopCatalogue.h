#pragma once
// What each fixed shop entry contains, as one record per entry. Nothing in the game reads these
// to pay out (the store's payouts do); they describe the catalogue for tools and checks.
#include <string_view>
#include <vector>

namespace dusk {

struct ShopItem {
    std::string_view Name;
    // Equipment tiers (0 for none), then the currencies and boosts of the entry.
    int HeadItem = 0;
    int BodyItem = 0;
    int StaffItem = 0;
    int OffHandItem = 0;
    int SoftCurrency = 0;
    int PremiumCurrency = 0;
    int Boosts = 0;
};

class ShopCatalogue {
  public:
    // Every entry, bundles first, then the daily gift, blood packs and the single pieces.
    static const std::vector<ShopItem>& Entries();
    // Null for an unknown name.
    static const ShopItem* Find(std::string_view name);
};

}  // namespace dusk
