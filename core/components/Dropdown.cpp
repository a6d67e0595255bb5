/*
 * Showing and hiding both run through the object's active state. Show activates the object, and
 * OnEnable then slides the content in. Hide slides it out first, and the end of that slide
 * deactivates the object through OnHide, which lets OnDisable switch the two groups back. Both
 * directions share Slide and the one tween id it stores.
 */
#include "core/components/Dropdown.h"

#include "core/audio/AudioManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void Dropdown::OnCreate() {
    if (content) height = content->size().y;
}

void Dropdown::Show() {
    object().SetActive(true);
    for (const auto& o : whenActive)
        if (o) o->SetActive(true);
    for (const auto& o : whenHidden)
        if (o) o->SetActive(false);
}

void Dropdown::Hide() {
    Slide({0, 0}, {0, height}, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDisablePopupSFX();
}

void Dropdown::Toggle() {
    // The object stays active until the closing slide ends, so a Toggle during that slide calls
    // Hide again.
    if (isActive())
        Hide();
    else
        Show();
}

void Dropdown::MoveGuiElement(engine::Vec2 position) {
    if (content) content->SetAnchoredPosition(position);
}

void Dropdown::OnHide() { object().SetActive(false); }

void Dropdown::Disable() { object().SetActive(false); }

void Dropdown::OnEnable() {
    Slide({0, height}, {0, 0}, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnablePopupSFX();
}

void Dropdown::OnDisable() {
    engine::Tweens::Cancel(slide_);
    for (const auto& o : whenActive)
        if (o) o->SetActive(false);
    for (const auto& o : whenHidden)
        if (o) o->SetActive(true);
}

void Dropdown::Slide(engine::Vec2 from, engine::Vec2 to, bool hideAtEnd) {
    // Drops the running slide first, so two tweens never move the content at once.
    engine::Tweens::Cancel(slide_);
    // Places the content at the start now, without waiting for the tween's first step.
    MoveGuiElement(from);
    engine::Ref<Dropdown> self(this);
    engine::TweenHandle tween =
        engine::Tweens::Value(&object(), from, to, TweenTime, [self](engine::Vec2 v) {
            if (self) self->MoveGuiElement(v);
        });
    tween.SetEase(TweenEaseTypeUp);
    if (hideAtEnd)
        tween.OnComplete([self] {
            if (self) self->OnHide();
        });
    slide_ = tween.id();
}

}  // namespace dusk
