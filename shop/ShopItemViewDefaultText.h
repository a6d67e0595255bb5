#pragma once
// A shop entry whose price label shows a fixed text while its button cannot be pressed (a
// bought or not yet available offer).
#include <string>

#include "shop/ShopItemView.h"

namespace dusk {

class ShopItemViewDefaultText : public ShopItemView {
  public:
    std::string defaultText;

  protected:
    void FrameUpdate() override;
};

}  // namespace dusk
