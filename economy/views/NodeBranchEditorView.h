#pragma once
// Lays out one grimoire branch for authoring: its talents as movable nodes joined by lines,
// new nodes, children and parents at the pointer, and the edited graph written back (renumbered
// from the roots outward) into `config`.
#include <string>
#include <vector>

#include "core/types/RaceType.h"
#include "economy/TalentConfig.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class LineView;
class NodeViewMock;

class NodeBranchEditorView : public engine::Behaviour {
  public:
    std::vector<TalentConfig> config;  // the edited result
    RaceType faction = RaceType::All;
    engine::Ref<engine::SceneObject> nodeContainer;
    std::string nodeTemplate;  // prefab of a NodeViewMock
    std::vector<engine::Ref<NodeViewMock>> nodes;
    engine::Ref<engine::SceneObject> lineContainer;
    std::string lineTemplate;  // prefab of a LineView
    std::vector<engine::Ref<LineView>> lines;

    const std::vector<engine::Ref<NodeViewMock>>& Nodes() const { return nodes; }
    const std::vector<engine::Ref<LineView>>& Lines() const { return lines; }

    // Rebuilds the nodes and lines from the branch's talents; a link to no node is skipped
    // with a warning.
    void FromConfig();
    // Renumbers the active nodes (by depth, then distance from the origin) and writes them
    // into `config`, keeping each index's stat, race, minion and costs.
    void FromView();
    NodeViewMock& NewNode(engine::Vec3 mousePosition);
    NodeViewMock& NewChild(NodeViewMock& parent, engine::Vec3 mousePosition);
    // The child's links take the new parent at the next FromView.
    NodeViewMock& NewParent(NodeViewMock& child, engine::Vec3 mousePosition);
    // Takes the node out of the graph; its object stays.
    void Remove(NodeViewMock& selectedNode);
    // A line from each node's parents to it, as they stand now.
    void DrawLines();

  private:
    NodeViewMock& MakeNode(const TalentConfig& from);
};

}  // namespace dusk
