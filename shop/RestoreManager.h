#pragma once
// Restoring purchases: Activate asks the store to deliver the owned products again and opens a
// short window of real time in which every non-consumable the shop records for the first time
// is counted; when it closes the player is told how many came back. The loading overlay blocks
// the screen meanwhile.
#include "engine/Behaviour.h"

namespace dusk {

class RestoreManager : public engine::Behaviour {
  public:
    bool Active = false;
    // Seconds of real time the window stays open; arrivals do not extend it.
    float Timeout = 2.5f;
    int restoredCount = 0;
    double restoreTime = 0;

    // The manager created last, or null.
    static RestoreManager* Instance();
    // Opens (or restarts) the window; nothing without a manager.
    static void Activate();
    static void TryAdd();
    static void Deactivate();
    static bool IsActive();
    static int RestoredCount();

    void OnCreate() override;
    void OnTick() override;
    void OnDestroy() override;
};

}  // namespace dusk
