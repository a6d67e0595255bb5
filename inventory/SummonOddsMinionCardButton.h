#pragma once
// An odds card of a fragment summon (the odds bag) with the fragment summon weights.
#include "inventory/OddsMinionCardButton.h"

namespace dusk {

class SummonOddsMinionCardButton : public OddsMinionCardButton {
  protected:
    std::optional<CardOdds::RateOf> Rates() override;
};

}  // namespace dusk
