/*
 * Shows a branch-editor node's race or minion icon, the minion taking precedence, and ranks the
 * node by its ancestry.
 */
#include "economy/views/NodeViewMock.h"

#include "economy/TalentManager.h"
#include "economy/views/NodeViewModel.h"
#include "engine/ui/Image.h"
#include "ui/AutoRaceImage.h"

namespace dusk {

void NodeViewMock::SetModel(const NodeMockModel& value) {
    model = value;
    const bool showFaction = model.minion == GeneratorType::None && model.faction != RaceType::All;
    if (typeFaction) {
        typeFaction->object().SetActive(showFaction);
        if (showFaction) typeFaction->SetType(model.faction);
    }
    if (typeMinion) {
        typeMinion->object().SetActive(model.minion != GeneratorType::None);
        if (model.minion != GeneratorType::None)
            if (auto portrait = TalentManager::MinionPortrait(model.minion))
                typeMinion->SetSprite(*portrait);
    }
}

void NodeViewMock::SetModel(const NodeViewModel& value) {
    // Only these four fields carry over; tiers, costs and stat are dropped.
    SetModel(NodeMockModel{value.index, value.links, value.minion, value.faction});
}

// A root gives 1, its child 2, and a node with both as parents 1 + 1 + 2 = 4.
int NodeViewMock::ChildIndex() const {
    int sum = 1;
    for (const auto& p : parents)
        if (p) sum += p->ChildIndex();
    return sum;
}

}  // namespace dusk
