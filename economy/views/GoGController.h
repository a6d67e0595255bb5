#pragma once
// The grimoire page: the five branch views over one scrolling canvas, the talent popup and the
// currencies shown while the grimoire tab is open.
#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Canvas;
class ScrollView;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class NodeBranchView;
class NodePopupView;
struct NodeEventArgs;

class GoGController : public engine::Behaviour {
  public:
    static engine::ProcessValue<engine::Ref<GoGController>> Instance;

    engine::Ref<engine::ui::ScrollView> ScrollRect;
    engine::Ref<NodeBranchView> necroBranchView, zombieBranchView, etherealBranchView,
        vampiricBranchView, skeletonBranchView;
    engine::Ref<NodePopupView> popup;
    engine::Ref<engine::SceneObject> skilltreeCurrencyHolder;
    engine::Ref<engine::ui::Canvas> skillTreeCanvas;
    engine::Ref<engine::ui::Toggle> necromancerToggle;

    // Opens the popup of that talent; logs "Couldn't find node" for one the branch lacks.
    static void ShowPopup(RaceType branchFaction, int nodeIndex);
    void NodeChanged(const NodeEventArgs& args);
    NodeBranchView* BranchView(RaceType faction) const;

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;
};

}  // namespace dusk
