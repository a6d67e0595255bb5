#pragma once
// A target tag on a list: while a tutorial runs and the list has children, its Root is the
// child at Index (and its Trigger that child's button when lookForButton is set), registered
// anew every frame. An Index past the children is an error of that frame, logged.
#include <cstdint>

#include "liveops/DynamicTargetTag.h"

namespace dusk::tutorial {

class ChildTargetTag : public DynamicTargetTag {
  public:
    int32_t Index = 0;
    engine::Ref<engine::ui::RectTransform> content;
    bool lookForButton = false;

    // Throws std::out_of_range for an Index outside content's children.
    void OnTick() override;
};

}  // namespace dusk::tutorial
