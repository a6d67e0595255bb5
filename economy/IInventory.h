#pragma once
// The inventory as the economy reaches it: the currencies items hold (amounts in the misc bag),
// the draw of random tomes and a card grant. The inventory registers the one source when the
// program starts; it forwards to the inventory manager, so each call does what calling the
// manager did, also while no manager exists.
#include "core/types/CurrencyType.h"
#include "core/types/GeneratorType.h"
#include "platform/Values.h"

namespace dusk {

class IInventory {
  public:
    virtual ~IInventory() = default;
    // The inventory manager exists and has finished starting.
    virtual bool IsReady() = 0;
    // The misc bag's amount of an item-held currency; 0 without an inventory manager.
    virtual int CurrencyAmount(CurrencyType type) = 0;
    // Adds (negative: spends) an item-held currency; std::logic_error without an inventory
    // manager, std::runtime_error for a currency no misc definition holds.
    virtual void AddCurrency(CurrencyType type, int amount) = 0;
    // Each drawn tome type with its count, in the order first drawn.
    virtual platform::Dictionary<CurrencyType, int> ConvertTomes(double amount) = 0;
    // One card of the type (rank and level 1) into the cards bag; false without an inventory
    // manager or when the bag took nothing.
    virtual bool AddCard(GeneratorType type) = 0;

    // The registered inventory; null when none is.
    static IInventory* Registered();
    // The same; std::logic_error, as the inventory gives without its manager, when none is.
    static IInventory& Get();
    static void Register(IInventory* inventory);
};

}  // namespace dusk
