#pragma once
// A cell of a minion-fragment list. Stand-in until the fragment lists are built: it only
// names the fragment item it shows.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionFragmentPooledView : public engine::Behaviour {
  public:
    engine::Ref<dusk::ItemObject> itemObject;

    // The fragment item shown, or null.
    dusk::ItemObject* ItemObject() const { return itemObject.get(); }
};

}  // namespace dusk
