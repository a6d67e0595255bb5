/*
 * Switches one gear piece's renderer on or off to match what the necromancer shows. OnCreate
 * indexes the skin list by title and fetches the renderer; OnTick reads the slot's shown tier,
 * asks Drawn and passes the answer to the renderer on a change. Drawn reads the map filled by
 * OnCreate, so later edits to ActiveSkins have no effect until OnCreate runs again.
 */
#include "inventory/ConditionalEquipment.h"

#include "engine/SceneObject.h"
#include "engine/fx/Renderer.h"
#include "inventory/CharacterController.h"
#include "inventory/WardrobeCharacter.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

std::vector<NamedBoolean> ConditionalEquipment::DefaultTiers() {
    std::vector<NamedBoolean> tiers;
    // Entry 0 is "Tier 1" and entry 9 "Tier 10"; Drawn relies on this offset.
    for (int i = 1; i <= 10; ++i) tiers.push_back({"Tier " + std::to_string(i), false});
    return tiers;
}

bool ConditionalEquipment::Drawn(int tier, bool defaultSkin, const std::string& skinTitle) const {
    if (!defaultSkin) {
        auto it = activeSkinsDictionary.find(skinTitle);
        // The tier plays no part here, and a title missing from the map hides the piece.
        return it != activeSkinsDictionary.end() && it->second;
    }
    const bool drawnSlot = EquipmentType == dusk::EquipmentType::Head ||
                           EquipmentType == dusk::EquipmentType::Body ||
                           EquipmentType == dusk::EquipmentType::Staff ||
                           EquipmentType == dusk::EquipmentType::OffHand;
    // The size check guards lists shorter than ten; tier 3 reads entry 2.
    if (!drawnSlot || tier < 1 || tier > 10 || tier > static_cast<int>(ActiveTiers.size()))
        return false;
    return ActiveTiers[static_cast<size_t>(tier - 1)].active;
}

void ConditionalEquipment::OnCreate() {
    activeSkinsDictionary.clear();
    // For a repeated name the last entry wins.
    for (const SkinDetails& s : ActiveSkins) activeSkinsDictionary[s.name] = s.active;
    renderer_ = object().GetComponent<engine::Renderer>();
}

void ConditionalEquipment::OnTick() {
    if (!renderer_) return;
    // Stays 0 for other slots, which Drawn rejects under a default skin.
    int tier = 0;
    switch (EquipmentType) {
        case dusk::EquipmentType::Head:
            tier = CharacterController::HeadTierVisual();
            break;
        case dusk::EquipmentType::Body:
            tier = CharacterController::BodyTierVisual();
            break;
        case dusk::EquipmentType::Staff:
            tier = CharacterController::StaffTierVisual();
            break;
        case dusk::EquipmentType::OffHand:
            tier = CharacterController::OffHandTierVisual();
            break;
        default:
            break;
    }
    const bool drawn =
        Drawn(tier, WardrobeManager::IsActiveSkinDefault(WardrobeCharacter::Necromancer),
              WardrobeManager::ActiveSkinTitle(WardrobeCharacter::Necromancer));
    if (renderer_->enabled() != drawn) renderer_->SetEnabled(drawn);
}

}  // namespace dusk
