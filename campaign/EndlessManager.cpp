#include "campaign/EndlessManager.h"

#include "engine/Reset.h"

namespace dusk {

bool& EndlessManager::RestoreView() {
    static engine::ProcessValue<bool> restore;
    return *restore;
}

}  // namespace dusk
