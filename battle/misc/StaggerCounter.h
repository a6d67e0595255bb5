#pragma once
// A phase shared by every instance of a kind of component: each instance takes the next value
// when it starts, so periodic checks of a crowd spread over different frames. Back to 0 when
// the process state is reset.
#include "engine/Reset.h"

namespace dusk::battle::misc {

class StaggerCounter {
  public:
    explicit StaggerCounter(int cycle) : cycle_(cycle) {}
    // Advances the counter (modulo the cycle) and gives its new value.
    int Next() {
        *value_ = (*value_ + 1) % cycle_;
        return *value_;
    }
    int Value() const { return *value_; }

  private:
    int cycle_;
    engine::ProcessValue<int> value_;
};

}  // namespace dusk::battle::misc
