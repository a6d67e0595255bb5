#pragma once
// Fills the shared question dialog: picks the button sprites and the title gradient of a
// styling, shows or hides each part by whether its key is empty, and opens the window.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/render/RichText.h"
#include "liveops/ConfirmationDisplayModel.h"
#include "platform/Record.h"
#include "ui/ConfirmationView.h"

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
    using Pairs = TextReplace::KeyValuePairs;
    using Answer = dusk::ConfirmationView::Answer;

    engine::Ref<dusk::ConfirmationView> ConfirmationView;
    // Sprite names, one per button type; empty keeps the button's sprite.
    std::string GreenButtonImage, BlueButtonImage, RedButtonImage, YellowButtonImage,
        SkyButtonImage, PurpleButtonImage;
    // Text-gradient preset names, one per gradient type but None.
    std::string AbilityGradient, CelebrationGradient, DefeatedGradient, GreenGradient,
        NewWaveGradient, YellowGradient;
    QuestionPopupStyling defaultPopupStyle;

    // The centred form: default styling, centred or left-aligned question, extra message.
    void ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                      const std::string& yesKey, const std::string& noKey, Answer answer,
                      bool centered = true, const std::string& extraMessageKey = {},
                      const std::string& titleSheet = {}, const std::string& questionSheet = {},
                      const std::string& extraMessageSheet = {}, const std::string& yesSheet = {},
                      const std::string& noSheet = {}, const Pairs* titleReplaceKeys = nullptr,
                      const Pairs* questionReplaceKeys = nullptr,
                      const Pairs* yesReplaceKeys = nullptr, const Pairs* noReplaceKeys = nullptr,
                      const Pairs* extraMessageReplaceKeys = nullptr);
    // The styled form (null styling: the default), centred, without an extra message.
    void ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                      const std::string& yesKey, const std::string& noKey, Answer answer,
                      const QuestionPopupStyling* styling, const std::string& titleSheet = {},
                      const std::string& questionSheet = {}, const std::string& yesSheet = {},
                      const std::string& noSheet = {}, const Pairs* titleReplaceKeys = nullptr,
                      const Pairs* questionReplaceKeys = nullptr,
                      const Pairs* yesReplaceKeys = nullptr, const Pairs* noReplaceKeys = nullptr);
    // The full form the two others call.
    void ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                      const std::string& yesKey, const std::string& noKey, Answer answer,
                      const QuestionPopupStyling& styling, engine::TextAlign alignment,
                      const std::string& titleSheet, const std::string& questionSheet,
                      const std::string& yesSheet, const std::string& noSheet,
                      const Pairs* titleReplaceKeys, const Pairs* questionReplaceKeys,
                      const Pairs* yesReplaceKeys, const Pairs* noReplaceKeys);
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
