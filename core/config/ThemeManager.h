#pragma once
// The season the live configuration names ("theme" of "App Values"), read once when the object
// is created and fixed for the run; the seasonal looks wait for it.
#include <string_view>

#include "core/types/SeasonType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ThemeManager : public engine::Behaviour {
  public:
    static constexpr std::string_view REMOTE_CONFIG_KEY = "App Values";

    bool initialized = false;
    SeasonType current = SeasonType::Spring;

    static ThemeManager* Instance() { return instance_.get(); }
    // True once an instance has read its season.
    static bool IsReady() { return instance_ && instance_->initialized; }
    // Spring without an instance.
    static SeasonType Current() { return instance_ ? instance_->current : SeasonType::Spring; }

    // The season "App Values" names: "theme" compared regardless of case; an unknown or missing
    // theme is Spring. Throws std::runtime_error when the value is not JSON.
    static SeasonType SeasonOf(std::string_view appValues);

    void OnCreate() override;

  private:
    static inline engine::Ref<ThemeManager> instance_;
};

}  // namespace dusk
