#include "inventory/ArmoryEquipmentButton_Deprecated.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "inventory/CharacterController.h"

namespace dusk {

bool ArmoryEquipmentButton_Deprecated::Active() const {
    return CharacterController::IsReady() &&
           (Type == EquipmentType::Head || Type == EquipmentType::Body ||
            Type == EquipmentType::Staff || Type == EquipmentType::OffHand);
}

void ArmoryEquipmentButton_Deprecated::OnCreate() {
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Add(this, &ArmoryEquipmentButton_Deprecated::OnValueChanged);
}

void ArmoryEquipmentButton_Deprecated::OnTick() {
    if (!Active()) return;
    bool shown = false, owned = false;
    if (Tier > 0) {
        shown = CharacterController::TierVisual(Type) == Tier;
        owned = CharacterController::Tier(Type) >= Tier;
    } else {
        // Skins are shown as the tiers past the last real one.
        shown = CharacterController::TierVisual(Type) ==
                CharacterController::MaxTiers() + std::abs(Tier);
        const std::vector<int32_t>& skins = CharacterController::Skins(Type);
        owned = std::find(skins.begin(), skins.end(), Tier) != skins.end();
    }
    if (engine::ui::Toggle* t = toggle.get()) {
        t->SetIsOnWithoutNotify(shown);
        t->interactable = owned;
    }
    if (engine::ui::Image* icon = Icon.get())
        icon->color = owned ? engine::Color::White() : engine::Color::Black();
}

void ArmoryEquipmentButton_Deprecated::OnValueChanged(bool value) {
    if (value && Active()) CharacterController::SetTierVisual(Type, Tier);
}

}  // namespace dusk
