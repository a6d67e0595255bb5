#include "economy/views/TweenController.h"

#include <algorithm>

#include "economy/views/TweenExplosionController.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// Where a counter is in the world: a counter on a screen canvas is brought from the screen
// into the world through the main camera, so the sprite meets it where the player sees it.
engine::Vec3 WorldPointOf(const engine::SceneObject& target) {
    const engine::Vec3 p = target.transform().position();
    const auto* canvas = target.GetComponentInParent<engine::ui::Canvas>(true);
    if (!canvas || canvas->renderMode != engine::ui::RenderMode::ScreenSpace) return p;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return p;
    const engine::Vec2 screen = canvas->ToScreen().Apply(p.xy());
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

struct TemplateFamily {
    const char* family;
    CurrencyType shown;  // the currency whose icon the sprite wears
};
constexpr TemplateFamily kFamilies[] = {
    {"Nether", CurrencyType::Nether},     {"Souls", CurrencyType::Souls},
    {"Blood", CurrencyType::Blood},       {"Hearts", CurrencyType::Hearts},
    {"Pumpkins", CurrencyType::Pumpkins}, {"Cookies", CurrencyType::Cookies},
    {"Pages", CurrencyType::Pages},       {"Tomes", CurrencyType::TomesNecromancer},
    {"Scrolls", CurrencyType::Scrolls},
};

void BuildTemplate(engine::SceneObject& root, CurrencyType shown) {
    root.name = "CurrencyTween";
    root.transform().localScale = {0.4f, 0.4f, 1};
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = StyleGuide::CurrencySprite(shown);
    sprite.sortingOrder = 500;  // above the battlefield
    auto& tween = root.AddComponent<TweenController>();
    tween.HorizontalOffsetCurve = engine::AnimationCurve::Linear(0, 0, tween.Duration, 0.3f);
}

}  // namespace

std::string CurrencyTweenTemplate(std::string_view family) {
    return "CurrencyTween/" + std::string(family);
}

void RegisterCurrencyTweenTemplates() {
    for (const TemplateFamily& f : kFamilies) {
        const CurrencyType shown = f.shown;
        engine::Prefabs::Register(
            CurrencyTweenTemplate(f.family),
            [shown](engine::SceneObject& root) { BuildTemplate(root, shown); });
    }
}

void TweenController::PayGrant() {
    if (!grant_) return;
    const double amount = *grant_;
    grant_.reset();
    TweenExplosionController::Grant(FloatingTextType, amount);
}

void TweenController::OnStart() {
    if (!Target) {
        // Nothing to fly to: the piece is paid as the sprite goes.
        engine::Engine::Destroy(object());
        return;
    }
    startTime = engine::Time::realSinceStart();
    startPos = transform().position();
    startScale = transform().localScale;
    endScale = engine::Vec3::Scale(startScale, InitialDeformation);
    midScale = engine::Vec3::Scale(endScale, SecondDeformation);
}

void TweenController::OnTick() {
    if (arrived_ || object().destroyRequested()) return;
    // The start delay runs on real time, so a paused game still launches the sprites.
    if (engine::Time::realSinceStart() - Delay < startTime) return;
    engine::SceneObject* target = Target.get();
    if (!target) {
        // The counter went away mid-flight.
        engine::Engine::Destroy(object());
        return;
    }
    const float dt = engine::Time::delta();

    if (horizontalOffset > HorizontalOffsetMax)
        horizontalDirection = -1;
    else if (horizontalOffset < -HorizontalOffsetMax)
        horizontalDirection = 1;
    horizontalOffset += horizontalDirection * HorizontalOffsetSpeed * dt;
    horizontalOffset *= 1 - HorizontalOffsetCurve.Evaluate(duration);

    const engine::Vec3 goal = WorldPointOf(*target) + engine::Vec3{horizontalOffset, 0, 0};
    const float progress = Duration > 0 ? engine::Clamp01(duration / Duration) : 1.0f;
    transform().SetPosition(startPos + (goal - startPos) * progress);

    auto fraction = [](float num, float den) {
        return den > 0 ? engine::Clamp01(num / den) : 1.0f;
    };
    if (duration <= InitialDeformationTime)
        transform().localScale =
            engine::Lerp(startScale, endScale, fraction(duration, InitialDeformationTime));
    else if (duration <= SecondDeformationTime)
        transform().localScale =
            engine::Lerp(endScale, midScale,
                         fraction(duration - InitialDeformationTime,
                                  SecondDeformationTime - InitialDeformationTime));
    else if (duration <= Duration)
        transform().localScale = engine::Lerp(
            midScale, endScale,
            fraction(duration - SecondDeformationTime, Duration - SecondDeformationTime));

    duration += dt;
    if (duration >= Duration) Arrive();
}

void TweenController::Arrive() {
    arrived_ = true;
    PayGrant();
    GUIManager* gui = GUIManager::Instance();
    switch (FloatingTextType) {
        case CurrencyType::Blood:
            GUIManager::BloodCurrencyGained(FloatingTextAmount);
            break;
        case CurrencyType::Souls:
            // Only the top-bar counter shows a Souls gain.
            if (gui && Target == gui->SoulsCurrencyTop)
                GUIManager::SoulsCurrencyGained(FloatingTextAmount);
            break;
        case CurrencyType::Nether:
            GUIManager::NetherCurrencyGained(FloatingTextAmount);
            break;
        default:
            break;
    }
    if (engine::SceneObject* target = Target.get())
        if (engine::SceneObject* counter = target->parent())
            // A punch starting on top of a running one would take the punched scale as its
            // rest scale and leave the counter grown.
            if (!engine::Tweens::IsTweening(*counter))
                engine::Tweens::PunchScale(*counter, TargetScaleAmount, TargetScaleDuration);
    engine::Engine::Destroy(object());
}

void TweenController::OnPause(bool paused) {
    engine::Behaviour::OnPause(paused);
    if (paused) PayGrant();
}

void TweenController::OnQuit() {
    engine::Behaviour::OnQuit();
    PayGrant();
}

void TweenController::OnDestroy() {
    // Gone before landing: the piece it carries is still the player's.
    PayGrant();
    engine::Behaviour::OnDestroy();
}

}  // namespace dusk
