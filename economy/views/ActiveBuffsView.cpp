/*
 * Shows an indicator for each running mana or minion speed boost and writes the time left on it.
 * The boost events drive the view: a start creates an object from the matching prefab under this
 * one, and an end destroys it. The labels are not told the time but read it from the boost's
 * controller on every tick.
 */
#include "economy/views/ActiveBuffsView.h"

#include "core/text/NumberFilter.h"
#include "economy/BoosterManaRegenController.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

namespace dusk {

void ActiveBuffsView::OnCreate() {
    // The handlers capture this, so their tokens are kept and OnDestroy removes them before the
    // view is gone.
    start_ = EventManager::BOOST_START.AddLambda(
        [this](const EventSender&, PeriodicBoostType t) { OnBoostStart(t); });
    end_ = EventManager::BOOST_END.AddLambda(
        [this](const EventSender&, PeriodicBoostType t) { OnBoostEnd(t); });
}

void ActiveBuffsView::OnDestroy() {
    if (start_) EventManager::BOOST_START.Remove(*start_);
    if (end_) EventManager::BOOST_END.Remove(*end_);
    start_.reset();
    end_.reset();
}

void ActiveBuffsView::OnBoostStart(PeriodicBoostType type) {
    // A second start of a running boost keeps the indicator already shown.
    if (activeBuffs.contains(type)) return;
    const platform::PrefabRef* prefab = type == PeriodicBoostType::ManaRegen ? &ManaRegenTemplate
                                        : type == PeriodicBoostType::MinionSpeed
                                            ? &MinionSpeedTemplate
                                            : nullptr;
    if (!prefab || !*prefab) return;  // the other boosts have no indicator
    activeBuffs[type] = &prefab->Instantiate(&object());
}

void ActiveBuffsView::OnBoostEnd(PeriodicBoostType type) {
    auto it = activeBuffs.find(type);
    if (it == activeBuffs.end()) return;
    // The entry is erased even if its object no longer exists, so the next start can show an
    // indicator again.
    if (engine::SceneObject* o = it->second.get()) engine::Engine::Destroy(*o);
    activeBuffs.erase(it);
}

std::string ActiveBuffLabel::TimerText(double secondsLeft) {
    // One second is added before formatting: 4.2 seconds left are formatted as 5.2.
    return NumberFilter::Duration(secondsLeft + 1, 0);
}

void ActiveBuffLabel::OnTick() {
    engine::ui::Label* label = TimerTMP.get();
    if (!label) return;
    if (Type == PeriodicBoostType::MinionSpeed) {
        // Without a controller the label keeps its last text.
        if (auto* c = BoosterMinionSpeedController::Instance())
            label->text = TimerText(c->boostTime);
    } else if (Type == PeriodicBoostType::ManaRegen) {
        if (auto* c = BoosterManaRegenController::Instance()) label->text = TimerText(c->boostTime);
    }
}

}  // namespace dusk
