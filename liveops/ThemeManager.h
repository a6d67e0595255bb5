#pragma once
// Stand-in for the seasonal theme manager until the events are built: whether the season is
// known yet. The real manager sets it once remote configuration chose the season.
#include "engine/Reset.h"

namespace dusk {

class ThemeManager {
  public:
    ThemeManager() = delete;
    static bool IsReady() { return *ready_; }
    static void SetReady(bool ready) { *ready_ = ready; }

  private:
    static inline engine::ProcessValue<bool> ready_;
};

}  // namespace dusk
