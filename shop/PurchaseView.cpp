/*
 * Plays a timed celebration. Show switches the object off and on, which makes OnEnable reset the
 * parts, start the background's spin and run Animate. Animate flashes the overlay, pops in the
 * congratulations and the description, and after about 2.65 seconds makes the background button
 * clickable. OnDisable stops the routine and resets the parts, so the view can be closed at any
 * moment and shown again.
 */
#include "shop/PurchaseView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace dusk {

namespace {
void ScaleTo(const engine::Ref<engine::SceneObject>& o, float s, float time) {
    if (engine::SceneObject* p = o.get()) engine::Tweens::ScaleTo(*p, {s, s, 1}, time);
}
void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().SetLocalScale({s, s, 1});
}
}  // namespace

void PurchaseView::Show(const std::string& description) {
    PurchaseView* v = instance->get();
    if (!v) return;
    if (v->DescriptionTMP) v->DescriptionTMP->text = description;
    // Shown again from the start when it is up already.
    v->object().SetActive(false);
    v->object().SetActive(true);
}

void PurchaseView::OnCreate() {
    if (!background) background = object().GetComponent<engine::ui::Button>();
}

// Tweens are cancelled before the values are reset, since one still running would go on changing
// the scale or rotation.
void PurchaseView::ResetParts() {
    if (engine::SceneObject* b = Background.get()) {
        engine::Tweens::Cancel(spin);
        b->transform().SetLocalRotation(0);
    }
    for (engine::SceneObject* o : {OverlayEffect.get(), Congratulations.get()}) {
        if (o) engine::Tweens::CancelAll(*o);
        SetScale(o, 0);
    }
    if (DescriptionTMP) {
        engine::Tweens::CancelAll(DescriptionTMP->object());
        SetScale(&DescriptionTMP->object(), 0);
    }
}

void PurchaseView::OnEnable() {
    ResetParts();
    // Blocks clicks until Animate reaches its end.
    if (background) background->interactable = false;
    if (engine::SceneObject* c = Character.get()) {
        // Remembered so that OnDisable can return the character to the state it had before.
        characterActive = c->activeSelf();
        c->SetActive(true);
    }
    // The full turn repeats until Animate ends or ResetParts cancels it.
    if (engine::SceneObject* b = Background.get())
        spin = engine::Tweens::RotateBy(*b, 360, 6).SetLoops(engine::LoopType::Restart);
    coroutine = StartRoutine(Animate(), "Animate");
}

engine::Routine<> PurchaseView::Animate() {
    co_await engine::Seconds(2);
    ScaleTo(OverlayEffect, 1, 0.2f);
    co_await engine::Seconds(0.2);
    ScaleTo(OverlayEffect, 0, 0.2f);
    // Waits for only 0.05 of the overlay's 0.2 second shrink, so the texts begin to grow while it
    // is still fading out.
    co_await engine::Seconds(0.05);
    engine::Ref<engine::SceneObject> description =
        DescriptionTMP ? engine::Ref<engine::SceneObject>(&DescriptionTMP->object()) : nullptr;
    // The texts grow past full size to 1.1 and then settle at 1, each step taking 0.2 seconds.
    ScaleTo(Congratulations, 1.1f, 0.2f);
    ScaleTo(description, 1.1f, 0.2f);
    co_await engine::Seconds(0.2);
    ScaleTo(Congratulations, 1, 0.2f);
    ScaleTo(description, 1, 0.2f);
    co_await engine::Seconds(0.2);
    if (background) background->interactable = true;
    engine::Tweens::Cancel(spin);
}

void PurchaseView::OnDisable() {
    ResetParts();
    if (DescriptionTMP) DescriptionTMP->text.clear();
    // Animate may be stopped before its last step, so the button is made clickable here as well.
    if (background) background->interactable = true;
    StopRoutine(coroutine);
    if (engine::SceneObject* c = Character.get()) c->SetActive(characterActive);
}

}  // namespace dusk
