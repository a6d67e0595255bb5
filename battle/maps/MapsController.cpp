/*
 * Chooses a kingdom and environment when the battle starts, fills the stack from that pool and
 * then offers it the camera's height on each tick. MapStack decides whether a piece is due. A
 * missing battle context falls back to the unknown environment and, unless randomized, kingdom 0.
 */
#include "battle/maps/MapsController.h"

#include "battle/flow/ICampaign.h"
#include "battle/flow/ICampaignBattleContext.h"
#include "battle/maps/CombatMapsManager.h"
#include "battle/maps/MapView.h"
#include "battle/misc/SceneryRandom.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"

namespace dusk::battle {

void MapsController::OnStart() {
    ICampaignBattleContext* context = Context();
    const BattleEnvironment environment =
        context ? context->BattleEnvironment() : BattleEnvironment::Unknown;
    if (randomize) {
        ICampaign* campaign = ICampaign::Registered();
        const int kingdoms = campaign ? campaign->KingdomCount() : 1;
        // Seeded by the environment alone, so the pick does not vary between battles of one
        // environment while the kingdom count stays the same.
        misc::SceneryRandom pick(static_cast<uint64_t>(environment));
        _kingdomIndex = pick.Below(kingdoms);
    } else {
        _kingdomIndex = context ? context->KingdomIndex() : 0;
    }
    // Must come before Start, which measures the first piece against this camera's view.
    if (engine::SceneObject* cam = cameraTransform.get())
        battle::MapView::UseCamera(cam->GetComponent<engine::Camera>());
    maps_.pool = combat_v2::CombatMapsManager::CampaignMapPool(_kingdomIndex, environment);
    if (!maps_.Start(combat_v2::CombatMapsManager::StartMap(_kingdomIndex, environment),
                     mapContainer.get()))
        object().SetActive(false);
}

void MapsController::OnTick() {
    if (const engine::SceneObject* cam = cameraTransform.get())
        maps_.Step(cam->transform().position().y, mapContainer.get());
}

}  // namespace dusk::battle
