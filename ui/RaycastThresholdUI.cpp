#include "ui/RaycastThresholdUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace dusk {

void RaycastThresholdUI::OnCreate() { image = object().GetComponent<engine::ui::Image>(); }

void RaycastThresholdUI::OnStart() {
    if (engine::ui::Image* i = image.get()) i->alphaHitTestMinimumThreshold = threshold;
}

}  // namespace dusk
