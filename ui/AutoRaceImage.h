#pragma once
// Gives the image and world sprite on its object the style guide's sprite (and, unless told
// not to, colour) of one race: at start and again whenever the race is changed.
#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SpriteRenderer;
}
namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class AutoRaceImage : public engine::Behaviour {
  public:
    bool IgnoreColor = false;
    engine::Ref<engine::ui::Image> image;  // unset: the object's own, found at creation
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    engine::ui::Image* Image() const { return image.get(); }
    RaceType Type() const { return type; }
    // Stores the race and applies its style at once.
    void SetType(RaceType value);

    void LoadStyles();
    void OnCreate() override;
    void OnStart() override { LoadStyles(); }

  private:
    RaceType type = RaceType::All;
};

}  // namespace dusk
