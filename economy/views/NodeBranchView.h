#pragma once
// One branch of the grimoire: builds a node per talent and a line per link when it starts,
// and afterwards refreshes only the nodes a purchase touched.
#include <string>
#include <vector>

#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class LineView;
class NodeViewBase;
struct NodeEventArgs;

class NodeBranchView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> nodeContainer;
    // Node prefabs by the talent's race; the generic one for All.
    std::string zombieTemplate, skeletalTemplate, vampiricTemplate, etherealTemplate,
        necromancerTemplate, genericTemplate;
    engine::Ref<engine::SceneObject> lineContainer;
    std::string lineTemplate;
    std::vector<engine::Ref<NodeViewBase>> nodes;
    std::vector<engine::Ref<LineView>> lines;
    RaceType branchFaction = RaceType::All;

    // Drops what was built and builds the branch from the manager's talents. A link to no
    // node is skipped with a warning.
    void Build();
    void OnNodeUpdated(const NodeEventArgs& args);
    const std::string& Template(RaceType faction) const;

    void OnStart() override { Build(); }
};

}  // namespace dusk
