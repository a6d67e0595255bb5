/*
 * Gives battle scene objects the campaign context, asking BattleManager until it returns one and
 * then keeping that pointer.
 */
#include "battle/flow/BehaviourWithBattleContext.h"

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/ICampaignBattleContext.h"

namespace dusk::battle {

ICampaignBattleContext* BehaviourWithBattleContext::Context() {
    if (!_context) _context = BattleManager::Context();
    return _context;
}

}  // namespace dusk::battle
