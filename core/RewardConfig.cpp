#include "core/RewardConfig.h"

#include "core/RewardHelper.h"

namespace dusk {

ItemObject* RewardConfig::ItemObject() const { return RewardHelper::ItemObject(*this); }

}  // namespace dusk
