#pragma once
// A content size fitter that never grows past MaxWidth and MaxHeight.
#include "engine/ui/LayoutElement.h"

namespace dusk {

class ContentSizeFitterEx : public engine::ui::ContentSizeFitter {
  public:
    float MaxWidth = 100;
    float MaxHeight = 100;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    void Cap();
};

}  // namespace dusk
