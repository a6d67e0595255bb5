#pragma once
// An amount of one currency given by the chest gift.
#include "core/types/CurrencyType.h"
#include "platform/Record.h"

namespace dusk {

struct ChestGiftItem {
    CurrencyType Type = CurrencyType::Nether;
    double Amount = 0;

    ChestGiftItem() = default;
    ChestGiftItem(CurrencyType type, double amount) : Type(type), Amount(amount) {}
    bool operator==(const ChestGiftItem&) const = default;
};
DUSK_RECORD(ChestGiftItem, "ChestGiftItem", (), (Type, Amount))

}  // namespace dusk
