#pragma once
// The steps of a tutorial: a step's record (its note, the actions run before it is shown and
// what it shows), and the kinds of display data, each of which picks the step view that shows
// it and so the way the step completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Alignment.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/ConfirmationDisplayModel.h"
#include "ui/StepDisplayModel.h"

namespace dusk::engine {
class Object;
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace dusk::engine

namespace dusk::tutorial {

class TutorialInfoCardStackAsset;

enum class DynamicHighlightTriggerType : int32_t { None = 0, FirstNecromancerNode = 1 };

enum class RevealType : int32_t {
    None = 0,
    Grimoire = 1,
    Reliquary = 2,
    PiggyBank = 3,
    BloodSacraments = 4,
    InfiniteMode = 5,
    TombsOfRuins = 6,
    Battlepass = 7,
};

// Text over the tutorial background; the full-screen touch area continues it.
class DidozoStepDisplayModel : public StepDisplayModel {
  public:
    DidozoStepDisplayModel() = default;
    explicit DidozoStepDisplayModel(const StepDisplayModel& other) { CopyText(other); }
};

// A pointing hand at one element, lifted above the background; a release on its trigger
// completes the step.
class TapStepDisplayModel : public StepDisplayModel {
  public:
    const engine::Object* HighlightTarget = nullptr;  // a key of the target registry
    engine::Ref<engine::ui::RectTransform> HighlightElementRoot;
    engine::Ref<engine::SceneObject> HighlightElementTrigger;
    dusk::Alignment Alignment = dusk::Alignment::MiddleCenter;
    engine::Vec2 Offset{};
    bool isDynamicHighlightTrigger = false;
    DynamicHighlightTriggerType dynamicTriggerType = DynamicHighlightTriggerType::None;
    // For an element made at run time without a tag: finds it (root, trigger) when asked.
    std::function<std::pair<engine::ui::RectTransform*, engine::SceneObject*>()> FindElement;

    TapStepDisplayModel() = default;
    explicit TapStepDisplayModel(const StepDisplayModel& other) { CopyText(other); }

    // For FirstNecromancerNode: the grimoire's first necromancer node, when the grimoire and
    // the node exist; (null, null) otherwise.
    static std::pair<engine::ui::RectTransform*, engine::SceneObject*> GetDynamicTriggerType(
        DynamicHighlightTriggerType type);
};

// A feature icon unlocked with an animation that then flies to the feature's place.
class RevealStepDisplayModel : public StepDisplayModel {
  public:
    RevealType type = RevealType::None;
    std::string sprite;
    engine::Ref<engine::ui::RectTransform> HighlightElementRoot;
    engine::Ref<engine::SceneObject> HighlightElementTrigger;
    engine::Ref<engine::SceneObject> EndPositionTransform;

    RevealStepDisplayModel() = default;
    explicit RevealStepDisplayModel(const StepDisplayModel& other) { CopyText(other); }
};

// A stack of info cards; closing the last one completes the step.
class InfoCardsDisplayModel : public StepDisplayModel {
  public:
    std::shared_ptr<TutorialInfoCardStackAsset> infoCardStack;

    InfoCardsDisplayModel() = default;
    explicit InfoCardsDisplayModel(const StepDisplayModel& other) { CopyText(other); }
};

// One step of a tutorial view.
struct StepViewModel {
    std::string comment;
    std::vector<std::function<void()>> Before;
    std::shared_ptr<StepDisplayModel> Display = MakeDefaultDisplay();

    static std::shared_ptr<StepDisplayModel> MakeDefaultDisplay() {
        auto d = std::make_shared<DidozoStepDisplayModel>();
        d->Text = "Test";
        return d;
    }
};

}  // namespace dusk::tutorial
