#pragma once
// Stand-in for a shop entry until the shop is built: what it costs, its price caption, and the
// purchase the chest popup confirms.
#include <functional>

#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class ShopItemView : public engine::Behaviour {
  public:
    CurrencyType Currency = CurrencyType::Blood;
    double Price = 0;
    engine::Ref<engine::ui::Label> PriceText;
    // Buys and pays; set by the shop.
    std::function<void()> onConfirm;

    void PressedConfirm() {
        if (onConfirm) onConfirm();
    }
};

}  // namespace dusk
