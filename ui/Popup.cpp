#include "ui/Popup.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/Background.h"
#include "ui/PopupFinder.h"

namespace dusk {

namespace {

// The rating prompt, below the GUI, finds the open popups through this; it registers when the
// program starts.
[[maybe_unused]] const bool installed = [] {
    PopupFinder::Install();
    return true;
}();

}  // namespace

void Popup::SetBackground(Background* value) { background = value; }

void Popup::Show() { object().SetActive(true); }

void Popup::Hide() { object().SetActive(false); }

void Popup::Toggle() {
    if (!isActive())
        Show();
    else
        Hide();
}

void Popup::ScaleDown() {
    engine::Tweens::ScaleTo(object(), initScale, TweenTime)
        .SetEase(TweenEaseTypeDown)
        .SetUnscaled();
}

void Popup::OnCreate() {
    Behaviour::OnCreate();
    initScale = transform().localScale();
    background = GetComponent<Background>();
}

void Popup::OnDisable() {
    Behaviour::OnDisable();
    if (engine::Tweens::IsTweening(object())) {
        engine::Tweens::CancelAll(object());
        transform().SetLocalScale(initScale);
    }
    // A scene that unloads takes its open popups with it: that is no closing to be heard.
    AudioManager* audio = AudioManager::Instance();
    if (audio && !engine::Engine::TearingDown()) audio->PlayDisablePopupSFX();
}

void Popup::OnEnable() {
    Behaviour::OnEnable();
    engine::Tweens::ScaleTo(object(), TweenScale, TweenTime)
        .SetEase(TweenEaseTypeUp)
        .SetUnscaled()
        .OnComplete([self = engine::Ref<Popup>(this)] {
            if (Popup* p = self.get()) p->ScaleDown();
        });
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnablePopupSFX();
}

}  // namespace dusk
