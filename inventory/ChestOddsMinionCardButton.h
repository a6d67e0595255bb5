#pragma once
// An odds card of the open chest popup's chest (the odds bag) with its listed rates; nothing while
// no chest popup is open.
#include "inventory/OddsMinionCardButton.h"

namespace dusk {

class ChestOddsMinionCardButton : public OddsMinionCardButton {
  protected:
    std::optional<CardOdds::RateOf> Rates() override;
};

}  // namespace dusk
