#pragma once
// The limited offers' entry on the main screen: shown while there are offers, with the time
// left of the first paid one ("Free" when all are free). One offer opens the purchase popup,
// two or more a small list. At start it opens the popup once on the first offer not yet seen,
// after the tutorial's first check and only when no tutorial runs.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/LimitedOffer.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class LimitedPurchasePopupView;

class VladLimitedOffersButton : public engine::Behaviour {
  public:
    // Builds one list entry (a LimitedOfferView with a button) under the list container.
    std::function<engine::SceneObject&(engine::SceneObject& parent)> LimitedOfferTemplate;
    engine::Ref<LimitedPurchasePopupView> LimitedPurchasePopup;
    engine::Ref<engine::SceneObject> LimitedOffersParent;
    engine::Ref<engine::SceneObject> LimitedOffersContent;
    engine::Ref<engine::ui::Label> TimeTMP;
    // The entry itself, shown while there are offers (a child, so this stays awake).
    engine::Ref<engine::SceneObject> Button;

    void PressedButton();
    void ShowLimitedPurchasePopup(const LimitedOffer& offer);
    void UpdateOffers();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    engine::Routine<> StartUp();
};

}  // namespace dusk
