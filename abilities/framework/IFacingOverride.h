#pragma once
// A unit's facing that an ability can point at a spot for a while (a beam sweeping the field).
#include "engine/Math.h"

namespace dusk::battle {

class IFacingOverride {
  public:
    virtual ~IFacingOverride() = default;
    virtual void SetOverride(engine::Vec2 position) = 0;
    virtual void ClearOverride() = 0;
};

}  // namespace dusk::battle
