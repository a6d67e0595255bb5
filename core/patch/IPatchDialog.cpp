#include "core/patch/IPatchDialog.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the dialog holds no state, it only forwards to the shared dialog.
constinit IPatchDialog* registered = nullptr;
}  // namespace

IPatchDialog* IPatchDialog::Registered() { return registered; }

void IPatchDialog::Register(IPatchDialog* dialog) { registered = dialog; }

}  // namespace dusk
