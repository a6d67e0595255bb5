#include "core/rewards/RewardConfig.h"

#include "core/rewards/IRewardItemLookup.h"

namespace dusk {

ItemObject* RewardConfig::ItemObject() const {
    // Without the reward helper there is no database to look in.
    IRewardItemLookup* lookup = IRewardItemLookup::Registered();
    return lookup ? lookup->ItemObject(*this) : nullptr;
}

}  // namespace dusk
