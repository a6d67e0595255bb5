#pragma once
// Base of the seasonal events' controllers while they are stand-ins: the running total of the
// event's currency and the grant that adds to it. A grant with a delay waits that many seconds
// of game time on the live controller; without one it is added at once, so nothing collected
// is lost.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "inventory/WardrobeCharacter.h"

namespace dusk {

// Unlocks (and saves) every wardrobe skin of that event.
void UnlockEventSkins(WardrobeEventContext event);

template <class T>
class EventCurrencyController : public engine::Behaviour {
  public:
    // The controller created last.
    static T* Instance() { return instance->get(); }

    void OnCreate() override {
        engine::Behaviour::OnCreate();
        *instance = static_cast<T*>(this);
    }

  protected:
    static void AddToTotal(double amount, float delay) {
        T* controller = instance->get();
        if (delay > 0 && controller && controller->isActiveAndEnabled()) {
            controller->StartRoutine(AddLater(amount, delay));
            return;
        }
        *total += amount;
    }
    static double Total() { return *total; }

  public:
    // A bundle of the event bought in the shop (0 small, 1 big, 2 the largest); the event's
    // rewards for it come with the seasonal events.
    static void OnBundleBought(int index) { *bundlesBought |= 1u << index; }
    static bool BundleBought(int index) { return (*bundlesBought & (1u << index)) != 0; }

  private:
    static engine::Routine<> AddLater(double amount, float delay) {
        co_await engine::Seconds(delay);
        *total += amount;
    }

    static inline engine::ProcessValue<engine::Ref<T>> instance;
    static inline engine::ProcessValue<double> total;
    static inline engine::ProcessValue<unsigned> bundlesBought;
};

}  // namespace dusk
