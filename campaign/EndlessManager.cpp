#include "campaign/EndlessManager.h"

#include "engine/Reset.h"

namespace dusk {

bool& EndlessManager::RestoreView() {
    static bool restore = false;
    static const bool reset = engine::OnProcessReset([] { restore = false; });
    (void)reset;
    return restore;
}

}  // namespace dusk
