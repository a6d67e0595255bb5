#include "core/config/IBattleSettingsSource.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the battle's manager.
constinit IBattleSettingsSource* registered = nullptr;
}  // namespace

IBattleSettingsSource* IBattleSettingsSource::Registered() { return registered; }

void IBattleSettingsSource::Register(IBattleSettingsSource* source) { registered = source; }

}  // namespace dusk
