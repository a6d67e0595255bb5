#pragma once
// The base of the battle scene objects that read the campaign's battle context.
#include "ui/TweeningBehaviour.h"

namespace dusk::battle {

class ICampaignBattleContext;

class BehaviourWithBattleContext : public TweeningBehaviour {
  public:
    // The campaign context, taken from the battle manager on first read.
    ICampaignBattleContext* Context();

  protected:
    ICampaignBattleContext* _context = nullptr;
};

}  // namespace dusk::battle
