#pragma once
// A flip-book on a UI image: shows each frame for Rate seconds of game time, looping, while
// enabled; back on the first frame when disabled.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class ImageAnimationUI : public engine::Behaviour {
  public:
    std::vector<std::string> Frames;  // sprite names
    float Rate = 0.1f;
    engine::Ref<engine::ui::Image> image;
    int32_t index = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Animate();
    engine::RoutineHandle routine_;
};

}  // namespace dusk
