/*
 * Each late tick reads the settings again, may start a flash by raising the alpha to 1, then
 * lowers it by the current fall-off speed. The alpha is kept in the sprite's colour, so a tick
 * begins by reading it and ends by writing it.
 */
#include "battle/environment/ThunderController.h"

#include <algorithm>

#include "battle/flow/ICampaign.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

ThunderSetting ThunderController::CurrentSettings() {
    ICampaign* campaign = ICampaign::Registered();
    return campaign ? campaign->Thunder() : ThunderSetting{0, 0.5f};
}

float ThunderController::Alpha() const {
    const engine::SpriteRenderer* r = renderer.get();
    return r ? r->color.a : 0;
}

void ThunderController::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* r = renderer.get()) r->color.a = alpha;
}

void ThunderController::OnCreate() {
    if (!renderer) renderer = object().GetComponent<engine::SpriteRenderer>();
    _settings = CurrentSettings();
    if (_settings.speed == 0) object().SetActive(false);
}

void ThunderController::OnStart() {
    SetAlpha(0);
    _fallOffSpeed = _settings.fallOffSpeed;
}

void ThunderController::OnLateTick() {
    _settings = CurrentSettings();
    float a = Alpha();
    const auto t = static_cast<float>(engine::Time::time());
    // With delay 0.2 and speed 2, more than 0.4 seconds must pass between flashes. The zero test
    // also guards the division below.
    if (_settings.speed != 0 && t > lastThunder + delay * _settings.speed) {
        // Along the lattice row y = 0 the noise never comes near its top and no flash would
        // ever start; half a cell off it spans its whole range.
        const float n = engine::Random::PerlinNoise(t / _settings.speed, kNoiseRow);
        // With threshold 0.6 the noise has to reach 0.8, as 2 * 0.8 - 1 = 0.6.
        if (2 * n - 1 >= threshold) {
            lastThunder = t;
            // A fall-off speed of 2 with fallOffSpread 0.2 gives a spread of 0.4, so this flash
            // fades at 1.6 to 2.4.
            const float spread = _settings.fallOffSpeed * fallOffSpread;
            _fallOffSpeed =
                _settings.fallOffSpeed + static_cast<float>(random_.Value() * 2 - 1) * spread;
            a = 1;
        }
    }
    a -= engine::Time::delta() * _fallOffSpeed;
    SetAlpha(std::max(a, 0.0f));
}

}  // namespace dusk::battle
