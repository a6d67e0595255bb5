/*
 * Applies a season to one object in three ways: by material, by sprite, or by switching the object
 * on and off. Each class does its work in Apply, on its own object.
 */
#include "battle/views/ThemeController.h"

#include "battle/maps/CombatMapsManager.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace dusk {

engine::Material* ThemeController::MaterialOf(SeasonType season) const {
    switch (season) {
        case SeasonType::Spring:
            return Spring.get();
        case SeasonType::Summer:
            return Summer.get();
        case SeasonType::Autumn:
            return Autumn.get();
        case SeasonType::Winter1:
            return Winter1.get();
        case SeasonType::Winter2:
            return Winter2.get();
        case SeasonType::Winter3:
            return Winter3.get();
    }
    // Reached by a value that matches no case; Apply then changes nothing.
    return nullptr;
}

void ThemeController::Apply(SeasonType season) {
    engine::Material* material = MaterialOf(season);
    if (!material) return;
    // Both components are tried, so the same class serves UI images and sprites.
    if (auto* image = object().GetComponent<engine::ui::Image>()) image->material = material;
    if (auto* renderer = object().GetComponent<engine::SpriteRenderer>())
        renderer->material = material;
}

void GrassBackgroundThemeController::Apply(SeasonType season) {
    if (auto* renderer = object().GetComponent<engine::SpriteRenderer>())
        renderer->sprite = combat_v2::CombatMapsManager::GrassSpriteFromSeasonType(season);
}

// The match is exact: an object themed Winter1 is off in Winter2 and Winter3.
void ThemeAsset::Apply(SeasonType season) { object().SetActive(Theme == season); }

}  // namespace dusk
