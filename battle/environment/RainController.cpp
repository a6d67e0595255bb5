/*
 * Copies the campaign's rain record into the renderer's property block on each late tick, so a
 * changed record shows without recreating the overlay.
 */
#include "battle/environment/RainController.h"

#include "battle/flow/ICampaign.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

RainSettings RainController::CurrentSettings() {
    ICampaign* campaign = ICampaign::Registered();
    return campaign ? campaign->Rain() : RainSettings{0, 0};
}

void RainController::OnCreate() {
    if (!renderer) renderer = object().GetComponent<engine::SpriteRenderer>();
    _settings = CurrentSettings();
    // Speed alone decides: a record with a cutoff but Speed 0 still switches the overlay off.
    // OnLateTick does not repeat this check.
    if (_settings.Speed == 0) object().SetActive(false);
}

void RainController::OnLateTick() {
    _settings = CurrentSettings();
    engine::SpriteRenderer* r = renderer.get();
    if (!r) return;
    // Read back first, so the renderer's other values stay as they were.
    r->GetPropertyBlock(block_);
    block_.SetFloat(RainCutoff, _settings.CutOff);
    block_.SetFloat(RainSpeed, _settings.Speed);
    r->SetPropertyBlock(block_);
}

}  // namespace dusk::battle
