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
    root.transform().SetLocalScale({0.4f, 0.4f, 1});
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
    flight_.Duration = Duration;
    flight_.HorizontalOffsetCurve = &HorizontalOffsetCurve;
    flight_.HorizontalOffsetMax = HorizontalOffsetMax;
    flight_.HorizontalOffsetSpeed = HorizontalOffsetSpeed;
    flight_.InitialDeformationTime = InitialDeformationTime;
    flight_.SecondDeformationTime = SecondDeformationTime;
    flight_.Begin(transform(), InitialDeformation, SecondDeformation);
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
    if (flight_.Step(transform(), TokenFlight::WorldPointOf(*target), engine::Time::delta()))
        Arrive();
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
