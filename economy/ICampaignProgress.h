#pragma once
// The campaign progress the idle income is paid for: each kingdom's point of progress and
// whether the second kingdom is open. The campaign registers the one source when the program
// starts; it forwards to the campaign's manager, which loads its asset on first use.
#include "economy/KingdomState.h"

namespace dusk {

class ICampaignProgress {
  public:
    virtual ~ICampaignProgress() = default;
    // The kingdom at the index in the campaign's list; std::out_of_range outside it.
    virtual KingdomState State(int kingdomIndex) = 0;
    virtual bool K2Unlocked() = 0;

    // The registered campaign; std::logic_error, as the campaign gives without its manager,
    // when none is.
    static ICampaignProgress& Get();
    static void Register(ICampaignProgress* campaign);
};

}  // namespace dusk
