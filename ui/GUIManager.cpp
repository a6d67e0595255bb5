#include "ui/GUIManager.h"

#include "engine/Reset.h"
#include "engine/ui/Toggle.h"

namespace dusk {

bool GUIManager::IsFullscreen() {
    const GUIManager* m = Instance();
    if (!m || m->MenuToggles.size() < 3) return false;
    const engine::ui::Toggle* campaign = m->MenuToggles[2].get();
    return campaign && !campaign->isOn();
}

void GUIManager::OnCreate() {
    static const bool reset = engine::OnProcessReset([] { instance.reset(); });
    (void)reset;
    instance = this;
}

}  // namespace dusk
