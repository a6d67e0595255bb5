#pragma once
// Stand-in for the seasonal theme manager until the events are built: whether the season is
// known yet, and which it is. The real manager sets both once remote configuration chose the
// season.
#include "engine/Reset.h"
#include "liveops/SeasonType.h"

namespace dusk {

class ThemeManager {
  public:
    ThemeManager() = delete;
    static bool IsReady() { return *ready_; }
    static void SetReady(bool ready) { *ready_ = ready; }
    static SeasonType Current() { return *current_; }
    static void SetCurrent(SeasonType season) { *current_ = season; }

  private:
    static inline engine::ProcessValue<bool> ready_;
    static inline engine::ProcessValue<SeasonType> current_;
};

}  // namespace dusk
