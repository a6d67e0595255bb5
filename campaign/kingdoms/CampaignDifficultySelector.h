#pragma once
// Stand-in for the kingdom and difficulty selection until it is built: the event it raises
// when the campaign's state changed.
#include "engine/Event.h"

namespace dusk {

class CampaignDifficultySelector {
  public:
    CampaignDifficultySelector() = delete;
    static inline engine::StaticEvent<> StateChanged;
};

}  // namespace dusk
