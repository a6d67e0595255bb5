/*
 * Works out whether a talent node is locked, open, started or maxed, and colours it to match.
 * SetState derives the state from the node's own tiers and its parents', and UpdateVisuals only
 * reads the result, so SetState has to run first; OnModelChanged keeps that order. Parents are not
 * told of changes and do not notify their children, so whoever changes a node must refresh the
 * children too.
 */
#include "economy/views/NodeViewBase.h"

#include <algorithm>

#include "economy/TalentManager.h"
#include "economy/views/GoGController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dusk {

void GradientImages::Set(engine::Color first, engine::Color second) const {
    if (outer) outer->color = first;
    if (inner) inner->color = second;
}

// The outer image's object stands for the whole gradient, so without an outer image there is
// nothing to switch on or off.
engine::SceneObject* GradientImages::object() const { return outer ? &outer->object() : nullptr; }

void NodeViewBase::SetModel(NodeViewModel value) {
    model = std::move(value);
    OnModelChanged();
}

void NodeViewBase::OnModelChanged() {
    SetState();
    UpdateVisuals();
}

void NodeViewBase::SetState() {
    std::vector<const NodeViewBase*> live;
    for (const auto& p : parents)
        if (p) live.push_back(p.get());
    auto maxed = [](const NodeViewBase* p) { return p->IsMaxed(); };
    // Parents that no longer exist were dropped above. The empty case must come first, because
    // any_of over nothing is false and would lock the roots.
    if (live.empty())
        _isUnlocked = true;
    else if (model.requireAllLinks)
        _isUnlocked = std::all_of(live.begin(), live.end(), maxed);
    else
        _isUnlocked = std::any_of(live.begin(), live.end(), maxed);
    // Locked wins over the tiers bought. A talent with an empty cost list counts as maxed at zero
    // tiers, since 0 >= 0.
    if (!_isUnlocked)
        state = State::Locked;
    else if (IsMaxed())
        state = State::Maxed;
    else
        state = model.progress >= 1 ? State::Researched : State::Unlocked;
}

void NodeViewBase::UpdateVisuals() {
    const engine::Color tint = state == State::Locked     ? engine::Color{0, 0, 0, 1}
                               : state == State::Unlocked ? engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                          : engine::Color::White();
    const bool showFaction = model.minion == GeneratorType::None && model.faction != RaceType::All;
    const bool showMinion = model.minion != GeneratorType::None;
    if (typeFaction) {
        typeFaction->object().SetActive(showFaction);
        typeFaction->color = tint;
    }
    if (typeMinion) {
        typeMinion->object().SetActive(showMinion);
        if (showMinion)
            if (auto portrait = TalentManager::MinionPortrait(model.minion))
                typeMinion->SetSprite(*portrait);
        typeMinion->color = tint;
    }
    if (engine::SceneObject* glow = glowGradient.object()) glow->SetActive(state == State::Maxed);
    if (materialGlow)
        materialGlow->SetActive(state == State::Unlocked || state == State::Researched);

    const bool plain = model.minion == GeneratorType::None && model.faction == RaceType::All;
    // A started node for a race or minion borrows the maxed circle colours, while one for all
    // minions keeps the unlocked ones. Only the colours are borrowed: the glow was switched by the
    // real state above and stays hidden.
    const State look = state == State::Researched && !plain ? State::Maxed : state;
    switch (look) {
        case State::Locked:
            circleGradient.Set(lockedColors.circleColors[0], lockedColors.circleColors[1]);
            break;
        case State::Unlocked:
        case State::Researched:
            circleGradient.Set(unlockedColors.circleColors[0], unlockedColors.circleColors[1]);
            break;
        case State::Maxed:
            circleGradient.Set(maxedColors.circleColors[0], maxedColors.circleColors[1]);
            glowGradient.Set(maxedColors.glowColors[0], maxedColors.glowColors[1]);
            break;
    }
    if (materialGlow) materialGlow->SetAsFirstSibling();  // drawn behind the node
}

void NodeViewBase::OnClick() {
    if (_isUnlocked) GoGController::ShowPopup(model.branchFaction, model.index);
}

// A root gives 1, its child 2, and a node with two such children as parents 1 + 2 + 2 = 5. A
// shared ancestor is counted once per path, and the parents must not form a cycle or the recursion
// would not end.
int NodeViewBase::ChildIndex() const {
    int sum = 1;
    for (const auto& p : parents)
        if (p) sum += p->ChildIndex();
    return sum;
}

engine::Vec2 NodeViewBase::LocalPosition() const {
    return object().transform().localPosition().xy();
}

void NodeViewBase::OnCreate() {
    // A button assigned beforehand is kept.
    if (!_button) _button = object().GetComponent<engine::ui::Button>();
}

}  // namespace dusk
