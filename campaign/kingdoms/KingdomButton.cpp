#include "campaign/kingdoms/KingdomButton.h"

#include "campaign/CampaignManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace dusk {

void KingdomButton::OnCreate() {
    if (!_image) _image = object().GetComponent<engine::ui::Image>();
}

void KingdomButton::OnTick() {
    engine::ui::Image* image = _image.get();
    const CampaignManager* m = CampaignManager::Instance();
    if (!image || !m) return;
    const auto k = static_cast<size_t>(m->CurrentKingdom());
    const std::string& sprite = k < Sprites.size() ? Sprites[k] : std::string();
    // Set only on a change: a sprite swap each frame would redraw the picture.
    if (image->sprite() != sprite) image->SetSprite(sprite);
}

}  // namespace dusk
