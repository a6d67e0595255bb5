#pragma once
// What one tutorial step shows: its text (a localization key under "Tutorial/", or a literal
// when the key is empty) and the text's alignment. The kinds of step derive from it; the
// question dialog's kind lives here beside it so that the dialog can take its steps.
#include <string>

#include "engine/render/RichText.h"

namespace dusk {

class StepDisplayModel {
  public:
    std::string I2lKey;
    std::string Text;
    engine::TextAlign TextAlignment = engine::TextAlign::Center;

    StepDisplayModel() = default;
    StepDisplayModel(const StepDisplayModel&) = default;
    StepDisplayModel& operator=(const StepDisplayModel&) = default;
    virtual ~StepDisplayModel() = default;

  protected:
    // The copying form every kind offers: the text and its alignment, not the key.
    void CopyText(const StepDisplayModel& other) {
        Text = other.Text;
        TextAlignment = other.TextAlignment;
    }
};

}  // namespace dusk
