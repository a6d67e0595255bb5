#pragma once
// The tutorial of one scene: offers the scene's tutorial views to the tutorial manager once a
// second in the order of their tutorials, shows a reveal card for each minion kind the player
// owns for the first time, hands each step to the view that shows its kind of display data,
// and stops the running tutorial when the scene goes away.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk {
class BagObject;
namespace engine {
class SceneObject;
}
}  // namespace dusk

namespace dusk::tutorial {

class ConfirmationStepView;
class DidozoStepView;
class InfoCardsStepView;
class RevealStepView;
class TapStepView;
class TutorialStepView;
class TutorialView;
struct StepViewModel;

class TutorialController : public engine::Behaviour {
  public:
    static constexpr double kCheckSeconds = 1;

    engine::Ref<DidozoStepView> didozo;
    engine::Ref<TapStepView> tap;
    engine::Ref<RevealStepView> reveal;
    engine::Ref<InfoCardsStepView> infoCards;
    engine::Ref<ConfirmationStepView> confirmation;
    engine::Ref<engine::SceneObject> skip;
    std::vector<engine::Ref<TutorialView>> tutorials;
    std::vector<engine::Ref<engine::SceneObject>> popups;
    // Objects that hold the tutorials back as an open popup does (the question dialog, which is
    // no Popup), added to `popups` when the controller is created.
    std::vector<engine::Ref<engine::SceneObject>> alsoBlocking;
    engine::Ref<BagObject> cardsBag;
    engine::Ref<engine::SceneObject> minionPreviewHolder;

    // True when no popup of the loaded scenes is open (also for none).
    bool PopupClosed() const;
    // The view that shows the step's kind of display data; the tap view for any other.
    TutorialStepView* GetTutorialStepView(const StepViewModel& model) const;
    TutorialStepView* GetView(const StepViewModel& model) const {
        return GetTutorialStepView(model);
    }

    engine::Routine<> PeriodiclyCheck();
    // One offer: the first playable tutorial in order that the periodic check may start.
    void OfferTutorials();
    // The new-minion pass: every kind owned for the first time is recorded, and shown on a card
    // unless it is a Zombie or a FlyingSkull.
    void RevealNewMinions();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnTutorialStopped();
    bool subscribed_ = false;
};

}  // namespace dusk::tutorial
