#include "ui/ReliquaryUpgradesToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void ReliquaryUpgradesToggle::OnCreate() {
    engine::Behaviour::OnCreate();
    toggle = object().GetComponent<engine::ui::Toggle>();
    for (engine::SceneObject* child : object().children()) {
        if (auto* label = child->GetComponentInChildren<engine::ui::Label>(true)) {
            tmp = label;
            toggleString = label->text;
            break;
        }
    }
}

}  // namespace dusk
