/*
 * Edits one talent branch as a graph of mock nodes and converts it from and to TalentConfig
 * records. FromConfig rebuilds the nodes from the faction's config, turns link indices into parent
 * references and draws the lines. FromView goes the other way: it collects the nodes in the scene,
 * renumbers them and writes the config. In between, nodes are added and removed through their
 * parent references, which are what counts, since FromView derives the links from them. Lines do
 * not follow such edits until DrawLines runs again.
 */
#include "economy/views/NodeBranchEditorView.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/TalentManager.h"
#include "economy/views/LineView.h"
#include "economy/views/NodeViewMock.h"
#include "economy/views/gog/Extensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/LineRenderer.h"
#include "platform/Record.h"
#include "ui/NodeMockModel.h"

namespace dusk {

namespace {

void Clear(engine::SceneObject* container) {
    if (!container) return;
    for (engine::SceneObject* child : container->children()) engine::Engine::DestroyNow(*child);
}

template <class E>
std::string MemberName(E value) {
    // A value without a described name is written as its number.
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

BranchConfig BranchOf(RaceType faction) {
    const TalentManager* m = TalentManager::Instance();
    // Returns a copy, so edits here do not reach TalentManager. Without a manager the config is a
    // default one.
    return m ? m->Config(faction) : BranchConfig{};
}

}  // namespace

NodeViewMock& NodeBranchEditorView::MakeNode(const TalentConfig& from) {
    engine::SceneObject& o = engine::Prefabs::Instantiate(nodeTemplate, nodeContainer.get());
    auto* node = o.GetComponent<NodeViewMock>();
    // A template without the mock component gets one added, so the caller always has a node to
    // work on.
    if (!node) node = &o.AddComponent<NodeViewMock>();
    NodeMockModel model;
    node->SetModel(gog::Extensions::FromConfig(model, from));
    // The node joins the list here; callers must not add it a second time.
    nodes.emplace_back(node);
    return *node;
}

void NodeBranchEditorView::FromConfig() {
    Clear(nodeContainer.get());
    Clear(lineContainer.get());
    nodes.clear();
    lines.clear();
    config = BranchOf(faction).talents;
    for (const TalentConfig& c : config) {
        NodeViewMock& node = MakeNode(c);
        node.object().transform().SetLocalPosition({c.position.x, c.position.y, 0});
        node.object().name =
            fmt::format("{} - {} - {}", c.index, MemberName(c.faction), MemberName(c.minion));
    }
    // A second pass, because a link may name a talent that comes later in the config: if talent 0
    // links to 5, node 5 does not exist yet while node 0 is made.
    for (const auto& node : nodes) {
        for (int32_t link : node->model.links) {
            auto it = std::find_if(nodes.begin(), nodes.end(),
                                   [&](const auto& n) { return n->model.index == link; });
            if (it == nodes.end()) {
                engine::Log::Warning("Grimoire editor: talent {} links to {}, which no talent has",
                                     node->model.index, link);
                // Only this link is skipped. As it gets no parent reference, the next FromView
                // writes the node without it.
                continue;
            }
            node->parents.push_back(*it);
        }
    }
    DrawLines();
}

void NodeBranchEditorView::DrawLines() {
    // Starts from an empty container, so repeated calls replace the lines and do not stack them.
    Clear(lineContainer.get());
    lines.clear();
    if (!lineContainer) return;
    for (const auto& node : nodes) {
        if (!node) continue;
        for (const auto& parent : node->parents) {
            if (!parent) continue;
            engine::SceneObject& lo =
                engine::Prefabs::Instantiate(lineTemplate, lineContainer.get());
            if (auto* line = lo.GetComponent<LineView>()) {
                // Sets the points directly and not through a LineModel, so the lines here are not
                // coloured by node states.
                if (line->lineRenderer)
                    line->lineRenderer->points = {parent->LocalPosition(), node->LocalPosition()};
                lines.emplace_back(line);
            }
        }
    }
}

void NodeBranchEditorView::FromView() {
    nodes.clear();
    // The list is taken anew from the container. Inactive children are left out and so drop out of
    // the written config.
    if (nodeContainer)
        for (engine::SceneObject* child : nodeContainer->children())
            if (child->activeSelf())
                if (auto* node = child->GetComponent<NodeViewMock>()) nodes.emplace_back(node);
    // Orders by child index and then by distance from the container's origin: with equal child
    // indices, a node at (0, 100) comes before one at (0, 300). Full ties keep their order in the
    // container.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        const int ca = a->ChildIndex(), cb = b->ChildIndex();
        if (ca != cb) return ca < cb;
        return a->LocalPosition().Length() < b->LocalPosition().Length();
    });
    // Every node needs its new index before the next loop starts, because links are read from the
    // parents' indices.
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k]->model.index = static_cast<int32_t>(k);
    for (const auto& node : nodes) {
        // Moving each node to the end in turn makes the sibling order follow the new indices.
        node->object().SetAsLastSibling();
        node->model.links.clear();
        for (const auto& p : node->parents)
            if (p) node->model.links.push_back(p->model.index);
    }
    const std::vector<TalentConfig> before = BranchOf(faction).talents;
    std::vector<TalentConfig> written;
    for (const auto& node : nodes) {
        // The stored record with the node's new index is the base that FromMock writes onto; an
        // index the stored config lacks starts from a default record.
        auto it = std::find_if(before.begin(), before.end(),
                               [&](const TalentConfig& c) { return c.index == node->model.index; });
        TalentConfig c = it == before.end() ? TalentConfig{} : *it;
        written.push_back(gog::Extensions::FromMock(c, *node));
    }
    config = std::move(written);
}

NodeViewMock& NodeBranchEditorView::NewNode(engine::Vec3 mousePosition) {
    TalentConfig fresh;
    fresh.minion = GeneratorType::Zombie;  // a new record's minion is the enum's first
    NodeViewMock& node = MakeNode(fresh);
    // Sets the world position, unlike FromConfig, whose stored positions are local to the
    // container.
    node.object().transform().SetPosition(mousePosition);
    return node;
}

NodeViewMock& NodeBranchEditorView::NewChild(NodeViewMock& parent, engine::Vec3 mousePosition) {
    NodeViewMock& node = NewNode(mousePosition);
    // This holds the parent's index as it is now; FromView writes it again after renumbering.
    node.model.links = {parent.model.index};
    node.parents = {&parent};
    return node;
}

NodeViewMock& NodeBranchEditorView::NewParent(NodeViewMock& child, engine::Vec3 mousePosition) {
    NodeViewMock& node = NewNode(mousePosition);
    // Added to the parents the child already has. The child's links stay as they are until
    // FromView.
    child.parents.emplace_back(&node);
    return node;
}

void NodeBranchEditorView::Remove(NodeViewMock& selectedNode) {
    // Drops the node from the others' parents first, so no link to it is written later. Its object
    // stays in the scene, and while that is active FromView picks it up again.
    for (const auto& n : nodes)
        if (n) std::erase_if(n->parents, [&](const auto& p) { return p.get() == &selectedNode; });
    std::erase_if(nodes, [&](const auto& n) { return n.get() == &selectedNode; });
}

}  // namespace dusk
