/*
 * Plays the won chest in two routines: Appear flashes the overlay and then enables the button,
 * Close flies the popup to its target and finishes the handover. SetModel stores the reward and
 * may activate the object, OnEnable fills the view from it, and a press drops the model and starts
 * Close. Close changes the popup's position and scale and puts them back at its end, so the same
 * object can be shown again.
 */
#include "campaign/endless/EndlessRewardPopup.h"

#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ItemObject.h"
#include "inventory/RewardHelper.h"
#include "inventory/views/RewardView.h"
#include "ui/Background.h"

namespace dusk {

using engine::SceneObject;

namespace {

void Zero(SceneObject* o) {
    if (o) o->transform().SetLocalScale({0, 0, 0});
}

}  // namespace

void EndlessRewardPopup::OnCreate() {
    _background = object().GetComponent<dusk::Background>();
    _button = object().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = _button.get())
        b->onClick.Add(this, &EndlessRewardPopup::PressedButton);
}

void EndlessRewardPopup::SetModel(std::optional<RewardConfig> model, bool enable) {
    // Stored before activation, because OnEnable reads the model.
    _model = std::move(model);
    if (enable) object().SetActive(true);
}

void EndlessRewardPopup::OnEnable() {
    // Must come first, since Clear empties the reward view that is filled next.
    Clear();
    if (_model) {
        if (quest::RewardView* r = Reward.get()) r->SetModel(_model);
        if (engine::ui::Label* d = DescriptionLabel.get()) {
            const ItemObject* item = RewardHelper::ItemObject(*_model);
            d->text = "You got a " + (item ? item->DisplayName() : std::string()) + "!";
        }
    }
    if (engine::ui::Button* b = _button.get()) b->interactable = false;
    _appearing = StartRoutine(Appear());
}

void EndlessRewardPopup::Clear() {
    if (SceneObject* b = Background.get()) b->transform().SetLocalRotation(0);
    Zero(OverlayEffect.get());
    Zero(Congratulations.get());
    if (engine::ui::Label* d = DescriptionLabel.get()) Zero(&d->object());
    if (quest::RewardView* r = Reward.get()) r->SetModel(std::nullopt);
}

engine::Routine<> EndlessRewardPopup::Appear() {
    if (SceneObject* o = OverlayEffect.get()) {
        engine::Tweens::ScaleTo(*o, {1, 1, 1}, 0.2f);
        co_await engine::Seconds(0.2);
        engine::Tweens::ScaleTo(*o, {0, 0, 0}, 0.2f);
    } else {
        // The same wait without an overlay, so the button is enabled after 0.25 seconds either
        // way.
        co_await engine::Seconds(0.2);
    }
    co_await engine::Seconds(0.05);
    if (engine::ui::Button* b = _button.get()) b->interactable = true;
}

void EndlessRewardPopup::PressedButton() {
    // A second Close during the flight would save a half-moved position and scale as the ones to
    // restore.
    if (_closing.IsRunning()) return;
    Clear();
    if (engine::ui::Label* d = DescriptionLabel.get()) d->text.clear();
    // Appear may be stopped below before it reaches its last line, so the button is enabled here.
    if (engine::ui::Button* b = _button.get()) b->interactable = true;
    if (_appearing.IsRunning()) StopRoutine(_appearing);
    _model.reset();
    _closing = StartRoutine(Close());
}

engine::Routine<> EndlessRewardPopup::Close() {
    if (dusk::Background* bg = _background.get())
        if (engine::ui::RectTransform* t = bg->BackgroundTransform.get())
            t->object().SetActive(false);
    // Only the contents are hidden here; the object itself stays active until the last step, after
    // both waits.
    if (SceneObject* c = Container.get()) c->SetActive(false);
    engine::ui::RectTransform& rect = engine::ui::RectOf(object());
    const engine::Vec2 from = rect.anchoredPosition();
    const engine::Vec3 scale = object().transform().localScale();
    if (SceneObject* target = MoveTarget.get()) {
        const engine::Vec2 to = engine::ui::RectOf(*target).anchoredPosition();
        engine::Tweens::Value(&object(), from, to, MoveTime,
                              [r = engine::Ref<engine::ui::RectTransform>(&rect)](engine::Vec2 p) {
                                  if (r) r->SetAnchoredPosition(p);
                              })
            .SetEase(MoveEaseType);
    }
    engine::Tweens::ScaleTo(object(), {0, 0, 0}, MoveTime).SetEase(MoveEaseType);
    // Waits as long as the tweens take, so the steps below happen on landing.
    co_await engine::Seconds(MoveTime);

    if (EndlessManager::Instance()) EndlessManager::ClearLatestReward();
    if (dusk::EndlessPopupView* e = EndlessPopupView.get()) e->UpdateRewards();
    if (SceneObject* p = PunchTarget.get())
        engine::Tweens::PunchScale(*p, {PunchScale, PunchScale, PunchScale}, PunchTime);
    co_await engine::Seconds(PunchTime);

    if (SceneObject* c = Container.get()) c->SetActive(true);
    // No wait separates the restoring from the deactivation, so the popup is not left standing in
    // its old place.
    rect.SetAnchoredPosition(from);
    object().transform().SetLocalScale(scale);
    object().SetActive(false);
}

}  // namespace dusk
