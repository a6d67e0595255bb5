#include "engine/render/SpriteRenderer.h"

#include <vector>

#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine {

std::vector<Ref<SpriteRenderer>>& LiveSpriteRenderers() {
    static std::vector<Ref<SpriteRenderer>> live;
    static const bool registered = OnProcessReset([] { live.clear(); });
    (void)registered;
    return live;
}

void SpriteRenderer::OnEnable() {
    ui::UiSystem::EnsureInstalled();
    LiveSpriteRenderers().emplace_back(this);
}

void SpriteRenderer::OnDisable() {
    std::erase_if(LiveSpriteRenderers(),
                  [this](const Ref<SpriteRenderer>& r) { return !r || r.get() == this; });
}

}  // namespace dusk::engine
