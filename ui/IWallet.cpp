#include "ui/IWallet.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the wallet holds no state, it only forwards to the idle manager.
constinit IWallet* registered = nullptr;
}  // namespace

IWallet* IWallet::Registered() { return registered; }

void IWallet::Register(IWallet* wallet) { registered = wallet; }

}  // namespace dusk
