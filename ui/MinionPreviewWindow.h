#pragma once
// Where a view shows the minion preview: the preview rig stays hidden, and the window draws the
// figure of the preview the rig shows now, or nothing while it shows none.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}  // namespace dusk::engine::ui

namespace dusk {

class MinionPreviewWindow : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> image;  // on this object when unset

    void OnCreate() override;
    void OnLateTick() override;
};

}  // namespace dusk
