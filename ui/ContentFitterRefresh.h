#pragma once
// Settles nested layouts on the first frame: inner groups and fitters are laid out before the
// outer ones, once, when the object is created.
#include "engine/Behaviour.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class ContentFitterRefresh : public engine::Behaviour {
  public:
    void OnCreate() override { RefreshContentFitters(); }
    void RefreshContentFitters();
    // Depth first over the rectangles whose objects are active in themselves.
    static void RefreshContentFitter(engine::ui::RectTransform& transform);
};

}  // namespace dusk
