#include "inventory/IMinionModels.h"

#include <stdexcept>

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the battle's manager.
constinit IMinionModels* registered = nullptr;
}  // namespace

IMinionModels& IMinionModels::Get() {
    if (!registered) throw std::logic_error("no BattleManager asset in Managers");
    return *registered;
}

void IMinionModels::Register(IMinionModels* models) { registered = models; }

}  // namespace dusk
