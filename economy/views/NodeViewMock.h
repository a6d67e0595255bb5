#pragma once
// A node of the branch editor: movable, with the race or minion icon of its talent.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/NodeMockModel.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class AutoRaceImage;
struct NodeViewModel;

class NodeViewMock : public engine::Behaviour {
  public:
    NodeMockModel model;
    std::vector<engine::Ref<NodeViewMock>> parents;
    engine::Ref<engine::ui::Image> typeMinion;
    engine::Ref<AutoRaceImage> typeFaction;

    void SetModel(const NodeMockModel& value);
    void SetModel(const NodeViewModel& value);
    // 1 plus the child indices of the parents still there: deeper nodes count higher.
    int ChildIndex() const;
    engine::Vec2 LocalPosition() const { return object().transform().localPosition().xy(); }
};

}  // namespace dusk
