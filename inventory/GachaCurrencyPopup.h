#pragma once
// Sells coffins for blood: an amount picker limited to what the blood held pays for. The
// coffins go into the misc bag first, and blood is taken only for what the bag took.
#include <string>

#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class AmountInputController;
class MiscObject;

class GachaCurrencyPopup : public Popup {
  public:
    engine::Ref<MiscObject> Currency;  // the coffin item sold
    engine::Ref<engine::ui::Label> Description;
    engine::Ref<AmountInputController> Input;
    engine::Ref<engine::ui::Button> Buy;
    engine::Ref<engine::ui::Label> BuyText;
    std::string descriptionString;

    double TotalCost() const;
    // The amount picker's range: 1 up to the coffins the blood held pays for, or 0 to 0.
    void UpdateLimits();
    void PressedBuy();
    // The coffins `blood` pays for at `price` each, within 32 bits; 0 for a price of 0 or less.
    static int32_t Affordable(double blood, double price);

    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
