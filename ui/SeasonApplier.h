#pragma once
// Base of the scene objects that take on the season's look: they wait for the season to be known
// and apply it once; a later change waits for the next load of the scene.
#include "core/types/SeasonType.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace dusk {

class SeasonApplier : public engine::Behaviour {
  public:
    void OnStart() override;

  protected:
    virtual void Apply(SeasonType season) = 0;

  private:
    engine::Routine<> ApplyWhenKnown();
};

}  // namespace dusk
