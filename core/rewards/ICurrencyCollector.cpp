#include "core/rewards/ICurrencyCollector.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the collector holds no state, it only forwards to the idle economy.
constinit ICurrencyCollector* registered = nullptr;
}  // namespace

ICurrencyCollector* ICurrencyCollector::Registered() { return registered; }

void ICurrencyCollector::Register(ICurrencyCollector* collector) { registered = collector; }

}  // namespace dusk
