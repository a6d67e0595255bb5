#pragma once
// One research on the research page: tier progress, the next tier's gain and price in Blood,
// and the button that buys it. The record is fetched from the research manager at every use,
// since each load replaces it.
#include <cstdint>

#include "core/types/GeneratorType.h"
#include "economy/ResearchUpgradeType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/Record.h"

namespace dusk {

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Label;
class Slider;
}  // namespace engine::ui
class ResearchModifier;

class ResearchUpgradeView : public engine::Behaviour {
  public:
    enum class FormatType : int32_t { Percent = 0, Time = 1, Raw = 2 };

    engine::Ref<engine::SceneObject> Complete;  // shown at the last tier
    engine::Ref<engine::ui::Label> CompleteModifierTMP;
    FormatType Format = FormatType::Percent;
    GeneratorType Generator = GeneratorType::None;  // anything else shows nothing
    engine::Ref<engine::ui::Label> ModifierTMP;
    engine::Ref<engine::ui::Slider> Progress;
    engine::Ref<engine::SceneObject> Research;  // shown below the last tier
    ResearchUpgradeType Type = ResearchUpgradeType::SummoningStone;
    engine::Ref<engine::ui::Button> UpgradeButton;
    engine::Ref<engine::ui::Label> UpgradeTMP;

    // The record shown; null for a minion view or a type without a current record.
    ResearchModifier* Modifier() const;
    // Buys the next tier with Blood, or offers the Blood pack when there is too little.
    void PressedButton();

    void OnTick() override;
};
DUSK_ENUM(ResearchUpgradeView::FormatType, "Quillmoss.Viri.ResearchUpgradeView+FormatType", Percent,
          Time, Raw)

}  // namespace dusk
