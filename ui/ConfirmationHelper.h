#pragma once
// Fills the shared question dialog: picks the button sprites and the title gradient of a
// styling, shows or hides each part by whether its key is empty, and opens the window.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/render/RichText.h"
#include "platform/Record.h"
#include "ui/ConfirmationDisplayModel.h"
#include "ui/ConfirmationView.h"
#include "ui/Question.h"

namespace dusk {

class ConfirmationHelper {
  public:
    enum class ButtonType : int32_t {
        Green = 0,
        Blue = 1,
        Red = 2,
        Yellow = 3,
        Sky = 4,
        Purple = 5
    };
    enum class GradientType : int32_t {
        None = 0,
        Ability = 1,
        Celebration = 2,
        Defeated = 3,
        Green = 4,
        NewWave = 5,
        Yellow = 6,
    };
    struct QuestionPopupStyling {
        int32_t blockAcceptForSeconds = 0;
        ButtonType YesButtonType = ButtonType::Green;
        ButtonType NoButtonType = ButtonType::Red;
        GradientType TitleGradient = GradientType::None;
    };

    engine::Ref<dusk::ConfirmationView> ConfirmationView;
    // Sprite names, one per button type; empty keeps the button's sprite.
    std::string GreenButtonImage, BlueButtonImage, RedButtonImage, YellowButtonImage,
        SkyButtonImage, PurpleButtonImage;
    // Text-gradient preset names, one per gradient type but None.
    std::string AbilityGradient, CelebrationGradient, DefeatedGradient, GreenGradient,
        NewWaveGradient, YellowGradient;
    QuestionPopupStyling defaultPopupStyle;

    // The centred form: default styling, centred or left-aligned question, extra message.
    void ShowQuestion(const Question& question);
    // The styled form (null styling: the default), centred, without an extra message.
    void ShowQuestion(const Question& question, const QuestionPopupStyling* styling);
    // The full form the two others call; it leaves the extra message as it is.
    void ShowQuestion(const Question& question, const QuestionPopupStyling& styling,
                      engine::TextAlign alignment);
    // Closes without calling any callback.
    void Close();
    void TutorialOverride(ConfirmationDisplayModel::ConfirmationTutorialType type,
                          std::function<void()> yesOverride);

    const std::string& GradientPreset(GradientType type) const;
    const std::string& ButtonPreset(ButtonType type) const;
};

DUSK_ENUM(ConfirmationHelper::ButtonType, "ConfirmationHelper+ButtonType", Green, Blue, Red, Yellow,
          Sky, Purple)
DUSK_ENUM(ConfirmationHelper::GradientType, "ConfirmationHelper+GradientType", None, Ability,
          Celebration, Defeated, Green, NewWave, Yellow)
DUSK_RECORD(ConfirmationHelper::QuestionPopupStyling, "ConfirmationHelper+QuestionPopupStyling", (),
            (blockAcceptForSeconds, YesButtonType, NoButtonType, TitleGradient))

}  // namespace dusk
