#pragma once
// The local store's catalogue: the products it sells, their store metadata and the payouts each
// carries. Checked at load: a product that would pay wrongly is refused (logged and left out)
// rather than sold; the rest of the file still loads.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreProduct.h"

namespace dusk::platform {

enum class PayoutKind : int32_t { Other = 0, Currency = 1, Item = 2, Resource = 3 };

struct StorePayout {
    PayoutKind kind = PayoutKind::Other;
    std::string subtype;
    double quantity = 0;
    std::string data;
    bool operator==(const StorePayout&) const = default;
};

struct CatalogueProduct {
    StoreProduct product;
    std::vector<StorePayout> payouts;
};

class StoreCatalogue {
  public:
    StoreCatalogue() = default;
    // Reads the catalogue's JSON text. Throws FormatError when the text as a whole does not
    // read; a single bad product is refused, logged and named in `refused` (when given).
    static StoreCatalogue FromJson(std::string_view text,
                                   std::vector<std::string>* refused = nullptr);
    // Reads the file; a missing or unreadable file is an empty catalogue, with an error logged.
    static StoreCatalogue Load(const std::filesystem::path& file);

    // Null for an id the catalogue does not sell.
    const CatalogueProduct* Find(std::string_view id) const;
    const std::vector<CatalogueProduct>& Products() const { return products_; }

  private:
    std::vector<CatalogueProduct> products_;
};

// The price as the shop shows it: the currency's sign before the amount ("€4.99"), or the ISO
// code and a space for a currency without a sign here ("CHF 4.99").
std::string PriceText(const StoreProduct& product);

}  // namespace dusk::platform
