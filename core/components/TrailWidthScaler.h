#pragma once
// Widens a trail with its object's scale, once or (with `update`) every frame.
#include "engine/Behaviour.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk {

class TrailWidthScaler : public engine::Behaviour {
  public:
    bool update = false;

    void OnStart() override;
    void OnTick() override;

  private:
    void Apply();
    bool measured_ = false;
    float startWidth_ = 0, endWidth_ = 0;  // the trail's own widths, at scale 1
};
DUSK_COMPONENT(TrailWidthScaler, (), (update))

}  // namespace dusk
