/*
 * Runs the question window: its texts and buttons, its bounce and sounds, and the optional lock on
 * the accept button. A caller fills the parts through the Setup and Toggle methods, sets the
 * answer callback and activates the object, which makes OnEnable start the bounce. A button press
 * goes to ButtonPressed, which deactivates the window and then reports the answer. Deactivation
 * leads to OnDisable, which forgets the countdown and resets an unfinished bounce.
 */
#include "ui/ConfirmationView.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/text/Label_i2L.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

namespace {
void Show(engine::SceneObject* o, bool show) {
    if (o) o->SetActive(show);
}
template <class C>
engine::SceneObject* ObjectOf(const engine::Ref<C>& c) {
    // Gives null for an unset reference, which Show ignores, so a part the view lacks is skipped.
    return c ? &c->object() : nullptr;
}
}  // namespace

void ConfirmationView::SetupTextLabel(Label_i2L* translationComponent, const std::string& key,
                                      const std::string& sheet, const std::string& sheetFallback,
                                      const Pairs* replaceKeys) {
    if (!translationComponent) return;
    // A question that names no sheet gets the one for the kind of part, such as "Button" for the
    // captions.
    const std::string& useSheet = sheet.empty() ? sheetFallback : sheet;
    if (replaceKeys)
        translationComponent->SetDynamicLabel(useSheet, key, *replaceKeys, true);
    else
        translationComponent->SetLabel(useSheet, key, true);
}

void ConfirmationView::SetupButton(Label_i2L* translationComponent,
                                   engine::ui::Button* buttonComponent, const std::string& key,
                                   const std::string& sheet, const std::string& sprite,
                                   const Pairs* replaceKeys) {
    SetupTextLabel(translationComponent, key, sheet, "Button", replaceKeys);
    if (sprite.empty() || !buttonComponent) return;
    if (auto* image = buttonComponent->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

void ConfirmationView::SetupTitle(const std::string& key, bool enableGradientText,
                                  const std::string& gradient, const std::string& sheet,
                                  const Pairs* replaceKeys) {
    // The name is remembered even when the gradient is switched off. The next line may clear the
    // label's own preset, and a later call with an empty `gradient` relies on the remembered one.
    if (!gradient.empty()) titleGradient_ = gradient;
    if (TitleLabel) TitleLabel->gradientPreset = enableGradientText ? titleGradient_ : "";
    SetupTextLabel(TitleTranslationComponent.get(), key, sheet, "Title", replaceKeys);
}

void ConfirmationView::SetupQuestionText(const std::string& key, const std::string& sheet,
                                         const Pairs* replaceKeys,
                                         engine::TextAlign textAlignment) {
    SetupTextLabel(QuestionTranslationComponent.get(), key, sheet, "TextArea", replaceKeys);
    if (QuestionText) QuestionText->alignment = textAlignment;
}

void ConfirmationView::SetupMessageText(const std::string& key, const std::string& sheet,
                                        const Pairs* replaceKeys) {
    SetupTextLabel(MessageTranslationComponent.get(), key, sheet, "TextArea", replaceKeys);
}

void ConfirmationView::SetupYesButton(const std::string& key, const std::string& sprite,
                                      const std::string& sheet, const Pairs* replaceKeys) {
    SetupButton(YesTranslationComponent.get(), YesButton.get(), key, sheet, sprite, replaceKeys);
}

void ConfirmationView::SetupNoButton(const std::string& key, const std::string& sprite,
                                     const std::string& sheet, const Pairs* replaceKeys) {
    SetupButton(NoTranslationComponent.get(), NoButton.get(), key, sheet, sprite, replaceKeys);
}

void ConfirmationView::ToggleTitle(bool show) {
    Show(ObjectOf(TitleLabel), show);
    Show(TitleSpacer.get(), show);
}
void ConfirmationView::ToggleQuestionText(bool show) { Show(ObjectOf(QuestionText), show); }
void ConfirmationView::ToggleMessageText(bool show) { Show(ObjectOf(MessageText), show); }
void ConfirmationView::ToggleYesButton(bool show) {
    // Hiding or showing one button can move both, so the places are worked out again after each
    // change.
    Show(ObjectOf(YesButton), show);
    ArrangeButtons();
}
void ConfirmationView::ToggleNoButton(bool show) {
    Show(ObjectOf(NoButton), show);
    ArrangeButtons();
}

void ConfirmationView::ArrangeButtons() {
    engine::SceneObject* yes = ObjectOf(YesButton);
    engine::SceneObject* no = ObjectOf(NoButton);
    if (!yes || !no) return;
    engine::ui::RectTransform& yesRect = engine::ui::RectOf(*yes);
    engine::ui::RectTransform& noRect = engine::ui::RectOf(*no);
    // The places as built, taken before the first move.
    if (!buttonPlaces_) buttonPlaces_ = {yesRect.anchoredPosition().x, noRect.anchoredPosition().x};
    const auto [yesX, noX] = *buttonPlaces_;
    // Asks for each button's own flag, because the window around them is usually still inactive
    // while a question is being filled in.
    const bool both = yes->activeSelf() && no->activeSelf();
    // With places at -112 and 112, a lone button goes to 0. The hidden one is moved there too, and
    // both return to their own places once both are shown.
    const float centre = (yesX + noX) / 2;
    auto place = [](engine::ui::RectTransform& r, float x) {
        r.SetAnchoredPosition({x, r.anchoredPosition().y});
    };
    place(yesRect, both ? yesX : centre);
    place(noRect, both ? noX : centre);
}

void ConfirmationView::SetAnswerEvent(Answer answer) {
    // Also lifts the lock that a cancelled countdown leaves on the yes button.
    if (YesButton) YesButton->interactable = true;
    if (NoButton) NoButton->interactable = true;
    answerEvent = std::move(answer);
}

void ConfirmationView::ButtonPressed(bool wasYes) {
    // Closed before the callbacks run, so that a question shown by one of them opens the window
    // anew and is not closed by this call.
    object().SetActive(false);
    // Copies: either callback may show the next question, which replaces these.
    Answer answer = answerEvent;
    // Taken out before the calls, so a one-shot callback that the answer itself sets is kept for
    // the next press.
    Answer extra = std::move(additionalAnswerEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    additionalAnswerEvent = nullptr;
    if (answer) answer(wasYes);
    if (extra) extra(wasYes);
}

void ConfirmationView::BlockAccept(int stylingBlockAcceptForSeconds) {
    _blockDuration = stylingBlockAcceptForSeconds;
    // An earlier question's countdown would otherwise unlock this one's button when it ends.
    CancelBlockAccept();
    countdown_ = StartRoutine(Countdown(stylingBlockAcceptForSeconds));
}

void ConfirmationView::CancelBlockAccept() {
    if (countdown_.IsRunning()) StopRoutine(countdown_);
    countdown_ = {};
}

// Locks the yes button and rewrites its caption once a second. For 3 seconds and the caption "Yes"
// it shows "(3s)Yes", "(2s)Yes" and "(1s)Yes", then puts "Yes" back and unlocks. When it is
// stopped midway the last two steps do not run, so the caption and the lock stay until
// SetupYesButton and SetAnswerEvent replace them.
engine::Routine<> ConfirmationView::Countdown(int seconds) {
    std::string caption = YesText ? YesText->text : std::string();
    if (YesButton) YesButton->interactable = false;
    for (int i = seconds; i > 0; --i) {
        if (YesText) YesText->text = fmt::format("({0}s){1}", i, caption);
        co_await engine::Seconds(1);
    }
    if (YesText) YesText->text = caption;
    if (YesButton) YesButton->interactable = true;
}

// The second half of the bounce, started when the growing tween of OnEnable completes.
void ConfirmationView::ScaleDown() {
    engine::Tweens::ScaleTo(object(), initScale, TweenTime).SetEase(TweenEaseTypeDown);
}

void ConfirmationView::OnCreate() {
    // Must be read before the first bounce changes the scale, since ScaleDown and OnDisable both
    // return to this value.
    initScale = transform().localScale();
    if (TitleLabel) titleGradient_ = TitleLabel->gradientPreset;
}

void ConfirmationView::OnEnable() {
    // This and the next check reverse what TutorialOverride did to the close button and the
    // pointer during an earlier opening.
    if (engine::SceneObject* close = ObjectOf(CloseButton); close && !close->activeSelf())
        close->SetActive(true);
    if (YesButtonTutorialPointer && YesButtonTutorialPointer->activeSelf())
        YesButtonTutorialPointer->SetActive(false);
    // With the default values the window grows to 1.1 in 0.1 seconds and takes another 0.1 to
    // return to its resting scale.
    engine::Tweens::ScaleTo(object(), TweenScale, TweenTime)
        .SetEase(TweenEaseTypeUp)
        .OnComplete([self = engine::Ref<ConfirmationView>(this)] {
            if (ConfirmationView* v = self.get()) v->ScaleDown();
        });
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnablePopupSFX();
}

void ConfirmationView::OnDisable() {
    countdown_ = {};  // the engine stops the object's routines on deactivation
    // Closing in mid-bounce would otherwise leave the window at an in-between scale, from which
    // the next opening would start.
    if (engine::Tweens::IsTweening(object())) {
        engine::Tweens::CancelAll(object());
        transform().SetLocalScale(initScale);
    }
    AudioManager* audio = AudioManager::Instance();
    // No closing sound when the object is disabled because the engine is shutting down.
    if (audio && !engine::Engine::TearingDown()) audio->PlayDisablePopupSFX();
}

}  // namespace dusk
