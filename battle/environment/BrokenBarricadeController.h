#pragma once
// A broken barricade piece: it removes itself once it is far from the camera, or switched off.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class Camera;
}

namespace dusk::battle {

class BrokenBarricadeController : public engine::Behaviour {
  public:
    static constexpr float MAX_DISTANCE = 300;  // compared with the squared distance

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    static inline engine::ProcessValue<engine::Ref<engine::Camera>> cam;
};

}  // namespace dusk::battle
