#pragma once
// An odds card of the summon altar being looked at (the gacha odds bag) with the summon weights.
#include "inventory/OddsMinionCardPooledView.h"

namespace dusk {

class GachaOddsMinionCardView : public OddsMinionCardPooledView {
  protected:
    BagObject* Pool() const override;
    std::optional<CardOdds::RateOf> Rates() override;
};

}  // namespace dusk
