#pragma once
// Sizes an element asks of the layout group above it; -1 leaves a value to the element's
// content. ignoreLayout takes it out of its group's layout.
#include "engine/Behaviour.h"

namespace dusk::engine::ui {

class LayoutElement : public Behaviour {
  public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

    void OnEnable() override;
    void OnDisable() override;
    // Whether a value changed since the last call (the UI pass asks each frame).
    bool PollChanges();

  private:
    struct Seen {
        float minWidth = 0, minHeight = 0, preferredWidth = 0, preferredHeight = 0;
        float flexibleWidth = 0, flexibleHeight = 0;
        bool ignoreLayout = false, known = false;
        bool operator==(const Seen&) const = default;
    } seen_;
};

// Fitters that size their own rectangle during layout (the pass asks horizontal, then
// vertical). Derived fitters may override the two calls.
class LayoutSelfController : public Behaviour {
  public:
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}
    void OnEnable() override;
    void OnDisable() override;
    // Whether a setting changed since the last call (the UI pass asks each frame). Fitters
    // that do not override it are laid out every pass.
    virtual bool PollChanges() { return true; }
};

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

// Sizes its rectangle to its content's minimum or preferred size per axis.
class ContentSizeFitter : public LayoutSelfController {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool PollChanges() override;

  protected:
    void Fit(int axis, FitMode mode);

  private:
    int seen_ = -1;
};

enum class AspectMode : uint8_t {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent,
};

// Keeps its rectangle at aspectRatio (width / height).
class AspectRatioFitter : public LayoutSelfController {
  public:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool PollChanges() override;

  private:
    AspectMode seenMode_ = AspectMode::None;
    float seenRatio_ = -1;
};

}  // namespace dusk::engine::ui
