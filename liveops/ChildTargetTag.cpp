/*
 * Points the inherited tag at one child of a list on each tick, so that the target follows when
 * the children are replaced or reordered.
 */
#include "liveops/ChildTargetTag.h"

#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/TutorialManager.h"

namespace dusk::tutorial {

void ChildTargetTag::OnTick() {
    const engine::ui::RectTransform* list = content.get();
    if (!list || list->object().childCount() == 0 || !TutorialManager::TutorialInProgress()) return;
    const engine::SceneObject& parent = list->object();
    // With 3 children, 0 to 2 pass, while -1 and 3 throw before child() is reached. An empty list
    // has already returned above, so it is no error.
    if (Index < 0 || static_cast<size_t>(Index) >= parent.childCount())
        throw std::out_of_range("ChildTargetTag: index " + std::to_string(Index) + " of " +
                                std::to_string(parent.childCount()) + " children");
    engine::SceneObject& child = parent.child(static_cast<size_t>(Index));
    Root = child.GetComponent<engine::ui::RectTransform>();
    if (!lookForButton) {
        Trigger = Root;
    } else if (auto* button = child.GetComponentInChildren<engine::ui::Button>(false)) {
        Trigger = button->object().GetComponent<engine::ui::RectTransform>();
    }
    Setup(Type.get());
}

}  // namespace dusk::tutorial
