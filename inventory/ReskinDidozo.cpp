#include "inventory/ReskinDidozo.h"

#include <string>

#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Sprites.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

void ReskinDidozo::OnStart() {
    if (!sprite || !flame || !trail) return;
    for (const SkinStruct& entry : Skins) {
        const bool active =
            entry.WardrobeSkin && WardrobeManager::IsSkinActive(entry.WardrobeSkin.get());
        if (entry.ParticleEffect) entry.ParticleEffect->SetActive(active);
        if (!active) continue;
        const std::string look = "Didozo/Didozo_Sprite_" + entry.WardrobeSkin->Title;
        if (engine::Sprites::HasIcon(look)) sprite->sprite = look;
        flame->SetEnabled(static_cast<bool>(entry.FlameMaterial));
        trail->SetEnabled(static_cast<bool>(entry.TrailMaterial));
        if (entry.FlameMaterial) {
            flame->material = entry.FlameMaterial;
            flame->color = entry.FlameColor;
        }
        if (entry.TrailMaterial) {
            trail->material = entry.TrailMaterial;
            trail->startColor = entry.TrailColor[0];
            trail->endColor = entry.TrailColor[1];
        }
    }
}

}  // namespace dusk
