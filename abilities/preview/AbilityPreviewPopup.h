#pragma once
// The popup of an ability preview: the ability's icon, localised title and description.
#include "core/types/GeneratorType.h"
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class Ability;

class AbilityPreviewPopup : public Popup {
  public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Label> titleText, descriptionText;
    const Ability* ability = nullptr;  // the record shown; records live for the run
    GeneratorType type = GeneratorType::None;

    // Fills the popup for that minion type's ability and shows it.
    void SetData(GeneratorType minionType, const Ability& shown);
    // Closed until the first icon press; a popup first started by that press stays open.
    void OnStart() override {
        if (!ability) Hide();
    }
};

}  // namespace dusk
