#pragma once
// A picture of the skin a character wears now.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/WardrobeCharacter.h"

namespace dusk {

namespace engine::ui {
class Image;
}

class WardrobeSkinImage : public engine::Behaviour {
  public:
    WardrobeCharacter character = WardrobeCharacter::Necromancer;
    engine::Ref<engine::ui::Image> image;  // its own when unset

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
