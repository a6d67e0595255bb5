#pragma once
// The power a gear tier would add over the four owned tiers, as a whole percentage in its
// description; empty (and its icon off) when the tier adds nothing or the gear is not ready.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

class EquipmentPowerLabel : public engine::Behaviour {
  public:
    int Tier = 0;
    std::string DescriptionText;  // "{0}" takes the percentage
    engine::Ref<engine::ui::Label> DescriptionLabel;
    engine::Ref<engine::ui::Image> iconText;

    // The summed gain of the four slots, 0 before the gear is ready.
    double Gain() const;
    void OnTick() override;
};

}  // namespace dusk
