/*
 * Checks the theme once per frame from the start, then deactivates its whole object, not only this
 * component.
 */
#include "battle/components/SplashView.h"

#include "core/config/ThemeManager.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void SplashView::OnStart() { StartRoutine(HideWhenThemeReady()); }

engine::Routine<> SplashView::HideWhenThemeReady() {
    while (!ThemeManager::IsReady()) co_await engine::NextFrame();
    object().SetActive(false);
}

}  // namespace dusk::battle
