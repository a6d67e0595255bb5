/*
 * Mirrors IncomeBoostController on the lantern and keeps no boost state of its own. Each tick
 * reads the controller afresh and writes the badge, timer, multiplier, materials and choice of
 * lantern, passing over references that are not set. The click listener lives from OnEnable to
 * OnDisable, and a click flips the window's active flag.
 */
#include "economy/views/IncomeBoostButton.h"

#include "economy/IncomeBoostController.h"
#include "engine/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ReliquaryNotificationBadge.h"

namespace dusk {

float IncomeBoostButton::Fill() {
    const int32_t charges = IncomeBoostController::MaxCharges();
    // No charges to fill means an empty glow instead of a division by zero.
    if (charges <= 0) return 0;
    // A fill amount of 2 with 5 charges at most gives 0.4.
    return static_cast<float>(IncomeBoostController::FillAmount()) / static_cast<float>(charges);
}

void IncomeBoostButton::OnCreate() {
    // A button wired beforehand is kept; otherwise the one on this object is used. This has to
    // happen before OnEnable, which attaches the listener.
    if (!button) button = GetComponent<engine::ui::Button>();
}

void IncomeBoostButton::OnEnable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, &IncomeBoostButton::Toggle);
}

void IncomeBoostButton::OnDisable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Remove(this, &IncomeBoostButton::Toggle);
}

void IncomeBoostButton::Toggle() {
    if (!IncomeBoostController::IsReady()) return;
    // A second click closes the window again.
    if (engine::SceneObject* v = view.get()) v->SetActive(!v->activeSelf());
}

bool IncomeBoostButton::Notify() {
    ReliquaryNotificationBadge* booster = boosterBadge.get();
    ReliquaryNotificationBadge* upgrades = upgradesBadge.get();
    if (!booster && !upgrades)
        return IncomeBoostController::Interactable() ||
               IncomeBoostController::UpgradesAvailable() > 0;
    // More (or fewer) upgrades affordable than when the dot was seen: it may show again.
    if (upgrades && upgrades->IsSeen() &&
        upgrades->UpgradeCount() != IncomeBoostController::UpgradesAvailable())
        upgrades->Clear();
    // Asked after the Clear above, so a changed upgrade count can bring the dot back in the same
    // tick.
    return (booster && booster->ShouldNotify()) || (upgrades && upgrades->ShouldNotify());
}

void IncomeBoostButton::OnTick() {
    // Until the controller is ready the lantern keeps whatever it last showed.
    if (!IncomeBoostController::IsReady()) return;
    const bool premium = IncomeBoostController::Premium();
    if (engine::SceneObject* n = notification.get()) n->SetActive(Notify());
    // Without a running boost there is no time to count down ("0m 0s" read as a fault).
    if (engine::ui::Label* t = timerText.get())
        t->text = IncomeBoostController::Active() ? IncomeBoostController::TimeLeftString() : "";
    if (engine::ui::Label* t = boostText.get()) t->text = premium ? "x4" : "x2";
    const float fill = Fill();
    if (engine::Material* m = glowMaterial.get()) m->SetFloat(FillAmount, fill);
    if (engine::Material* m = smokeMaterial.get()) m->SetFloat(FadeIn, fill);
    if (engine::SceneObject* o = lantern.get()) o->SetActive(!premium);
    if (engine::SceneObject* o = premiumLantern.get()) o->SetActive(premium);
}

}  // namespace dusk
