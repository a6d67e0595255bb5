#pragma once
// Writes the three main currency counters of the top bar every frame.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class MainView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> SoftCurrencyTMP;           // Nether
    engine::Ref<engine::ui::Label> PremiumCurrencyTMP;        // Blood
    engine::Ref<engine::ui::Label> AscensionCurrencyTMP;      // Souls
    engine::Ref<engine::ui::Label> AscensionCurrencyBankTMP;  // kept, never written

    void OnTick() override;
};

}  // namespace dusk
