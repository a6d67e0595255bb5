#pragma once
// The gear tier toggle of an earlier armory, kept so older layouts still bind: it shows whether
// its tier (or, at 0 and below, its skin id) is the slot's shown one and owned, and a toggle
// turned on shows it.
#include "core/types/EquipmentType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui

class ArmoryEquipmentButton_Deprecated : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Icon;
    int Tier = 0;  // 0 and below: a skin id
    EquipmentType Type = EquipmentType::Head;
    engine::Ref<engine::ui::Toggle> toggle;  // the one on this object when unset

    void OnCreate() override;
    void OnTick() override;
    void OnValueChanged(bool value);

  private:
    // The gear is ready and Type is one of the four slots.
    bool Active() const;
};

}  // namespace dusk
