#pragma once
// An odds card of the open chest popup's chest (the odds bag) with its listed rates; nothing while
// no chest popup is open.
#include "inventory/OddsMinionCardPooledView.h"

namespace dusk {

class ChestOddsMinionCardPooledView : public OddsMinionCardPooledView {
  protected:
    std::optional<CardOdds::RateOf> Rates() override;
};

}  // namespace dusk
