#include "inventory/ReskinDidozo.h"

#include <string>

#include "engine/Application.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Sprites.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

namespace {
// Whether the skin's sprite can be drawn. Headless nothing is drawn, so the table's word is
// enough there: the icon set (tens of milliseconds to read) is left unread.
bool SkinLookDrawable(const std::string& look) {
    if (engine::Application::headless)
        return !engine::Sprites::Info(engine::Sprites::Id(look)).placeholder;
    return engine::Sprites::HasIcon(look);
}
}  // namespace

void ReskinDidozo::OnStart() {
    if (!sprite || !flame || !trail) return;
    for (const SkinStruct& entry : Skins) {
        const bool active =
            entry.WardrobeSkin && WardrobeManager::IsSkinActive(entry.WardrobeSkin.get());
        if (entry.ParticleEffect) entry.ParticleEffect->SetActive(active);
        if (!active) continue;
        const std::string look = "Didozo/Didozo_Sprite_" + entry.WardrobeSkin->Title;
        if (SkinLookDrawable(look)) sprite->sprite = look;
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
