/*
 * Shows the book chest by its ChestController's state and plays the claim as a timed routine. Each
 * tick reads that state and switches the button and the three sets of visuals; the book itself
 * keeps only the animation flag. A press starts Animate, which flies a copy of the book to the
 * target and only then calls the chest's PressedClaim, so the claim waits for the flight.
 * References left empty are filled by CheckAuthoring before the button is hooked up.
 */
#include "campaign/map/BookController.h"

#include <string_view>

#include "campaign/map/ChestController.h"
#include "campaign/map/MapItems.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace dusk {

using map_items::FillFrom;
using map_items::ShowExactly;

namespace {
// The stage platforms keep their own tint; only the book's sprites take the state's.
bool OnPlatform(const engine::SpriteRenderer& r) {
    // Looks at the direct parent only; a sprite without a parent counts as the book's.
    const engine::SceneObject* parent = r.object().parent();
    if (!parent) return false;
    const std::string_view name = parent->name;
    return name == "LevelPlatformUnlocked" || name == "LevelPlatformLocked" ||
           name == "LevelPlatformDefeated";
}
}  // namespace

void BookController::OnCreate() {
    CheckAuthoring();
    if (!chest.get()) chest = object().GetComponentInParent<ChestController>(true);
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, &BookController::PressedButton);
}

void BookController::CheckAuthoring() {
    engine::SceneObject& root = object();
    if (posterizeRenderes.empty())
        for (engine::SpriteRenderer* r : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (!OnPlatform(*r)) posterizeRenderes.emplace_back(r);
    FillFrom(root, lockedVisuals, "RewardPlatformLocked");
    FillFrom(root, unlockedVisuals, "RewardPlatformUnlocked");
    FillFrom(root, claimedVisuals, "RewardPlatformClaimed");
    if (!unlockedImage.get())
        if (engine::SceneObject* o = root.Find("RewardPlatformUnlocked/RewardImageUnlocked"))
            unlockedImage = o->GetComponent<engine::SpriteRenderer>();
}

void BookController::OnTick() {
    const ChestController* owner = chest.get();
    // Without a chest the book shows as Locked, and PressedButton ignores presses.
    const ChestState state = owner ? owner->State() : ChestState::Locked;
    if (engine::ui::Button* b = button.get()) b->object().SetActive(state == ChestState::Unlocked);
    ShowExactly(lockedVisuals, state == ChestState::Locked);
    ShowExactly(unlockedVisuals, state == ChestState::Unlocked);
    ShowExactly(claimedVisuals, state == ChestState::Claimed);
}

void BookController::PressedButton() {
    const ChestController* owner = chest.get();
    // The flag spans the whole routine, so a press during the flight or the burst starts no second
    // one.
    if (animation || !owner || owner->State() != ChestState::Unlocked) return;
    StartRoutine(Animate());
}

engine::Routine<> BookController::Animate() {
    animation = true;
    engine::SceneObject* clone = nullptr;
    // Without a picture or a parent for it there is no flying copy, yet the waits, the claim and
    // the burst still run.
    engine::SceneObject* source = unlockedImage.get() ? &unlockedImage->object() : nullptr;
    if (source && source->parent()) {
        // The engine copies no object: the flying book is built beside its source.
        clone = &source->parent()->CreateChild(source->name);
        clone->transform().SetLocalPosition(source->transform().localPosition());
        clone->transform().SetLocalScale(source->transform().localScale());
        auto& r = clone->AddComponent<engine::SpriteRenderer>();
        r.sprite = unlockedImage->sprite;
        r.color = unlockedImage->color;
        r.sortingLayer = kEffectsLayer;
        source->SetActive(false);
        const engine::Vec3 s = clone->transform().localScale();
        engine::Tweens::ScaleTo(*clone, {s.x * 1.5f, s.y * 1.5f, s.z * 1.5f}, ScaleTime)
            .SetEase(ScaleEaseType);
    }
    // The tweens run on their own while the routine waits. With the default times the claim comes
    // 3 seconds after the start: 1 to scale, 1 to wait, 1 to move.
    co_await engine::Seconds(ScaleTime + WaitTime);
    if (clone && Target.get())
        engine::Tweens::MoveTo(*clone, Target->transform().position(), MoveTime)
            .SetEase(MoveEaseType);
    co_await engine::Seconds(MoveTime);
    // The chest is looked up again after the waits, and PressedClaim does nothing unless it is
    // still Unlocked.
    if (ChestController* owner = chest.get()) owner->PressedClaim();
    if (source) source->SetActive(true);
    if (clone) engine::Engine::Destroy(*clone);
    if (TweenExplosionController* burst = BookTweenExplosion.get()) {
        burst->Currency = CurrencyType::Pages;
        burst->CurrencyTotal = kPages;
        // Pages burst where the book landed and fly on to the pages counter.
        if (Target.get()) burst->TargetPosition = Target->transform().position();
        burst->Init();
        // The wait holds the reference, not the raw pointer, and also ends once it resolves to
        // null; otherwise the animation flag would stay set and block later presses.
        co_await engine::Until(
            [burst = BookTweenExplosion] { return !burst.get() || !burst->Animating; });
    }
    animation = false;
}

}  // namespace dusk
