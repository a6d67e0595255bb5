/*
 * Finds the element for a tap step with a dynamic trigger at the moment it is asked for: the first
 * node of the grimoire's necromancer branch, which serves as both root and trigger.
 */
#include "liveops/TutorialStepModels.h"

#include "economy/views/GoGController.h"
#include "economy/views/NodeBranchView.h"
#include "economy/views/NodeViewBase.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk::tutorial {

std::pair<engine::ui::RectTransform*, engine::SceneObject*>
TapStepDisplayModel::GetDynamicTriggerType(DynamicHighlightTriggerType type) {
    if (type != DynamicHighlightTriggerType::FirstNecromancerNode) return {nullptr, nullptr};
    GoGController* grimoire = GoGController::Instance->get();
    NodeBranchView* branch = grimoire ? grimoire->necroBranchView.get() : nullptr;
    // The null pair makes TapStepView::TryTarget return false, so the search is repeated on later
    // frames.
    if (!branch || branch->nodes.empty()) return {nullptr, nullptr};
    NodeViewBase* node = branch->nodes.front().get();
    if (!node) return {nullptr, nullptr};
    return {&engine::ui::RectOf(node->object()), &node->object()};
}

}  // namespace dusk::tutorial
