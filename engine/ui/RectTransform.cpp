#include "engine/ui/RectTransform.h"

#include <bit>
#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/Canvas.h"

namespace dusk::engine::ui {

RectTransform* FindRect(const SceneObject& o) {
    // The class is final, so its type_info is the one to match; comparing names by pointer
    // keeps this off strcmp (the UI pass asks for every element, every frame).
    const char* name = typeid(RectTransform).name();
    for (auto& c : o.components()) {
        const std::type_info& t = typeid(*c);
        if ((&t == &typeid(RectTransform) || t.name() == name) && !c->destroyRequested())
            return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

namespace {
uint64_t g_generation = 1;
}

RectTransform::RectTransform() { ++g_generation; }
RectTransform::~RectTransform() { ++g_generation; }
uint64_t RectTransform::generation() { return g_generation; }

const std::vector<RectTransform::ChildSlot>& RectTransform::childRects() const {
    const SceneObject& o = object();
    size_t n = o.childCount();
    if (n == 0 && kids_.empty()) return kids_;  // most elements: nothing to look at
    bool same = kids_.size() == n;
    for (size_t i = 0; same && i < n; ++i) same = kids_[i].object == &o.child(i);
    if (same && kidsGen_ == g_generation) return kids_;
    bool changed = !same;
    if (same) {
        // Some rect transform came or went somewhere: see whether one of these did.
        for (ChildSlot& k : kids_)
            if (RectTransform* r = FindRect(*k.object); r != k.rect) k.rect = r, changed = true;
    } else {
        kids_.clear();
        for (size_t i = 0; i < n; ++i) {
            SceneObject& c = o.child(i);
            kids_.push_back({&c, FindRect(c)});
        }
    }
    kidsGen_ = g_generation;
    if (changed) {
        pending_ |= kStructureChange;
        kidsChanged_ = true;
    }
    return kids_;
}

namespace {
// Bit for bit, in integer registers (no library call for these small sizes).
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
bool SameBits(float a, float b) { return Bits(a) == Bits(b); }
bool SameBits(Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
bool SameBits(const Vec3& a, const Vec3& b) {
    return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
}  // namespace

bool RectTransform::SameAsSeen() const {
    // Field by field from where they live: no copy to compare against.
    const Transform& t = object().transform();
    const Tracking::Values& v = track.seen;
    return SameBits(anchorMin, v.anchorMin) && SameBits(anchorMax, v.anchorMax) &&
           SameBits(pivot, v.pivot) && SameBits(sizeDelta, v.sizeDelta) &&
           SameBits(t.localPosition(), v.position) && SameBits(t.localRotation(), v.rotation) &&
           SameBits(t.localScale(), v.scale);
}

void RectTransform::RememberValues() {
    const Transform& t = object().transform();
    track.seen = {anchorMin,      anchorMax,        pivot, sizeDelta, t.localPosition(),
                  t.localScale(), t.localRotation()};
}

void RectTransform::NoteChange(uint8_t changes, uint64_t pass) {
    if (track.dirtyPass != pass) {
        track.dirtyPass = pass;
        track.dirty = 0;
    }
    track.dirty |= changes;
    bool layout = (changes & (kLayoutChange | kStructureChange)) != 0;
    // Each stamp, once set on an element, is set on all its ancestors: stop where both are.
    for (RectTransform* p = this; p; p = p->parentRect()) {
        bool more = false;
        if (p->track.anyBelow != pass) p->track.anyBelow = pass, more = true;
        if (layout && p->track.layoutBelow != pass) p->track.layoutBelow = pass, more = true;
        if (!more) break;
    }
}

RectTransform& RectOf(SceneObject& o) {
    if (RectTransform* r = FindRect(o)) return *r;
    return o.AddComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const {
    Vec2 lp = object().transform().localPosition().xy();
    return lp == written_ ? anchored_ : lp - ref_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchored_ = p;
    written_ = ref_ + p;
    Transform& t = object().transform();
    t.SetLocalPosition({written_.x, written_.y, t.localPosition().z});
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta -= d;
    SetAnchoredPosition(anchoredPosition() + Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta += d;
    SetAnchoredPosition(anchoredPosition() + Vec2{d.x * pivot.x, d.y * pivot.y});
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRectNow();
    if (axis == 0)
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

Rect RectTransform::ComputeRect(const Rect& parent) const {
    float w = (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = object().parent();
    if (p != parentObj_ || parentGen_ != g_generation) {
        parentObj_ = p;
        parentRt_ = p ? FindRect(*p) : nullptr;
        parentGen_ = g_generation;
    }
    return parentRt_;
}

Rect RectTransform::ParentRectNow() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const { return ComputeRect(ParentRectNow()); }

void RectTransform::Sync(const Rect& parent) {
    Transform& t = object().transform();
    const Vec3 lp = t.localPosition();
    if (lp.xy() != written_) anchored_ = lp.xy() - ref_;
    Vec2 aMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 aMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    ref_ = {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    written_ = ref_ + anchored_;
    t.SetLocalPosition({written_.x, written_.y, lp.z});
}

void RectTransform::SyncChain() {
    RectTransform* p = parentRect();
    if (p) p->SyncChain();
    Sync(p ? p->rect() : Rect{});
}

Canvas* RectTransform::canvas() const { return object().GetComponentInParent<Canvas>(); }

void RectTransform::GetWorldCorners(Vec3 (&out)[4]) const {
    const_cast<RectTransform*>(this)->SyncChain();
    Rect r = rect();
    const Transform& t = object().transform();
    out[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

namespace {
// World to screen for an element: its canvas's mapping, or the main camera outside canvases.
Affine2 WorldToScreenOf(const RectTransform& rt) {
    if (Canvas* c = rt.canvas()) return c->ToScreen();
    if (Camera* cam = Camera::main()) return WorldToScreenMatrix(*cam);
    return {};
}
}  // namespace

void RectTransform::GetScreenCorners(Vec2 (&out)[4]) const {
    Vec3 w[4];
    GetWorldCorners(w);
    Affine2 m = WorldToScreenOf(*this);
    for (int i = 0; i < 4; ++i) out[i] = m.Apply(w[i].xy());
}

Vec2 RectTransform::ScreenCenter() const {
    Vec2 c[4];
    GetScreenCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    const_cast<RectTransform*>(this)->SyncChain();
    Affine2 inv = WorldToScreenOf(*this).Inverse();
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;
    Vec2 world = inv.Apply(screen);
    local = object().transform().InverseTransformPoint({world.x, world.y, 0}).xy();
    return true;
}

}  // namespace dusk::engine::ui
