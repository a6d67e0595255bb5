#pragma once
// A plain card in reward lists: the face and nothing more.
#include "inventory/MinionCardButton.h"

namespace dusk {

class RewardMinionCardButton : public MinionCardButton {};

}  // namespace dusk
