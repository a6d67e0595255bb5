#pragma once
// Colours the image, world sprite and label on its object with the style guide's colour of
// one currency, once at start.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SpriteRenderer;
}
namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class AutoColor : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Nether;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ui::Label> tmp;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace dusk
