#pragma once
// An odds card of a fragment summon (the odds bag) with the fragment summon weights.
#include "inventory/OddsMinionCardPooledView.h"

namespace dusk {

class SummonOddsMinionCardPooledView : public OddsMinionCardPooledView {
  protected:
    std::optional<CardOdds::RateOf> Rates() override;
};

}  // namespace dusk
