#pragma once
// Gives the image and world sprite on its object the style guide's sprite (and, unless told
// not to, colour) of one currency, once at start.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SpriteRenderer;
}
namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class AutoCurrencyImage : public engine::Behaviour {
  public:
    bool IgnoreColor = false;
    CurrencyType Type = CurrencyType::Nether;
    engine::Ref<engine::ui::Image> image;  // unset: the object's own, found at creation
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool updateInEditor = false;  // nothing reads it

    void LoadStyles();
    void OnCreate() override;
    void OnStart() override { LoadStyles(); }
};

}  // namespace dusk
