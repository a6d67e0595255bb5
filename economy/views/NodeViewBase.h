#pragma once
// NodeViewBase with its State, NodeColorSettings and GradientImages: one grimoire node on the
// tree, its colours by state and the unlock rule from its parents.
#include <array>
#include <cstdint>
#include <vector>

#include "economy/views/NodeViewModel.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Button;
class Image;
}  // namespace dusk::engine::ui

namespace dusk {

enum class State : int32_t { Locked = 0, Unlocked = 1, Researched = 2, Maxed = 3 };

struct NodeColorSettings {
    std::array<engine::Color, 2> circleColors{engine::Color::White(), engine::Color::White()};
    std::array<engine::Color, 2> glowColors{engine::Color::White(), engine::Color::White()};
};

// A two-colour gradient drawn by two images: the outer one takes the first colour, the inner
// one the second.
struct GradientImages {
    engine::Ref<engine::ui::Image> outer, inner;
    void Set(engine::Color first, engine::Color second) const;
    engine::SceneObject* object() const;
};

class NodeViewBase : public engine::Behaviour {
  public:
    NodeViewModel model;
    NodeColorSettings lockedColors, unlockedColors, maxedColors;
    engine::Ref<engine::ui::Image> typeMinion, typeFaction;
    GradientImages circleGradient, glowGradient;
    engine::Ref<engine::SceneObject> materialGlow;
    std::vector<engine::Ref<NodeViewBase>> parents;
    dusk::State state = dusk::State::Locked;
    engine::Ref<engine::ui::Button> _button;
    bool _isUnlocked = false;

    void SetModel(NodeViewModel value);
    void OnModelChanged();
    // Unlocked without parents, else when every (or, without requireAllLinks, one) parent is
    // maxed; then Maxed, Researched or Unlocked by the tiers bought.
    void SetState();
    virtual void UpdateVisuals();
    // Opens the talent popup; a locked node does nothing.
    void OnClick();
    int ChildIndex() const;
    bool IsMaxed() const { return model.progress >= static_cast<int>(model.cost.size()); }
    engine::Vec2 LocalPosition() const;

    void OnCreate() override;
};

}  // namespace dusk
