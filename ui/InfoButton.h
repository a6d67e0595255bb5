#pragma once
// A button that explains a feature: a click opens the shared question dialog with the
// feature's title and text and a single Close button.
#include <string>

#include "engine/Behaviour.h"

namespace dusk {

class InfoButton : public engine::Behaviour {
  public:
    std::string TitleKey;
    std::string TitleSheet = "Title";
    std::string MessageKey;
    std::string MessageSheet = "TextArea";

    void OnCreate() override;
    void Show();
};

}  // namespace dusk
