#pragma once
// A page toggle of the kingdom selection screen: turned on, it shows its kingdom's page.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Toggle;
}

namespace dusk {

class KingdomSelectionView;

class KingdomSelectionToggle : public engine::Behaviour {
  public:
    int32_t Index = 0;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<KingdomSelectionView> _kingdomSelectionView;  // found among the parents

    void OnValueChanged(bool on);
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace dusk
