/*
 * Starts a stack of map pieces chosen by kingdom and battle environment, then feeds it the
 * camera's height every tick so it can keep up with the climb.
 */
#include "battle/second_generation/MapsControllerV2.h"

#include "battle/flow/IBattleContext.h"
#include "battle/maps/CombatMapsManager.h"
#include "battle/maps/MapView.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"

namespace dusk::combat_v2 {

void MapsControllerV2::OnStart() {
    _context = CombatContextProvider::Context();
    // Without a context the lookups below still run, with Unknown as the environment.
    const battle::BattleEnvironment environment =
        _context ? _context->BattleEnvironment() : battle::BattleEnvironment::Unknown;
    if (engine::SceneObject* cam = cameraTransform.get())
        battle::MapView::UseCamera(cam->GetComponent<engine::Camera>());
    // The pool is filled before Start, so the stack already has its pieces when it begins.
    maps_.pool = CombatMapsManager::CampaignMapPool(kingdom, environment);
    // If Start reports false, the whole object is switched off, not just this component.
    if (!maps_.Start(CombatMapsManager::StartMap(kingdom, environment), mapContainer.get()))
        object().SetActive(false);
}

void MapsControllerV2::OnTick() {
    if (const engine::SceneObject* cam = cameraTransform.get())
        maps_.Step(cam->transform().position().y, mapContainer.get());
}

}  // namespace dusk::combat_v2
