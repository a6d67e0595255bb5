#include "ui/SeasonApplier.h"

#include "core/config/ThemeManager.h"

namespace dusk {

void SeasonApplier::OnStart() { StartRoutine(ApplyWhenKnown()); }

engine::Routine<> SeasonApplier::ApplyWhenKnown() {
    while (!ThemeManager::IsReady()) co_await engine::NextFrame();
    Apply(ThemeManager::Current());
}

}  // namespace dusk
