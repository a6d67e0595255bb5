#pragma once
// Layout groups place their active children (those without ignoreLayout): in a row, a column
// or a grid. Sizes come from each child's layout element, layout group or graphic.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RichText.h"

namespace dusk::engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

using ChildAlignment = TextAlign;

class LayoutGroup : public Behaviour {
  public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::TopLeft;

    // The sizes this group asks of its own parent (valid after the calculate calls).
    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return pref_[axis]; }
    float flexibleSize(int axis) const { return flex_[axis]; }

    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Whether a setting changed since the last call (the UI pass asks each frame); kinds of
    // group that do not override it are laid out every pass.
    virtual bool PollChanges();

    // This group's rectangle during a layout pass (the pass sets it before each call).
    Rect laidRect;

  protected:
    RectTransform& rect() const;
    const std::vector<RectTransform*>& children() const { return children_; }
    void SetTotals(int axis, float mn, float pr, float fl);
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float Alignment(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    // The base's settings (padding, alignment) against the last call.
    bool PollBase();

  private:
    mutable RectTransform* rt_ = nullptr;
    mutable uint64_t rtGen_ = 0;
    std::vector<RectTransform*> children_;
    float min_[2]{}, pref_[2]{}, flex_[2]{};
    float seenPadding_[4] = {-1, -1, -1, -1};
    ChildAlignment seenAlignment_ = ChildAlignment::TopLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = false, childControlHeight = false;
    bool reverseArrangement = false;

    bool PollChanges() override;

  protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

  private:
    struct Sizes {
        float min, pref, flex;
    };
    std::vector<Sizes> sizes_[2];
    struct Seen {
        float spacing = -1;
        bool expandW = false, expandH = false, controlW = false, controlH = false, reverse = false;
        bool operator==(const Seen&) const = default;
    } seen_;
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& mn, float& pr,
                    float& fl) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool PollChanges() override;

  private:
    void SetCells(int axis);
    struct Seen {
        Vec2 cellSize{-1, -1}, spacing;
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = -1;
        bool operator==(const Seen&) const = default;
    } seen_;
};

}  // namespace dusk::engine::ui
