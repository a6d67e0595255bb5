#pragma once
// One language of the list; its icon follows the current language while it is shown.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class LanguageSelection;

class LanguageSelectionButton : public engine::Behaviour {
  public:
    std::string languageCode;  // as the localization service reports it: "de"
    engine::Ref<LanguageSelection> languageSelection;
    engine::Ref<engine::ui::Image> buttonIcon;

    void UpdateButtonIcon();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
