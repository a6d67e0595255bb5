// Layout groups, layout elements, fitters and the rebuild passes.
#include <algorithm>
#include <cmath>

#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dusk::engine::ui {

// --- controller count --------------------------------------------------------------------

namespace {
int& Controllers() {
    static ProcessValue<int> n;
    return *n;
}
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

int LayoutRebuilder::activeControllers() { return Controllers(); }
// The count is held at zero or above, whatever the balance of calls.
void LayoutRebuilder::AddController(int d) { Controllers() = std::max(0, Controllers() + d); }

// Adding or removing any of these changes the layout of the element and those around it.
void LayoutElement::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.layoutElement = this;
    rt.MarkChanged(RectTransform::kLayoutChange);
}
void LayoutElement::OnDisable() {
    // The slot is cleared only while it still points here, so a component that took it over later
    // keeps it.
    if (auto* rt = FindRect(object()); rt && rt->layoutElement == this) {
        rt->layoutElement = nullptr;
        rt->MarkChanged(RectTransform::kLayoutChange);
    }
}

void LayoutSelfController::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.selfController = this;
    rt.MarkChanged(RectTransform::kLayoutChange);
    LayoutRebuilder::AddController(1);
}
void LayoutSelfController::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->selfController == this) {
        rt->selfController = nullptr;
        rt->MarkChanged(RectTransform::kLayoutChange);
    }
    // Lowered even when another controller holds the slot, because OnEnable raised the count
    // without any condition.
    LayoutRebuilder::AddController(-1);
}

void LayoutGroup::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.layoutGroup = this;
    rt.MarkChanged(RectTransform::kLayoutChange);
    LayoutRebuilder::AddController(1);
}
void LayoutGroup::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->layoutGroup == this) {
        rt->layoutGroup = nullptr;
        rt->MarkChanged(RectTransform::kLayoutChange);
    }
    LayoutRebuilder::AddController(-1);
}

// --- settings seen by the UI pass ----------------------------------------------------------

bool LayoutElement::PollChanges() {
    Seen now{minWidth,      minHeight,      preferredWidth, preferredHeight,
             flexibleWidth, flexibleHeight, ignoreLayout,   true};
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

// A kind of group that does not override this reports a change on every poll. PollBase is still
// called to keep its record current.
bool LayoutGroup::PollChanges() {
    PollBase();
    return true;
}

// Compares the settings shared by all groups, and stores the new ones only when something differs.
bool LayoutGroup::PollBase() {
    const float pad[4] = {padding.left, padding.right, padding.top, padding.bottom};
    bool changed = childAlignment != seenAlignment_;
    for (int i = 0; i < 4; ++i) changed = changed || pad[i] != seenPadding_[i];
    if (!changed) return false;
    std::copy(pad, pad + 4, seenPadding_);
    seenAlignment_ = childAlignment;
    return true;
}

bool HorizontalOrVerticalLayoutGroup::PollChanges() {
    // Runs before any return, so the base record is refreshed even when this group's own settings
    // changed as well.
    bool changed = PollBase();
    Seen now{spacing,           childForceExpandWidth, childForceExpandHeight,
             childControlWidth, childControlHeight,    reverseArrangement};
    if (now == seen_) return changed;
    seen_ = now;
    return true;
}

bool GridLayoutGroup::PollChanges() {
    bool changed = PollBase();
    Seen now{cellSize, spacing, startCorner, startAxis, constraint, constraintCount};
    if (now == seen_) return changed;
    seen_ = now;
    return true;
}

bool ContentSizeFitter::PollChanges() {
    // Packs both modes into one number: horizontal 2 and vertical 1 give 7. Pairs stay distinct as
    // long as the vertical value is below 3.
    int now = static_cast<int>(horizontalFit) * 3 + static_cast<int>(verticalFit);
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

bool AspectRatioFitter::PollChanges() {
    if (aspectMode == seenMode_ && aspectRatio == seenRatio_) return false;
    seenMode_ = aspectMode;
    seenRatio_ = aspectRatio;
    return true;
}

// --- sizes -------------------------------------------------------------------------------

namespace {
enum class SizeKind { Min, Preferred, Flexible };

// The first source with an answer wins: an active layout element, then a layout group, then the
// graphic. A rectangle with none of them has size 0.
float Size(RectTransform& rt, int axis, SizeKind kind) {
    if (LayoutElement* le = rt.layoutElement; le && le->isActiveAndEnabled()) {
        float v = kind == SizeKind::Min ? (axis == 0 ? le->minWidth : le->minHeight)
                  : kind == SizeKind::Preferred
                      ? (axis == 0 ? le->preferredWidth : le->preferredHeight)
                      : (axis == 0 ? le->flexibleWidth : le->flexibleHeight);
        // A negative value leaves this size open, so an element that sets only a minimum width
        // still gets its preferred width from the group or graphic below.
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = rt.layoutGroup) {
        return kind == SizeKind::Min         ? g->minSize(axis)
               : kind == SizeKind::Preferred ? g->preferredSize(axis)
                                             : g->flexibleSize(axis);
    }
    if (Graphic* g = rt.graphic) {
        // A graphic does not stretch by itself, and its -1 for no opinion becomes 0 below.
        if (kind == SizeKind::Flexible) return 0;
        float v = kind == SizeKind::Min ? g->MinSize(axis) : g->PreferredSize(axis);
        return std::max(0.0f, v);
    }
    return 0;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rt, int axis) {
    return Size(rt, axis, SizeKind::Min);
}
float LayoutUtility::GetPreferredSize(RectTransform& rt, int axis) {
    // Preferred is raised to the minimum: a minimum of 80 with a preferred 50 gives 80.
    return std::max(Size(rt, axis, SizeKind::Min), Size(rt, axis, SizeKind::Preferred));
}
float LayoutUtility::GetFlexibleSize(RectTransform& rt, int axis) {
    return Size(rt, axis, SizeKind::Flexible);
}

// --- layout group base ---------------------------------------------------------------------

RectTransform& LayoutGroup::rect() const {
    // The cached pointer holds for one RectTransform generation; once that number moves on, the
    // rectangle is looked up again.
    if (!rt_ || rtGen_ != RectTransform::generation()) {
        rt_ = &RectOf(object());
        rtGen_ = RectTransform::generation();
    }
    return *rt_;
}

// Collects the children this group places. The vertical steps reuse the list, so this must have
// run before them.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (const RectTransform::ChildSlot& k : rect().childRects()) {
        if (!k.rect || !k.object->activeSelf() || k.object->destroyRequested()) continue;
        RectTransform* rt = k.rect;
        if (LayoutElement* le = rt->layoutElement;
            le && le->ignoreLayout && le->isActiveAndEnabled())
            continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetTotals(int axis, float mn, float pr, float fl) {
    min_[axis] = mn;
    pref_[axis] = pr;
    flex_[axis] = fl;
}

// Reads the alignment as a cell in a 3 by 3 grid: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5 /
// 3 = 1, so 0.5 (middle).
float LayoutGroup::Alignment(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80 and
// centring starts at 10 + 40 = 50. Content that is too large makes the surplus negative, and
// centred or far-side alignment then starts before the padding.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float available = axis == 0 ? laidRect.width : laidRect.height;
    float surplus = available - (requiredWithoutPadding + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& c, int axis, float pos, float size) {
    // Anchored to the parent's upper-left corner; pos runs right (x) or down (y).
    Axis(c.anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    Axis(c.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    // Written before the call below, which reads the size back from sizeDelta to place the pivot.
    Axis(c.sizeDelta, axis) = size;
    SetChildAlongAxis(c, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& c, int axis, float pos) {
    // Both anchors on one point make sizeDelta the child's real size along this axis, which the
    // position needs.
    Axis(c.anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    Axis(c.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    Vec2 p = c.anchoredPosition();
    float size = Axis(c.sizeDelta, axis);
    // The anchored position belongs to the pivot: pos 10 with size 40 and a centred pivot gives x
    // = 30, or y = -30 because y grows upwards.
    if (axis == 0)
        p.x = pos + size * c.pivot.x;
    else
        p.y = -pos - size * (1 - c.pivot.y);
    c.SetAnchoredPosition(p);
}

// --- horizontal and vertical ---------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& c, int axis, bool control,
                                                 bool expand, float& mn, float& pr,
                                                 float& fl) const {
    // A child whose size is not controlled counts with the size it has, as both minimum and
    // preferred, so it neither shrinks nor grows.
    if (!control) {
        mn = Axis(c.sizeDelta, axis);
        pr = mn;
        fl = 0;
    } else {
        mn = LayoutUtility::GetMinSize(c, axis);
        pr = LayoutUtility::GetPreferredSize(c, axis);
        fl = LayoutUtility::GetFlexibleSize(c, axis);
    }
    // Forced expansion gives each child at least one share of the spare room; a larger flexible
    // size is kept.
    if (expand) fl = std::max(fl, 1.0f);
}

// Adds up what the group asks for along one axis, and leaves each child's sizes in sizes_ for
// SetChildrenAlongAxis.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float tMin = pad, tPref = pad, tFlex = 0;
    // True when this axis runs across the stacking direction: the width of a vertical group or the
    // height of a horizontal one.
    bool other = vertical ^ (axis == 1);
    const auto& kids = children();
    auto& cache = sizes_[axis];
    cache.clear();
    for (RectTransform* c : kids) {
        float mn, pr, fl;
        ChildSizes(*c, axis, control, expand, mn, pr, fl);
        cache.push_back({mn, pr, fl});
        // Across the stack the largest child decides; along it the children and their spacing add
        // up.
        if (other) {
            tMin = std::max(mn + pad, tMin);
            tPref = std::max(pr + pad, tPref);
            tFlex = std::max(fl, tFlex);
        } else {
            tMin += mn + spacing;
            tPref += pr + spacing;
            tFlex += fl;
        }
    }
    // The loop added spacing after the last child too: three children of 50 with spacing 10 reach
    // 180, and this brings them to 170.
    if (!other && !kids.empty()) {
        tMin -= spacing;
        tPref -= spacing;
    }
    tPref = std::max(tMin, tPref);
    SetTotals(axis, tMin, tPref, tFlex);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    float size = axis == 0 ? laidRect.width : laidRect.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = Alignment(axis);
    bool other = vertical ^ (axis == 1);
    const auto& kids = children();
    size_t n = kids.size();
    // Reversal changes only the order of placing: with three children the first place goes to
    // index 2. Cached sizes are looked up by the same index and stay with their child.
    auto at = [&](size_t i) { return reverseArrangement ? n - 1 - i : i; };
    // Sizes from this rebuild's calculate pass (the same children, the same axis).
    const auto& cache = sizes_[axis];
    auto sizes = [&](size_t k, float& mn, float& pr, float& fl) {
        // When the counts differ, the cache does not describe these children and their sizes are
        // worked out afresh.
        if (cache.size() == n) {
            mn = cache[k].min, pr = cache[k].pref, fl = cache[k].flex;
        } else {
            ChildSizes(*kids[k], axis, control, expand, mn, pr, fl);
        }
    };
    if (other) {
        float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        float inner = size - pad;
        for (size_t i = 0; i < n; ++i) {
            size_t k = at(i);
            RectTransform& c = *kids[k];
            float mn, pr, fl;
            sizes(k, mn, pr, fl);
            // With size 200, padding 20 and a child of minimum 50 and preferred 100, the child
            // gets 100, or the full inner 180 when it is flexible. The minimum wins even when the
            // inner space is smaller.
            float required = Clamp(inner, mn, fl > 0 ? size : pr);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned within its slot: 100 in a
                // slot of 180, centred, moves by 40.
                float offset = (required - Axis(c.sizeDelta, axis)) * align;
                SetChildAlongAxis(c, axis, start + offset);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    // Totals from the calculate step include the padding, as does size, so their difference is the
    // real spare room.
    float flexMul = 0, surplus = size - preferredSize(axis);
    if (surplus > 0) {
        // Without a flexible child the whole row moves by the alignment; StartOffset adds the
        // padding itself, so it is taken off here. Otherwise the surplus is shared out: 60 over a
        // flexible total of 3 is 20 a share, and a child with 2 gets 40.
        if (flexibleSize(axis) == 0)
            pos =
                StartOffset(axis, preferredSize(axis) - (axis == 0 ? padding.left + padding.right
                                                                   : padding.top + padding.bottom));
        else
            flexMul = surplus / flexibleSize(axis);
    }
    float lerp = 0;
    // The test avoids dividing by zero. A size of 150 between minimum 100 and preferred 200 gives
    // 0.5, so a child of 40 to 80 gets 60; beyond the preferred size the factor stays at 1.
    if (minSize(axis) != preferredSize(axis))
        lerp = Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (size_t i = 0; i < n; ++i) {
        size_t k = at(i);
        RectTransform& c = *kids[k];
        float mn, pr, fl;
        sizes(k, mn, pr, fl);
        float childSize = LerpUnclamped(mn, pr, lerp) + fl * flexMul;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float offset = (childSize - Axis(c.sizeDelta, axis)) * align;
            SetChildAlongAxis(c, axis, pos + offset);
        }
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base fills the child list that CalcAlongAxis walks, so it comes first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // The flag says the group stacks vertically, so for axis 0 the children lie across it and the
    // widest one decides.
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// --- grid ----------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(children().size());
    int minCols, prefCols;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minCols = prefCols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        minCols = 1;
        // Prefers a roughly square grid: 10 children give 4 columns. One column is the minimum.
        prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = padding.left + padding.right;
    // The last column has no gap after it: three cells of 100 with spacing 10 take 330 - 10 = 320,
    // plus padding.
    SetTotals(0, pad + (cellSize.x + spacing.x) * static_cast<float>(minCols) - spacing.x,
              pad + (cellSize.x + spacing.x) * static_cast<float>(prefCols) - spacing.x, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(children().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        // The row count depends on the width given by the last horizontal set step, so the
        // horizontal steps have to come first.
        float width = laidRect.width;
        // The added spacing makes up for the missing last gap: 320 wide with cells of 100 and
        // spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from dropping a column
        // that just fits.
        int cols = std::max(1, static_cast<int>(std::floor(
                                   (width - padding.left - padding.right + spacing.x + 0.001f) /
                                   (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    float v = padding.top + padding.bottom + (cellSize.y + spacing.y) * static_cast<float>(rows) -
              spacing.y;
    SetTotals(1, v, v, 0);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCells(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCells(1); }

void GridLayoutGroup::SetCells(int axis) {
    const auto& kids = children();
    int n = static_cast<int>(kids.size());
    // The horizontal step sets only anchors and sizes. Both positions are written in the vertical
    // step, once the height is known as well.
    if (axis == 0) {
        for (RectTransform* c : kids) {
            c->anchorMin = c->anchorMax = {0, 1};
            c->sizeDelta = cellSize;
        }
        return;
    }
    // Below this n is at least 1, which std::clamp needs for its upper limits.
    if (n == 0) return;
    Rect r = laidRect;
    int cx = 1, cy = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cx = std::max(1, constraintCount);
        cy = (n + cx - 1) / cx;
    } else if (constraint == Constraint::FixedRowCount) {
        cy = std::max(1, constraintCount);
        cx = (n + cy - 1) / cy;
    } else {
        // Counts the cells that fit, at least one; a cell and gap that add up to nothing or less
        // would make the division meaningless.
        auto fit = [](float size, float pad, float cell, float space) {
            return cell + space <= 0
                       ? 1
                       : std::max(1, static_cast<int>(std::floor((size - pad + space + 0.001f) /
                                                                 (cell + space))));
        };
        cx = fit(r.width, padding.left + padding.right, cellSize.x, spacing.x);
        cy = fit(r.height, padding.top + padding.bottom, cellSize.y, spacing.y);
    }
    // The corner's value holds two flags: the remainder mirrors columns to start from the right,
    // the quotient mirrors rows to start from the bottom.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, ax, ay;
    if (startAxis == Axis::Horizontal) {
        perMain = cx;
        // Counts only columns and rows in use, so alignment centres the cells and not the empty
        // room: 5 children with room for 3 by 4 use 3 by 2.
        ax = std::clamp(cx, 1, n);
        ay = std::clamp(cy, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cy;
        ay = std::clamp(cy, 1, n);
        ax = std::clamp(cx, 1, (n + perMain - 1) / perMain);
    }
    Vec2 required{static_cast<float>(ax) * cellSize.x + static_cast<float>(ax - 1) * spacing.x,
                  static_cast<float>(ay) * cellSize.y + static_cast<float>(ay - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    // With 3 cells a line, child 5 lands in column 2 of row 1 when lines run horizontally, and in
    // column 1, row 2 when they run vertically.
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal)
            px = i % perMain, py = i / perMain;
        else
            px = i / perMain, py = i % perMain;
        // Mirrors within the used cells: of 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = ax - 1 - px;
        if (cornerY == 1) py = ay - 1 - py;
        RectTransform& c = *kids[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px),
                          cellSize.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py),
                          cellSize.y);
    }
}

// --- fitters -------------------------------------------------------------------------------

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectOf(object());
    // Asks for this object's own sizes, so a group on the same object must have finished its
    // calculate step for this axis.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis, size);
}
void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, horizontalFit); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, verticalFit); }

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform& rt = RectOf(object());
    // The lower limit keeps the division by ratio below from dividing by zero.
    float ratio = std::max(aspectRatio, 1e-4f);
    switch (aspectMode) {
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(0, rt.rect().height * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Rect p = rt.ParentRectNow();
            // In a 200 by 100 parent with ratio 1, the height-led size is 100 wide and fits, so
            // FitInParent takes 100 by 100. EnvelopeParent takes the other choice, 200 by 200,
            // which covers the parent.
            bool byHeight = (p.height * ratio < p.width) == (aspectMode == AspectMode::FitInParent);
            Vec2 size =
                byHeight ? Vec2{p.height * ratio, p.height} : Vec2{p.width, p.width / ratio};
            rt.anchorMin = {0, 0};
            rt.anchorMax = {1, 1};
            // The anchors span the parent, so sizeDelta is a difference: 100 in a parent of 200 is
            // stored as -100.
            rt.sizeDelta = size - p.size();
            rt.SetAnchoredPosition({0, 0});
            break;
        }
        default:
            break;
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    // This mode waits for the vertical step because it needs the width that the horizontal one
    // settled.
    if (aspectMode != AspectMode::WidthControlsHeight) return;
    RectTransform& rt = RectOf(object());
    rt.SetSizeWithCurrentAnchors(1, rt.rect().width / std::max(aspectRatio, 1e-4f));
}

// --- rebuild ---------------------------------------------------------------------------------

namespace {
template <class F>
void ForChildren(RectTransform& rt, F&& f) {
    // Unlike a group's child list this keeps children with ignoreLayout: they are not placed by
    // the group, but their own subtrees still need laying out.
    for (const RectTransform::ChildSlot& k : rt.childRects()) {
        if (!k.rect || !k.object->activeSelf() || k.object->destroyRequested()) continue;
        f(*k.rect);
    }
}

// What a layout step writes into a rectangle.
struct Laid {
    Vec2 anchorMin, anchorMax, sizeDelta, anchored;
    // Compares exactly, so writing the same values again does not count as a change.
    bool operator==(const Laid&) const = default;
    static Laid Of(const RectTransform& rt) {
        return {rt.anchorMin, rt.anchorMax, rt.sizeDelta, rt.anchoredPosition()};
    }
};

// One rebuild. With a pass number it skips what that pass found unchanged: a subtree with no
// changed layout input whose parent rectangle is the one it was laid out in last time comes
// out as it is. Changes it writes are noted for placement.
struct Rebuild {
    uint64_t pass = 0;  // 0: everything
    size_t visited = 0;
    std::vector<Laid> before;

    // A subtree has a changed layout input when its layoutBelow carries the current pass number.
    bool Clean(const RectTransform& rt) const { return rt.track.layoutBelow != pass; }

    // Bottom-up; a group's own rectangle (for wrapped sizes) comes from the last top-down pass.
    void Calc(RectTransform& rt, int axis) {
        // The vertical sizes also depend on widths, which the horizontal step may have changed
        // wherever it went.
        if (pass && Clean(rt) && (axis == 0 || rt.track.setVisit != pass)) return;
        // Children come first, because a group adds up sizes that nested groups must have worked
        // out already.
        ForChildren(rt, [&](RectTransform& c) { Calc(c, axis); });
        if (LayoutGroup* g = rt.layoutGroup) {
            g->laidRect = rt.lastRect;
            if (axis == 0)
                g->CalculateLayoutInputHorizontal();
            else
                g->CalculateLayoutInputVertical();
        }
    }

    // Top-down, so each rectangle follows from its parent's without walking up the tree.
    void Set(RectTransform& rt, int axis, const Rect& parent) {
        if (pass) {
            if (Clean(rt) && parent == rt.track.setParent[axis]) return;
            // Kept per axis, since the horizontal and vertical steps can see different parent
            // rectangles within one pass.
            rt.track.setParent[axis] = parent;
            // Lets the vertical Calc follow wherever the horizontal step went, even into subtrees
            // without a changed input.
            if (axis == 0) rt.track.setVisit = pass;
            ++visited;
        }
        // The fitter runs before the rectangle is computed, so its new size already counts for the
        // group and the children below.
        if (LayoutSelfController* s = rt.selfController) {
            Laid was = Laid::Of(rt);
            if (axis == 0)
                s->SetLayoutHorizontal();
            else
                s->SetLayoutVertical();
            if (pass && !(Laid::Of(rt) == was)) Note(rt);
        }
        Rect own = rt.ComputeRect(parent);
        rt.lastRect = own;
        if (LayoutGroup* g = rt.layoutGroup) {
            g->laidRect = own;
            if (pass) {
                // The buffer is shared by the whole recursion. It is filled and compared before
                // Set descends into the children, so a nested group can reuse it.
                before.clear();
                ForChildren(rt, [&](RectTransform& c) { before.push_back(Laid::Of(c)); });
            }
            if (axis == 0)
                g->SetLayoutHorizontal();
            else
                g->SetLayoutVertical();
            if (pass) {
                size_t i = 0;
                ForChildren(rt, [&](RectTransform& c) {
                    // Walks the children in the same order as the loop that filled the buffer, so
                    // the index pairs each child with its earlier state.
                    if (!(Laid::Of(c) == before[i++])) Note(c);
                });
            }
        }
        ForChildren(rt, [&](RectTransform& c) { Set(c, axis, own); });
    }

    void Note(RectTransform& rt) const {
        rt.NoteChange(RectTransform::kLayoutChange | RectTransform::kPlaceChange, pass);
    }

    // Widths are settled through the whole tree before heights are calculated, since wrapped text
    // and flexible grids get their height from their width. Within each axis, sizes are gathered
    // upwards first and rectangles handed down after.
    void Run(RectTransform& root) {
        Rect parent = root.ParentRectNow();
        Calc(root, 0);
        Set(root, 0, parent);
        Calc(root, 1);
        Set(root, 1, parent);
    }
};
}  // namespace

// Leaves the pass number at 0, so no subtree is skipped, no change is noted and the tracking
// fields stay as they were.
void LayoutRebuilder::RebuildTree(RectTransform& root) { Rebuild{}.Run(root); }

size_t LayoutRebuilder::RebuildChanged(RectTransform& root, uint64_t pass) {
    // One object serves all calls, so its buffer keeps its memory; the pass and the counter are
    // set anew each time. The result counts set visits over both axes, so a rectangle visited in
    // both counts twice.
    static Rebuild r;
    r.pass = pass;
    r.visited = 0;
    r.Run(root);
    return r.visited;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root); }

}  // namespace dusk::engine::ui
