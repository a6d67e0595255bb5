#include "online/ICurrencyBalances.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the economy's manager.
constinit ICurrencyBalances* registered = nullptr;
}  // namespace

ICurrencyBalances* ICurrencyBalances::Registered() { return registered; }

void ICurrencyBalances::Register(ICurrencyBalances* balances) { registered = balances; }

}  // namespace dusk
