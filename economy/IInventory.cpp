#include "economy/IInventory.h"

#include <stdexcept>

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the inventory's manager.
constinit IInventory* registered = nullptr;
}  // namespace

IInventory* IInventory::Registered() { return registered; }

IInventory& IInventory::Get() {
    if (!registered) throw std::logic_error("no inventory manager");
    return *registered;
}

void IInventory::Register(IInventory* inventory) { registered = inventory; }

}  // namespace dusk
