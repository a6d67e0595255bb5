/*
 * Puts one tutorial step on screen and ends or skips it in the way its kind asks. Each kind's Show
 * first awaits the base Show, which sets the text, the background and the time scale, and then
 * adds its own part: a tap step finds an element and follows it, a reveal plays a timed animation
 * and saves an unlock, and a question is handed to ConfirmationController. Show and Hide belong in
 * pairs, because Hide gives back the time scale that Show stored. While enabled, a view also
 * listens for the manager's skip event.
 */
#include "liveops/TutorialStepViews.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "core/audio/AudioManager.h"
#include "core/settings/SettingsManager.h"
#include "core/util/Extensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventRelay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "liveops/DynamicTargetTag.h"
#include "liveops/TutorialHighlight.h"
#include "liveops/TutorialManager.h"
#include "platform/localization/Localization.h"
#include "ui/ConfirmationController.h"

namespace dusk::tutorial {

namespace {

// Scene parts may be missing: this helper and the two below pass over a null one instead of
// failing.
void EnableIf(engine::Behaviour* b, bool on) {
    if (b) b->SetEnabled(on);
}

void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
    if (engine::ui::CanvasGroup* g = group.get()) g->alpha = alpha;
}

void SetScale(const engine::Ref<engine::ui::RectTransform>& rect, float scale) {
    if (engine::ui::RectTransform* r = rect.get())
        r->object().transform().SetLocalScale({scale, scale, 1});
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A back-easing curve: overshoots before it settles, as the reveal's pops do.
float EaseInBack(float t) {
    // c3 - c1 is 1, so the curve starts at 0 and ends at 1. On the way it dips below 0: t = 0.5
    // gives 0.338 - 0.425, about -0.088.
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}

// Calls step with 0..1 once a frame over seconds of game time, ending with 1.
engine::Routine<> Animate(double seconds, std::function<void(float)> step) {
    const double start = engine::Time::time();
    for (;;) {
        // A length of 0 or less gives 1 at once, without a division. A late frame can pass the
        // end: 0.4 s into 0.334 s gives about 1.2, which the next line cuts to 1, so the last call
        // gets exactly 1.
        const double t = seconds > 0 ? (engine::Time::time() - start) / seconds : 1;
        step(static_cast<float>(std::min(1.0, t)));
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

// A key "Intro" is looked up as "Tutorial/Intro"; when that has no translation, the literal text
// is used.
std::string TutorialStepView::TextOf(const StepDisplayModel& data) {
    if (data.I2lKey.empty()) return data.Text;
    return platform::Localization::GetTranslation(std::string(TUTORIAL_SHEET) + data.I2lKey)
        .value_or(data.Text);
}

engine::Routine<> TutorialStepView::Show(std::shared_ptr<StepDisplayModel> data,
                                         Callback /*onComplete*/) {
    try {
        // Read before SetScale(1), and first of all, so that Hide has the right scale to give back
        // even if a later line throws. A second Show without a Hide in between would store the 1
        // set below.
        _cachedTimeScale = engine::Time::scale();
        if (engine::ui::Label* label = textTMP.get(); label && data) {
            label->text = TextOf(*data);
            label->alignment = data->TextAlignment;
        }
        EnableIf(backgroundCanvas.get(), true);
        engine::Time::SetScale(1);
        EnableIf(parentCanvas.get(), true);
        object().SetActive(true);
        EnableIf(trigger.get(), true);
    } catch (const std::exception& e) {
        // A failure is only logged: the coroutine still ends normally and its caller carries on
        // with the step.
        engine::Log::Error(std::string("TutorialStepView: ") + e.what());
    }
    co_await engine::NextFrame();
}

void TutorialStepView::Hide(bool inTransition) {
    // Between two steps the background stays on, so it does not vanish while the next view comes
    // up.
    EnableIf(backgroundCanvas.get(), inTransition);
    EnableIf(parentCanvas.get(), false);
    object().SetActive(false);
    engine::Time::SetScale(_cachedTimeScale);
}

void TutorialStepView::OnEnable() {
    Behaviour::OnEnable();
    // subscribed_ keeps the handler from being added twice. With no manager at this point, the
    // view hears no skips until it is enabled again.
    if (TutorialManager* m = TutorialManager::Instance(); m && !subscribed_) {
        m->StepSkipped.Add(this, &TutorialStepView::StepSkipped);
        subscribed_ = true;
    }
}

void TutorialStepView::OnDisable() {
    if (TutorialManager* m = TutorialManager::Instance(); m && subscribed_)
        m->StepSkipped.Remove(this, &TutorialStepView::StepSkipped);
    // Cleared even when the manager is gone, so that the next OnEnable subscribes anew.
    subscribed_ = false;
    Behaviour::OnDisable();
}

void DidozoStepView::StepSkipped() { TutorialManager::Continue(); }

engine::Routine<> TapStepView::Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete) {
    // Hidden before the view is activated, so the hand does not appear at the previous step's
    // place. SetPosition turns it on.
    if (engine::SceneObject* hand = anchor.get()) hand->SetActive(false);
    co_await TutorialStepView::Show(data, onComplete);
    _step = std::dynamic_pointer_cast<TapStepDisplayModel>(data);
    targetRoot = nullptr;
    targetTrigger = nullptr;
    if (!_step) {
        engine::Log::Error("TapStepView: the step has no tap display data");
        co_return;
    }
    // The base Show turned the full-screen touch area on; a tap step must be completed at its
    // element, not by a touch anywhere.
    EnableIf(trigger.get(), false);
    if (await_.IsRunning()) StopRoutine(await_);
    // An element that comes later (a card dealt, a list filled) is waited for; the step stays
    // open meanwhile, and a skip or Continue still ends it.
    if (!TryTarget(onComplete)) await_ = StartRoutine(AwaitTarget(onComplete));
}

// The sources are ranked: registry key, dynamic kind, FindElement, fixed references. Only the
// first one set is used, so a key whose tag does not exist yet gives false and does not fall
// through to the others. True means that waiting is over, and that includes an exception: it is
// logged once, and AwaitTarget does not try again.
bool TapStepView::TryTarget(const Callback& onComplete) {
    try {
        engine::ui::RectTransform* root = nullptr;
        engine::SceneObject* trig = nullptr;
        if (_step->HighlightTarget) {
            if (DynamicTargetTag* tag = DynamicTargetTag::Find(_step->HighlightTarget)) {
                root = tag->Root.get();
                if (engine::ui::RectTransform* t = tag->Trigger.get()) trig = &t->object();
            }
        } else if (_step->isDynamicHighlightTrigger) {
            std::tie(root, trig) =
                TapStepDisplayModel::GetDynamicTriggerType(_step->dynamicTriggerType);
        } else if (_step->FindElement) {
            std::tie(root, trig) = _step->FindElement();
        } else {
            root = _step->HighlightElementRoot.get();
            trig = _step->HighlightElementTrigger.get();
        }
        // An element that exists but is inactive in the tree counts as not there yet, so the hand
        // does not point at something hidden.
        if (!root || !trig || !root->object().activeInTree()) return false;
        targetRoot = root;
        targetTrigger = trig;
        // A highlight already on the element is reused rather than doubled.
        TutorialHighlight* h = root->object().GetComponent<TutorialHighlight>();
        if (!h) h = &root->object().AddComponent<TutorialHighlight>();
        _target = h;
        h->Highlight(*trig, false);
        h->OnTrigger = onComplete;
        // One follower at a time: two would both be moving this view.
        if (follow_.IsRunning()) StopRoutine(follow_);
        follow_ = StartRoutine(SetPosition());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TapStepView: ") + e.what());
    }
    return true;
}

// Waits a frame before each try, as Show has just made one. The callback is taken by value so that
// it lives in this coroutine's frame; a reference to Show's parameter would dangle once Show is
// done.
engine::Routine<> TapStepView::AwaitTarget(Callback onComplete) {
    do co_await engine::NextFrame();
    while (_step && !TryTarget(onComplete));
}

// Has no end of its own: it runs until Hide, or TryTarget with a new target, stops it through
// follow_.
engine::Routine<> TapStepView::SetPosition() {
    for (;;) {
        while (!targetRoot.get()) co_await engine::NextFrame();
        // Every pass of the loop goes through this wait, so the continue below cannot spin within
        // one frame. The target is fetched again after it, because the element may have gone in
        // the meantime.
        co_await engine::EndOfFrame();
        engine::ui::RectTransform* root = targetRoot.get();
        engine::ui::Canvas* canvas = parentCanvas.get();
        if (!root || !_step) continue;
        engine::Vec2 screen[4];
        root->GetScreenCorners(screen);
        const engine::Vec3 corners[4] = {{screen[0].x, screen[0].y, 0},
                                         {screen[1].x, screen[1].y, 0},
                                         {screen[2].x, screen[2].y, 0},
                                         {screen[3].x, screen[3].y, 0}};
        const engine::Vec3 at = Extensions::Position(_step->Alignment, corners);
        engine::ui::RectTransform& self = engine::ui::RectOf(object());
        // Without a parent canvas, the view's own parent supplies the space that the screen point
        // is converted to.
        engine::ui::RectTransform* space =
            canvas ? &engine::ui::RectOf(canvas->object()) : self.parentRect();
        engine::Vec2 local{};
        if (space && space->ScreenPointToLocal({at.x, at.y}, local)) {
            self.SetAnchoredPosition(local + _step->Offset);
            if (engine::ui::RectTransform* box = textBox.get())
                box->SetAnchoredPosition(TextBoxPosition(self.anchoredPosition(), textBoxOffset,
                                                         box->sizeDelta, space->rect()));
        }
        if (engine::SceneObject* hand = anchor.get()) hand->SetActive(true);
    }
}

// Returns an offset from the view, not a place in the canvas. Example: at (550, 300), offset (0,
// 200), size 400 x 200, area x -600..600 and y -400..400. The top would be 600, so the centre
// flips to y = 100; x is held to 400; the result is (-150, -200).
engine::Vec2 TapStepView::TextBoxPosition(engine::Vec2 at, engine::Vec2 offset, engine::Vec2 size,
                                          const engine::Rect& area) {
    // A box larger than the area makes lo exceed hi, which std::clamp does not allow, so it is
    // centred instead: a width of 400 in 0..300 gives lo 200, hi 100 and a centre of 150.
    const auto keep = [](float v, float lo, float hi) {
        return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
    };
    engine::Vec2 centre{at.x + offset.x, at.y + offset.y};
    // No room on its side of the element: the other side.
    if (centre.y + size.y / 2 > area.yMax() || centre.y - size.y / 2 < area.yMin())
        centre.y = at.y - offset.y;
    centre.x = keep(centre.x, area.xMin() + size.x / 2, area.xMax() - size.x / 2);
    centre.y = keep(centre.y, area.yMin() + size.y / 2, area.yMax() - size.y / 2);
    return {centre.x - at.x, centre.y - at.y};
}

void TapStepView::Hide(bool inTransition) {
    // Stopped first, or AwaitTarget could still find the element after the view is hidden and put
    // a new highlight on it.
    if (await_.IsRunning()) StopRoutine(await_);
    if (follow_.IsRunning()) StopRoutine(follow_);
    TutorialStepView::Hide(inTransition);
    if (TutorialHighlight* h = _target.get()) engine::Engine::DestroyNow(*h);
    _target = nullptr;
}

// Acts on the element itself, so that a skipped tap still has its effect in the game. The wait in
// TutorialView is released separately, by its own handler for the same event.
void TapStepView::StepSkipped() {
    engine::SceneObject* trig = targetTrigger.get();
    if (!trig) {
        TutorialManager::Continue();
        return;
    }
    // A button takes precedence over a toggle. The toggle is set on, not flipped, so one that is
    // already on stays on.
    if (auto* button = trig->GetComponent<engine::ui::Button>())
        button->Submit();
    else if (auto* toggle = trig->GetComponent<engine::ui::Toggle>())
        toggle->SetIsOn(true);
}

engine::Routine<> RevealStepView::Show(std::shared_ptr<StepDisplayModel> data, Callback complete) {
    co_await TutorialStepView::Show(data, complete);
    onComplete = std::move(complete);
    step = std::dynamic_pointer_cast<RevealStepDisplayModel>(data);
    if (!step) {
        engine::Log::Error("RevealStepView: the step has no reveal display data");
        co_return;
    }
    SetTarget();
    SetupInitialVisuals();
    co_await DoRevealAnimation();
}

// Needs step and onComplete to be set, as Show does before the call. Unlike the tap step it does
// not call Highlight; it only attaches the callback. Without a root, target stays null.
void RevealStepView::SetTarget() {
    targetRoot = step->HighlightElementRoot.get();
    targetTrigger = step->HighlightElementTrigger.get();
    target = nullptr;
    if (engine::ui::RectTransform* root = targetRoot.get()) {
        TutorialHighlight* h = root->object().GetComponent<TutorialHighlight>();
        if (!h) h = &root->object().AddComponent<TutorialHighlight>();
        h->OnTrigger = onComplete;
        target = h;
    }
}

// Undoes what an earlier reveal left, so the view can be used again: the animation ends with the
// lock faded out at scale 1.5, the icon at scale 0 and moveObject at its destination.
void RevealStepView::SetupInitialVisuals() {
    if (engine::ui::Image* i = icon.get()) i->SetSprite(step->sprite);
    // Read once, so the flight heads for this point even if the object moves later.
    if (engine::SceneObject* end = step->EndPositionTransform.get())
        endPosition = end->transform().position();
    SetAlpha(lockFadeGroup, 1);
    SetAlpha(overallFadeGroup, 0);
    SetAlpha(textFadeGroup, 0);
    SetScale(lockScaleObject, 1);
    SetScale(scaleObject, 0);
    if (engine::ui::RectTransform* m = moveObject.get()) m->SetAnchoredPosition({0, 0});
}

// The length adds up as 0.334 for the pop, 2 for settling and shaking, three times 0.334 for the
// lock, the pause and the flight, and 1 for the last effects: about 4.34 s.
engine::Routine<> RevealStepView::DoRevealAnimation() {
    constexpr double d = kStepSeconds;
    // The pop in, with the sound and the burst a quarter second in.
    bool burst = false;
    // The burst comes at t of about 0.75. The flag makes it happen once, and the final call with t
    // = 1 triggers it even if a long frame jumped over that point.
    co_await Animate(d, [&](float t) {
        SetAlpha(overallFadeGroup, t);
        SetScale(scaleObject, 1.125f * t);
        if (!burst && t * d >= 0.25) {
            burst = true;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMaxResearchSFX();
            if (engine::SceneObject* vfx = revealVFX.get()) vfx->SetActive(true);
        }
    });
    // Settle, show the text and let the lock shake for two seconds.
    const double settled = engine::Time::time();
    // The scale first grows a little, to about 1.136 at t = 0.5, and then settles at 1.125 - 0.125
    // = 1.
    co_await Animate(d, [&](float t) {
        SetScale(scaleObject, 1.125f - 0.125f * EaseInBack(t));
        SetAlpha(textFadeGroup, t);
    });
    // The two seconds count from before the settling, so about 1.67 s remain here; the shake
    // starts half a second after that same moment.
    while (engine::Time::time() - settled < 2) {
        const double since = engine::Time::time() - settled - 0.5;
        if (engine::ui::RectTransform* lock = lockRotateObject.get(); lock && since > 0) {
            // Each leg lasts 0.1 s: since = 0.05 is leg 0 at 10, 0.15 is leg 1 at -20, 0.25 is leg
            // 2 at 10 again.
            const int leg = static_cast<int>(since / 0.1);
            lock->object().transform().SetLocalRotation(leg == 0 ? 10.0f
                                                                 : (leg % 2 ? -20.0f : 10.0f));
        }
        co_await engine::NextFrame();
    }
    // The loop can end on a tilted leg, so the lock is set straight before it opens.
    if (engine::ui::RectTransform* lock = lockRotateObject.get())
        lock->object().transform().SetLocalRotation(0);
    // The lock falls open.
    co_await Animate(d, [&](float t) {
        SetAlpha(lockFadeGroup, 1 - t);
        SetScale(lockScaleObject, Lerp(1, 1.5f, t));
    });
    co_await engine::Seconds(d);
    // The icon flies to the feature's place.
    const engine::Vec3 from =
        moveObject ? moveObject->object().transform().position() : endPosition;
    co_await Animate(d, [&](float t) {
        SetAlpha(textFadeGroup, 1 - t);
        SetAlpha(overallFadeGroup, 1 - t);
        // The dip in the curve swells the icon to about 1.088 at half way before it shrinks to 0
        // on arrival.
        SetScale(scaleObject, 1 - EaseInBack(t));
        if (engine::ui::RectTransform* m = moveObject.get())
            m->object().transform().SetPosition(from + (endPosition - from) * t);
    });
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUnlockMinionSFX();
    // Saved before the last second of effects, so stopping the routine during that second does not
    // lose the unlock.
    SetUnlocked();
    if (engine::SceneObject* vfx = buttonShowVFX.get()) vfx->SetActive(true);
    co_await engine::Seconds(1);
    if (engine::SceneObject* vfx = revealVFX.get()) vfx->SetActive(false);
    if (engine::SceneObject* vfx = buttonShowVFX.get()) vfx->SetActive(false);
    if (onComplete) onComplete();
}

void RevealStepView::Unlock(RevealType type) {
    switch (type) {
        case RevealType::Grimoire:
            SettingsManager::SetGrimoireUnlocked(true);
            break;
        case RevealType::Reliquary:
            SettingsManager::SetReliquaryUnlocked(true);
            break;
        case RevealType::PiggyBank:
            SettingsManager::SetPiggyBankUnlocked(true);
            break;
        // The other kinds have no setting written here; for them the reveal is only the animation.
        default:
            break;
    }
}

// Can run twice for one reveal, at the end of the animation and again on a late skip; both write
// the same true.
void RevealStepView::SetUnlocked() {
    if (step) Unlock(step->type);
}

void RevealStepView::StepSkipped() {
    // A skipped reveal still opens its feature: the tutorial that shows it is done for good.
    SetUnlocked();
    TutorialManager::Continue();
}

engine::Routine<> ConfirmationStepView::Show(std::shared_ptr<StepDisplayModel> data,
                                             Callback onComplete) {
    co_await TutorialStepView::Show(data, onComplete);
    _step = std::dynamic_pointer_cast<ConfirmationDisplayModel>(data);
    // The question's answer is left to the controller, which gets the callback. With display data
    // of another kind nothing is overridden, and only the base's text and background show.
    if (_step) ConfirmationController::TutorialOverride(_step->type, onComplete);
}

void ConfirmationStepView::StepSkipped() { TutorialManager::Continue(); }

}  // namespace dusk::tutorial
