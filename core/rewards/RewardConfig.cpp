#include "core/rewards/RewardConfig.h"

#include "core/rewards/RewardHelper.h"

namespace dusk {

ItemObject* RewardConfig::ItemObject() const { return RewardHelper::ItemObject(*this); }

}  // namespace dusk
