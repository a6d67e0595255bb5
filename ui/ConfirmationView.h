#pragma once
// The shared question dialog's window: an optional title, question and extra message, an
// accept button (which a countdown can lock), an optional decline button and a close button.
// It bounces in when its object becomes active and is closed while inactive; a question shown
// while it is open replaces the texts, buttons and answer callback in place.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/text/TextReplace.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/RichText.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class Label_i2L;

class ConfirmationView : public engine::Behaviour {
  public:
    using Answer = std::function<void(bool)>;
    using Pairs = TextReplace::KeyValuePairs;

    engine::Ref<Label_i2L> TitleTranslationComponent;
    engine::Ref<engine::ui::Label> TitleLabel;
    engine::Ref<engine::SceneObject> TitleSpacer;
    engine::Ref<Label_i2L> QuestionTranslationComponent;
    engine::Ref<engine::ui::Label> QuestionText;
    engine::Ref<Label_i2L> MessageTranslationComponent;
    engine::Ref<engine::ui::Label> MessageText;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<Label_i2L> YesTranslationComponent;
    engine::Ref<engine::ui::Label> YesText;
    engine::Ref<engine::SceneObject> YesButtonTutorialPointer;
    engine::Ref<engine::ui::Button> NoButton;
    engine::Ref<Label_i2L> NoTranslationComponent;
    engine::Ref<engine::ui::Label> NoText;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};  // absolute, not a factor of the resting scale
    float TweenTime = 0.1f;
    engine::Ease TweenEaseTypeUp = engine::Ease::OutQuad;
    engine::Ease TweenEaseTypeDown = engine::Ease::InQuad;
    Answer answerEvent;
    Answer additionalAnswerEvent;  // one-shot (the tutorial's)
    engine::Vec3 initScale{1, 1, 1};
    int32_t _blockDuration = 0;

    // `gradient`: a text-gradient preset name; empty keeps the title's preset. Null pairs:
    // no placeholders.
    void SetupTitle(const std::string& key, bool enableGradientText, const std::string& gradient,
                    const std::string& sheet, const Pairs* replaceKeys);
    void SetupQuestionText(const std::string& key, const std::string& sheet,
                           const Pairs* replaceKeys, engine::TextAlign textAlignment);
    void SetupMessageText(const std::string& key, const std::string& sheet,
                          const Pairs* replaceKeys);
    // `sprite`: empty keeps the button's sprite.
    void SetupYesButton(const std::string& key, const std::string& sprite, const std::string& sheet,
                        const Pairs* replaceKeys);
    void SetupNoButton(const std::string& key, const std::string& sprite, const std::string& sheet,
                       const Pairs* replaceKeys);

    void ToggleTitle(bool show);
    void ToggleQuestionText(bool show);
    void ToggleMessageText(bool show);
    void ToggleYesButton(bool show);
    void ToggleNoButton(bool show);
    // A lone button stands at the centre of the pair's places; two take their own places.
    void ArrangeButtons();

    // Makes both buttons pressable again and replaces the answer callback.
    void SetAnswerEvent(Answer answer);
    void SetAdditionalAnswerEvent(Answer additional) {
        additionalAnswerEvent = std::move(additional);
    }
    // Closes the dialog, then calls the answer and the one-shot callback (which is cleared).
    void ButtonPressed(bool wasYes);
    // Locks the accept button for `seconds` of game time with a countdown in its caption. A
    // countdown still running from an earlier question is stopped first.
    void BlockAccept(int stylingBlockAcceptForSeconds);
    // Stops a running countdown without touching the caption or the button.
    void CancelBlockAccept();
    bool AcceptBlocked() const { return countdown_.IsRunning(); }
    void ScaleDown();

    static void SetupTextLabel(Label_i2L* translationComponent, const std::string& key,
                               const std::string& sheet, const std::string& sheetFallback,
                               const Pairs* replaceKeys);
    static void SetupButton(Label_i2L* translationComponent, engine::ui::Button* buttonComponent,
                            const std::string& key, const std::string& sheet,
                            const std::string& sprite, const Pairs* replaceKeys);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Countdown(int seconds);
    engine::RoutineHandle countdown_;
    std::string titleGradient_;  // the title's preset while its gradient is switched off
    std::optional<std::pair<float, float>> buttonPlaces_;  // yes and no x, as built
};

}  // namespace dusk
