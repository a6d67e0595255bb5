#include "ui/HideAfterDelay.h"

#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace dusk {

namespace {
engine::Routine<> HideLater(engine::SceneObject* o, float seconds) {
    co_await engine::Seconds(seconds);
    o->SetActive(false);  // the routine stops with its object, so `o` is alive here
}
}  // namespace

void HideAfterDelay::OnEnable() { StartRoutine(HideLater(&object(), delay)); }

}  // namespace dusk
