#pragma once
// One icon of an ability preview row; pressing it opens the row's popup on its ability.
#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class Image;
}  // namespace dusk::engine::ui

namespace dusk {

class Ability;
class AbilityPreviewPopup;

class AbilityPreviewButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<AbilityPreviewPopup> popup;
    const Ability* ability = nullptr;
    GeneratorType type = GeneratorType::None;

    // Shows the ability's icon; the button's only listener becomes OnClick.
    void SetData(GeneratorType minionType, const Ability& shown, AbilityPreviewPopup* target);
    void OnClick();
};

}  // namespace dusk
