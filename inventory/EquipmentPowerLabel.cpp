/*
 * Sums what a gear tier would gain over the four equipment slots and writes it into a label on
 * each tick while visible.
 */
#include "inventory/EquipmentPowerLabel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/CharacterController.h"
#include "platform/text/Composite.h"

namespace dusk {

double EquipmentPowerLabel::Gain() const {
    if (Tier == 0 || !CharacterController::IsReady()) return 0;
    double gain = 0;
    for (EquipmentType slot :
         {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff, EquipmentType::OffHand})
        gain += CharacterController::CalculateDifference(slot, Tier);
    return gain;
}

void EquipmentPowerLabel::OnTick() {
    // On this early return the label and icon keep what they last showed.
    if (Tier == 0 || !CharacterController::IsReady() || !object().activeInTree()) return;
    const double gain = Gain();
    if (engine::ui::Label* label = DescriptionLabel.get())
        label->text = gain != 0 ? platform::Composite::Format(
                                      DescriptionText, static_cast<int64_t>(std::trunc(gain * 100)))
                                : std::string();
    if (engine::ui::Image* icon = iconText.get()) icon->SetEnabled(gain != 0);
}

}  // namespace dusk
