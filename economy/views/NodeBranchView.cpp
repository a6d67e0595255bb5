/*
 * Clears and rebuilds one branch of the talent tree, then keeps it current by redrawing only what
 * one changed talent can affect. Build makes nodes from TalentManager's data, turns their links
 * into parent references and draws the lines; OnNodeUpdated later uses those references to find
 * the children of the changed node. In both, a node's state is settled before its visuals, and
 * lines are refreshed after the nodes.
 */
#include "economy/views/NodeBranchView.h"

#include <algorithm>

#include "economy/TalentManager.h"
#include "economy/views/LineView.h"
#include "economy/views/NodeViewBase.h"
#include "economy/views/gog/Extensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"

namespace dusk {

namespace {

void Clear(engine::SceneObject* container) {
    if (!container) return;
    for (engine::SceneObject* child : container->children()) engine::Engine::DestroyNow(*child);
}

}  // namespace

const std::string& NodeBranchView::Template(RaceType faction) const {
    switch (faction) {
        case RaceType::Necromancer:
            return necromancerTemplate;
        case RaceType::Zombie:
            return zombieTemplate;
        case RaceType::Skeletal:
            return skeletalTemplate;
        case RaceType::Ethereal:
            return etherealTemplate;
        case RaceType::Vampiric:
            return vampiricTemplate;
        default:
            return genericTemplate;
    }
}

void NodeBranchView::Build() {
    Clear(nodeContainer.get());
    Clear(lineContainer.get());
    nodes.clear();
    lines.clear();
    if (!nodeContainer || !lineContainer) return;
    for (const TalentDTO& talent : TalentManager::BranchTalents(branchFaction)) {
        engine::SceneObject& o =
            engine::Prefabs::Instantiate(Template(talent.Config.faction), nodeContainer.get());
        auto* node = o.GetComponent<NodeViewBase>();
        if (!node) continue;
        NodeViewModel model;
        node->model = gog::Extensions::FromTalent(model, talent);
        node->SetState();
        node->UpdateVisuals();
        o.transform().SetLocalPosition({talent.Config.position.x, talent.Config.position.y, 0});
        o.name = "Talent" + std::to_string(talent.Config.index);
        nodes.emplace_back(node);
    }
    // Links are resolved in a second pass because a link may name a talent that comes later in the
    // list and has no node until the first pass ends.
    for (const auto& node : nodes) {
        node->parents.clear();
        for (int32_t link : node->model.links) {
            auto it = std::find_if(nodes.begin(), nodes.end(),
                                   [&](const auto& n) { return n->model.index == link; });
            if (it == nodes.end()) {
                engine::Log::Warning("Grimoire: talent {} links to {}, which no talent has",
                                     node->model.index, link);
                continue;
            }
            // The parent is recorded before the line is made, so a line prefab without a LineView
            // loses only the drawing; the link still counts towards unlocking.
            node->parents.push_back(*it);
            engine::SceneObject& lo =
                engine::Prefabs::Instantiate(lineTemplate, lineContainer.get());
            auto* line = lo.GetComponent<LineView>();
            if (!line) continue;
            line->SetModel({*it, node, false});
            lines.emplace_back(line);
        }
        // The first pass set this state before the links were resolved, so it is worked out again.
        // It reads the parents' tiers and costs, not their state, so the order of the nodes does
        // not matter.
        node->SetState();
        node->UpdateVisuals();
    }
    for (const auto& line : lines) line->OnModelChanged();
}

void NodeBranchView::OnNodeUpdated(const NodeEventArgs& args) {
    auto it = std::find_if(nodes.begin(), nodes.end(),
                           [&](const auto& n) { return n && n->model.index == args.config.index; });
    // An index with no node in this branch is ignored.
    if (it == nodes.end()) return;
    NodeViewBase* node = it->get();
    gog::Extensions::FromProgress(node->model, args.progress);
    node->SetState();
    node->UpdateVisuals();
    // Direct children are enough. With A the parent of B and B the parent of C, buying A's last
    // tier can unlock B, but C looks at B's tiers, which have not changed.
    std::vector<const NodeViewBase*> touched{node};
    for (const auto& n : nodes) {
        if (!n) continue;
        const bool child = std::any_of(n->parents.begin(), n->parents.end(),
                                       [&](const auto& p) { return p.get() == node; });
        if (!child) continue;
        n->SetState();
        n->UpdateVisuals();
        touched.push_back(n.get());
    }
    for (const auto& line : lines)
        if (line && std::any_of(touched.begin(), touched.end(),
                                [&](const NodeViewBase* t) { return line->Joins(t); }))
            line->OnModelChanged();
}

}  // namespace dusk
