#pragma once
// The summon cards of a battle and the one selected, whichever generation runs them.
#include <vector>

#include "engine/Event.h"

namespace dusk::battle {

class IManaSpenderView;

class IManaController {
  public:
    virtual ~IManaController() = default;
    virtual IManaSpenderView* Selected() const = 0;
    virtual const std::vector<IManaSpenderView*>& Spenders() const = 0;
    // Raised with the new selection (null for none) as sender and argument.
    virtual engine::Event<IManaSpenderView*, IManaSpenderView*>& SelectedChanged() = 0;
    virtual void Select(IManaSpenderView* selected) = 0;
};

}  // namespace dusk::battle
