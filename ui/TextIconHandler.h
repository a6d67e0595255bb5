#pragma once
// Hides an icon while the text beside it is empty.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class TextIconHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Label> tmp;  // the nearest label at or above

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
