#pragma once
// Stand-in for the gift chest reveal until the inventory's views are built: the main screen only
// activates its object.
#include "engine/Behaviour.h"

namespace dusk {

class GiftView : public engine::Behaviour {};

}  // namespace dusk
