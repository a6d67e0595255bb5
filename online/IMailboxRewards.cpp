#include "online/IMailboxRewards.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the rewards holds no state, it only forwards to the wallet and the wardrobe.
constinit IMailboxRewards* registered = nullptr;
}  // namespace

IMailboxRewards* IMailboxRewards::Registered() { return registered; }

void IMailboxRewards::Register(IMailboxRewards* rewards) { registered = rewards; }

}  // namespace dusk
