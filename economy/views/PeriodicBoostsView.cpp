/*
 * Puts boost offers on a strip with limited places and queues the rest. LoadBoost shows an offer
 * at once or pauses its booster and queues it. UnloadBoost only starts the button's exit; the
 * button's OnDestroy then calls RemoveActiveBoost, which frees the place and loads the next queued
 * offer. An offer therefore holds its place until its button has gone and the delay has passed.
 */
#include "economy/views/PeriodicBoostsView.h"

#include <optional>

#include "economy/views/PeriodicBoostButton.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace dusk {

namespace {
// Points into the view's own fields, so it must not outlive the view.
struct Slot {
    const platform::PrefabRef* button;
    const engine::Ref<engine::SceneObject>* popup;
};
// The button template and popup of a type; none for the types without a button.
std::optional<Slot> SlotOf(const PeriodicBoostsView& v, PeriodicBoostType type) {
    switch (type) {
        case PeriodicBoostType::MinionSpawn:
            return Slot{&v.MinionSpawnTemplate, &v.MinionSpawnView};
        case PeriodicBoostType::MinionSpeed:
            return Slot{&v.MinionSpeedTemplate, &v.MinionSpeedView};
        case PeriodicBoostType::FreshRecruits:
            return Slot{&v.FreshRecruitsTemplate, &v.FreshRecruitsView};
        default:
            return std::nullopt;
    }
}
}  // namespace

engine::SceneObject* PeriodicBoostsView::PopupOf(PeriodicBoostType type) const {
    const std::optional<Slot> slot = SlotOf(*this, type);
    return slot ? slot->popup->get() : nullptr;
}

void PeriodicBoostsView::LoadBoost(PeriodicBoostType type, IPeriodicBooster* booster) {
    const std::optional<Slot> slot = SlotOf(*this, type);
    if (!slot) {
        // Auto-collect, drop rate and mana regeneration have no button of their own.
        if (FirstNotice(Notice::NoButton, type))
            engine::Log::Info("[Periodic Boost] No button for boost type {}",
                              static_cast<int>(type));
        return;
    }
    // Checked before the limit, so a repeat of an offer already on screen is not queued behind
    // itself.
    if (activeBoosts.contains(type)) {
        if (FirstNotice(Notice::ActiveDuplicate, type))
            engine::Log::Warning("[Periodic Boost] Active duplicate boost detected");
        return;
    }
    // With MaxVisible at 2 and two offers active, a third type waits here. The map keeps one entry
    // per type, and the first booster queued stays.
    if (static_cast<int>(activeBoosts.size()) >= MaxVisible) {
        if (queuedBoosts.contains(type)) {
            if (FirstNotice(Notice::QueuedDuplicate, type))
                engine::Log::Warning("[Periodic Boost] Queued duplicate boost detected");
        } else {
            // The queue does not own the booster, which must stay alive until it is taken out. A
            // null booster is queued too, with nothing to pause.
            queuedBoosts[type] = booster;
            if (booster) booster->SetPaused(true);
        }
        return;
    }
    const platform::PrefabRef& prefab = *slot->button;
    if (!prefab) {
        if (FirstNotice(Notice::NoTemplate, type))
            engine::Log::Warning("[Periodic Boost] No template for boost type {}",
                                 static_cast<int>(type));
        return;
    }
    engine::SceneObject& copy = prefab.Instantiate(&object());
    auto* button = copy.GetComponentInChildren<engine::ui::Button>(true);
    auto* offer = copy.GetComponentInChildren<PeriodicBoostButton>(true);
    if (button) {
        // The click holds a Ref, so it does nothing once the popup is gone.
        engine::Ref<engine::SceneObject> popup(PopupOf(type));
        button->onClick.AddLambda([popup] {
            if (popup) popup->SetActive(true);
        });
    }
    // A template without the component gets one here. The type must be set on it because OnDestroy
    // uses it to say which place to free.
    if (!offer) offer = &copy.AddComponent<PeriodicBoostButton>();
    offer->Type = type;
    offer->boostsView = this;
    activeBoosts[type] = offer;
}

void PeriodicBoostsView::UnloadBoost(PeriodicBoostType type) {
    auto it = activeBoosts.find(type);
    // The entry is left in place while the button slides out, so the strip still counts as
    // occupied.
    if (it == activeBoosts.end()) return;
    if (PeriodicBoostButton* button = it->second.get()) button->Unload();
    if (engine::SceneObject* popup = PopupOf(type)) popup->SetActive(false);
}

void PeriodicBoostsView::RemoveActiveBoost(PeriodicBoostType type, float delay) {
    StartRoutine(RemoveAfter(type, delay));
}

engine::Routine<> PeriodicBoostsView::RemoveAfter(PeriodicBoostType type, float delay) {
    // A delay of zero skips the wait.
    if (delay > 0) co_await engine::Seconds(delay);
    activeBoosts.erase(type);
    // Counted after the wait, since other offers may have come or gone meanwhile.
    if (static_cast<int>(activeBoosts.size()) >= MaxVisible || queuedBoosts.empty()) co_return;
    auto first = queuedBoosts.begin();
    // Type and booster are copied out first because erasing the entry invalidates the iterator.
    const PeriodicBoostType next = first->first;
    IPeriodicBooster* booster = first->second;
    queuedBoosts.erase(first);
    // Undoes the pause set when the offer was queued.
    if (booster) booster->SetPaused(false);
    LoadBoost(next, booster);
}

}  // namespace dusk
