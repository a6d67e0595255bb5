#pragma once
// The base of the components that turn game state into a recycling list's entries.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "inventory/ListEntry.h"

namespace dusk {

class ListDataProvider : public engine::Behaviour {
  public:
    using Entries = std::vector<std::shared_ptr<ListEntry>>;
    // A new list of entries.
    virtual Entries GetData() = 0;
};

}  // namespace dusk
