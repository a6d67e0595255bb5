#pragma once
// A plain card cell in reward lists: the face and nothing more.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

class RewardMinionCardPooledView : public MinionCardPooledView {};

}  // namespace dusk
