#pragma once
// The in-app store's records: a product as the store describes it and the reasons a purchase
// can fail. Only descriptive fields: a receipt or transaction id never lives in a product, so a
// product written to analytics carries none.
#include <string>

#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::platform {

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
DUSK_ENUM(ProductType, "ProductType", Consumable, NonConsumable, Subscription)

enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
DUSK_ENUM(PurchaseFailureReason, "PurchaseFailureReason", PurchasingUnavailable,
          ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
          PaymentDeclined, DuplicateTransaction, Unknown)

struct StoreProduct {
    // The store identifier of the product.
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    Decimal price;
    // ISO 4217 code of the price, such as "EUR".
    std::string isoCurrency;
    bool operator==(const StoreProduct&) const = default;
};
DUSK_RECORD(StoreProduct, "StoreProduct", (), (id, type, title, price, isoCurrency))
DUSK_JSON_ENUMS_BY_NAME(StoreProduct, "type")

}  // namespace dusk::platform
