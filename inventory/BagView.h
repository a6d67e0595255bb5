#pragma once
// Stand-in for the bag view (a plain tile grid of one bag) until it is built: it only holds the
// bag its tiles show.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"

namespace dusk {

class BagView : public engine::Behaviour {
  public:
    engine::Ref<BagObject> Bag;

    BagObject* GetBag() const { return Bag.get(); }
};

}  // namespace dusk
