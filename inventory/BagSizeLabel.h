#pragma once
// "12/40": how many real slots a bag holds out of its size, on the label of its object.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Label;
}
class BagObject;

class BagSizeLabel : public engine::Behaviour {
  public:
    engine::Ref<BagObject> Bag;

    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Ref<engine::ui::Label> label_;
};

}  // namespace dusk
