#include "core/rewards/IRewardItemLookup.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the lookup holds no state, it only forwards to the reward helper.
constinit IRewardItemLookup* registered = nullptr;
}  // namespace

IRewardItemLookup* IRewardItemLookup::Registered() { return registered; }

void IRewardItemLookup::Register(IRewardItemLookup* lookup) { registered = lookup; }

}  // namespace dusk
