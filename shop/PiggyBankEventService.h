#pragma once
// The piggy bank's ears: while enabled it queues the name of each of twelve game events as it
// happens; the piggy bank takes them one at a time. The queue lives for the run.
#include <deque>
#include <string>
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"

namespace dusk {

class PiggyBankEventService : public ScriptableSingletonManager<PiggyBankEventService> {
  public:
    std::deque<std::string> eventQueue;

    // The oldest queued name, removed; empty when none waits (or there is no service).
    static std::string Dequeue();
    static void Queue(std::string eventName);

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::function<void()>> unsubscribe;
};

}  // namespace dusk
