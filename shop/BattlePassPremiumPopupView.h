#pragma once
// The offer of the season's premium pass: its value, and the store entries of the pass
// products, of which only the configured one shows. Its purchase (paid and unlocked by the
// shop's purchase flow) closes the popup.
#include <vector>

#include "core/events/EventManager.h"
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {
class Label_i2L;
}

namespace dusk::battle_pass {

class BattlePassPremiumPopupView : public Popup {
  public:
    // Shows "Battlepass/Value" with the configured amount.
    engine::Ref<Label_i2L> ValueI2L;
    // One store entry per pass product.
    std::vector<engine::Ref<engine::SceneObject>> Buttons;
    // The season's picture ("Previews/" + its Preview) and the countdown to the month's end.
    engine::Ref<engine::ui::Image> Preview;
    engine::Ref<engine::ui::Label> Timer;

    void OnShopItemPurchased(const EventSender& sender, Product& product);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTick() override;
};

}  // namespace dusk::battle_pass
