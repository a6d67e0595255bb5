#pragma once
// A badge: its first child shows while something can be collected, with the count.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk::quest {

class ICanCollectCounter;

class QuestReadyCounter : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> countTMP;

    // Null while there is nothing to count (no quest manager).
    virtual ICanCollectCounter* Service() = 0;

    void OnTick() override;
};

}  // namespace dusk::quest
