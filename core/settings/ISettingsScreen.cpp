#include "core/settings/ISettingsScreen.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the entry holds no state, it only forwards to the settings screen.
constinit ISettingsScreen* registered = nullptr;
}  // namespace

ISettingsScreen* ISettingsScreen::Registered() { return registered; }

void ISettingsScreen::Register(ISettingsScreen* screen) { registered = screen; }

}  // namespace dusk
