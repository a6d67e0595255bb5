#pragma once
// The result card of an upgrade: "+25% <power icon>", the power its rank gives.
#include "inventory/MinionCardButton.h"

namespace dusk {

class RankModifiersReference;

class UpgradeMinionResultButton : public MinionCardButton {
  public:
    engine::Ref<RankModifiersReference> rankModifiers;
    engine::Ref<engine::ui::Label> Power;

    void OnValidate() override;
    void OnTick() override;
};

}  // namespace dusk
