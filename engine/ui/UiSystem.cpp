#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Material.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SortingLayers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace dusk::engine::ui {
namespace {

struct Item {
    Graphic* graphic;
    Affine2 m;  // local rect space to screen
    Rect rect;
    float alpha;
    int clip;
    bool raycast;
    int32_t geometry;  // its cached triangles in the batch, or -1
    // Where the draw step last put its triangles in the frame's list, and their shape.
    uint32_t listVertex = 0, listVertices = 0;
    uint64_t listShape = 0;
    void KeepDrawing(const Item& o) {
        geometry = o.geometry;
        listVertex = o.listVertex;
        listVertices = o.listVertices;
        listShape = o.listShape;
    }
    bool SamePlace(const Item& o) const {
        return graphic == o.graphic && m == o.m && rect == o.rect && alpha == o.alpha &&
               clip == o.clip && raycast == o.raycast;
    }
};

// Sorting layers: defined ones by their place, undefined ones after them by name.
struct LayerKey {
    int order = 0;
    std::string_view name;  // only for undefined layers
    static LayerKey Of(std::string_view layer) {
        int o = SortingLayers::Order(layer);
        bool known = o < static_cast<int>(SortingLayers::Names().size());
        return {o, known ? std::string_view{} : layer};
    }
    auto operator<=>(const LayerKey&) const = default;
};

// A graphic's triangles as it last drew them, in screen points, and what they were drawn for.
struct Geometry {
    const Graphic* graphic = nullptr;
    Affine2 m;
    Rect rect;
    float alpha = 0;
    uint32_t revision = 0;
    uint64_t epoch = 0;
    uint32_t firstVertex = 0, vertexCount = 0, firstRun = 0, runCount = 0;
    uint64_t shape = 0;  // a hash of its triangles' textures and indices
};
struct Run {
    TextureKey texture;
    uint32_t firstIndex = 0, indexCount = 0;  // indices relative to the geometry's vertices
};

// One element as the last walk met it, in walk order (pre-order).
struct WalkEntry {
    SceneObject* object;
    RectTransform* rect;  // null: an object without one
    // Its graphic, selectable and child slots then: hints for prefetching, never followed.
    const void* graphic = nullptr;
    const void* selectable = nullptr;
    const void* kids = nullptr;  // its cached child list's slots
    uint32_t end = 0;            // one past the last entry of its subtree
    // `graphic` is exactly an image: its changes are polled without reading its class pointer
    // (a cache line fewer per image). Known while the same graphic stays: one made at the
    // same address is enabled first, which marks a structure change.
    bool image = false;
};

// What a sorting canvas keeps from pass to pass.
struct Batch {
    Ref<Canvas> canvas;
    Canvas* raw = nullptr;
    bool world = false;
    LayerKey layer;  // its name points into layerName
    std::string layerName;
    int order = 0;
    uint64_t seq = 0;
    std::vector<Item> items, oldItems;
    std::vector<Rect> clips;
    Rect parentRect;
    Affine2 parentM;
    uint64_t placedPass = 0;
    bool structure = false;  // this pass found a structure change in it
    bool untracked = false;  // it holds objects without rect transforms: placed in full
    // Cached triangles, grown as graphics draw again and compacted now and then.
    std::vector<Geometry> geometries;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    size_t liveVertices = 0;
    // A root canvas's tree as the last change walk met it.
    std::vector<WalkEntry> walk;
    // Items whose place or drawing changed since the draw step built the frame's list.
    std::vector<int32_t> touched;
    void Touch(int32_t item) {
        if (item >= 0) touched.push_back(item);
    }
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Label>> worldLabels;
    std::vector<std::unique_ptr<Batch>> batches;
    std::vector<Batch*> placed;                  // this pass, in depth order
    std::vector<size_t> screenOrder;             // indices into placed, back to front
    std::vector<std::pair<int, Canvas*>> roots;  // scratch: depth, canvas
    uint64_t pass = 0, lastPass = 0;
    bool installed = false;
    UiSystem::PassCounts counts;
    // What every graphic's drawing depends on besides itself.
    uint64_t epoch = 1, spritesSeen = 0, gradientsSeen = 0;
    TextureKey fontSeen;
    // Drawn lists: bumped by every change that alters what the UI draws.
    uint64_t changes = 1;
    // The frame's list as the draw step last built it.
    struct Built {
        bool valid = false;
        uint64_t changes = 0, clears = 0;
        std::vector<Batch*> order;
        DrawList::Mark mark;
    } built;
    DrawList scratch;
    std::vector<WalkEntry> freshWalk;
};

State& S() {
    static auto state = ProcessValue<State>::ResetBy([](State& s) {
        s.canvases.clear();
        s.worldLabels.clear();
        s.batches.clear();
        s.placed.clear();
        s.screenOrder.clear();
        s.counts = {};
        s.built = {};
        ++s.changes;
    });
    return *state;
}

Affine2 LocalMatrix(const Transform& t) {
    if (t.localRotation() == 0)
        return {t.localScale().x, 0, 0, t.localScale().y, t.localPosition().x, t.localPosition().y};
    return Affine2::TRS(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
}

Rect ScreenBounds(const Affine2& m, const Rect& r) {
    Vec2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                 m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool Live(const SceneObject& o) { return o.activeSelf() && !o.destroyRequested(); }

// Asks for `lines` cache lines from p on. Inlined by force: GCC drops calls to a function
// that only prefetches, as having no effect.
[[gnu::always_inline]] inline void Prefetch(const void* p, int lines) {
    if (!p) return;
    for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(p) + 64 * i);
}

Batch* FindBatch(State& s, const Canvas* c) {
    for (auto& b : s.batches)
        if (b->raw == c && b->canvas) return b.get();
    return nullptr;
}

// --- finding changes ---------------------------------------------------------------------

// Pending on an element whose graphic was enabled or disabled (Graphic.cpp marks it).
constexpr uint8_t kGraphicToggled = 16;

// Walks a root canvas's tree (everything layout or placement reads), compares each element
// with what the last pass left, and notes what changed. Selectables apply their state on the
// way, as placement used to, so what they set is seen in this same pass.
struct Poll {
    State& s;
    uint64_t pass;
    std::vector<WalkEntry>* out = nullptr;
    const void* kids = nullptr;  // the child slots the last One met

    struct Context {
        RectTransform* up;  // the nearest element above with a rect transform
        Batch* batch;
        bool visible;
    };

    // Looks at one element; `ctx` comes in as its parent's and leaves as its children's.
    // Returns whether its children are the ones the last walk met.
    // `entry` is its walk entry; its hints are brought up to date.
    bool One(RectTransform& rt, Context& ctx, bool root, WalkEntry& entry) {
        if (!root && rt.canvasHere && rt.canvasHere->overrideSorting)
            ctx.batch = FindBatch(s, rt.canvasHere);
        if (rt.canvasOff) ctx.visible = false;
        ctx.up = &rt;
        if (ctx.visible && rt.selectable) rt.selectable->ApplyState();
        uint8_t ch = rt.TakePending();
        if (!rt.track.known) {
            rt.track.known = true;
            ch = RectTransform::kAllChanges;
        }
        if (!rt.SameAsSeen()) {
            rt.RememberValues();
            ch |= RectTransform::kLayoutChange | RectTransform::kPlaceChange;
        }
        if (CanvasGroup* g = rt.group; g && g->PollChanges()) ch |= RectTransform::kPlaceChange;
        if (LayoutElement* e = rt.layoutElement; e && e->PollChanges())
            ch |= RectTransform::kLayoutChange;
        if (LayoutGroup* g = rt.layoutGroup; g && g->PollChanges())
            ch |= RectTransform::kLayoutChange;
        if (LayoutSelfController* f = rt.selfController; f && f->PollChanges())
            ch |= RectTransform::kLayoutChange;
        if (Graphic* g = rt.graphic) {
            if (entry.graphic != g || (ch & (RectTransform::kStructureChange | kGraphicToggled)))
                entry.image = typeid(*g) == typeid(Image);
            uint8_t gc =
                entry.image ? static_cast<Image*>(g)->Image::PollChanges() : g->PollChanges();
            if (gc & RectTransform::kDrawChange) {
                g->InvalidateDraw();
                if (ctx.batch) ctx.batch->Touch(rt.track.item);
            }
            ch |= gc;
        }
        bool same = true;
        const std::vector<RectTransform::ChildSlot>& slots = rt.childRects();
        kids = slots.empty() ? nullptr : slots.data();
        for (const RectTransform::ChildSlot& k : slots) {
            bool live = Live(*k.object);
            if (live != k.live) {
                k.live = live;
                same = false;
            }
        }
        ch |= rt.TakePending();  // a rebuilt child list among them
        if (ch & kGraphicToggled) {
            // Hidden and shown again since the last pass (a face hiding all its marks, then
            // showing one): the same graphic in the same place changes this element only.
            ch &= static_cast<uint8_t>(~kGraphicToggled);
            // Its sizes are its graphic's, which polls them itself.
            ch |= entry.graphic == rt.graphic ? RectTransform::kPlaceChange
                                              : RectTransform::kStructureChange;
        }
        if (rt.TakeChildrenChanged() || !same) {
            same = false;
            ch |= RectTransform::kStructureChange | RectTransform::kLayoutChange;
        }
        if (ch) {
            rt.NoteChange(ch, pass);
            if (ctx.batch && (ch & RectTransform::kStructureChange)) ctx.batch->structure = true;
        }
        // Written only when they differ: a walk list left clean is not written back.
        if (entry.graphic != rt.graphic) entry.graphic = rt.graphic;
        if (entry.selectable != rt.selectable) entry.selectable = rt.selectable;
        if (entry.kids != kids) entry.kids = kids;
        return same;
    }

    // The plain walk, for what the last one did not meet.
    void Node(SceneObject& o, RectTransform* rt, Context ctx, bool root) {
        size_t at = out->size();
        out->push_back({&o, rt});
        if (rt) {
            One(*rt, ctx, root, (*out)[at]);
            for (const RectTransform::ChildSlot& k : rt->childRects())
                if (k.live) Node(*k.object, k.rect, ctx, false);
        } else {
            // Nothing here remembers what it was: its canvas is placed in full every pass.
            if (ctx.batch) ctx.batch->untracked = true;
            if (ctx.up) ctx.up->NoteChange(RectTransform::kPlaceChange, pass);
            for (size_t i = 0, n = o.childCount(); i < n; ++i)
                if (SceneObject& c = o.child(i); Live(c)) Node(c, FindRect(c), ctx, false);
        }
        (*out)[at].end = static_cast<uint32_t>(out->size());
    }

    // Follows the last walk's entries wherever the tree is as it was, so the elements coming
    // next are known ahead and their memory is asked for in time (the walk is bound by memory
    // latency, not by its work). An entry is only read once its parent found its children
    // unchanged; elsewhere the plain walk takes over. While the tree matches, the entries are
    // kept where they are; from the first difference on a new list is written.
    void Root(Canvas& c, Batch& b) {
        std::vector<WalkEntry>& walk = b.walk;
        std::vector<WalkEntry>& fresh = s.freshWalk;
        fresh.clear();
        out = nullptr;
        auto write = [&](size_t upTo) {
            if (out) return;
            fresh.assign(walk.begin(), walk.begin() + static_cast<std::ptrdiff_t>(upTo));
            out = &fresh;
        };
        RectTransform& rt = RectOf(c.object());
        const Context top{nullptr, &b, true};
        if (walk.empty() || walk[0].rect != &rt || walk[0].object != &c.object()) {
            write(0);
            Node(c.object(), &rt, top, true);
            walk.swap(fresh);
            return;
        }
        struct Frame {
            uint32_t oldEnd, at;
            Context kids;
        };
        static std::vector<Frame> stack;
        stack.clear();
        auto close = [&] {
            if (out) (*out)[stack.back().at].end = static_cast<uint32_t>(out->size());
            stack.pop_back();
        };
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < walk.size();) {
            while (!stack.empty() && i >= stack.back().oldEnd) close();
            if (i + kAhead < walk.size()) {
                // What One reads: the rect transform's fields, the transform and flags, and
                // the graphic's and selectable's class pointers and fields (after their
                // behaviour's own).
                const WalkEntry& a = walk[i + kAhead];
                Prefetch(a.rect, 4);
                Prefetch(static_cast<const char*>(static_cast<const void*>(a.object)) + 96, 2);
                if (!a.image) Prefetch(a.graphic, 1);
                if (a.graphic) Prefetch(static_cast<const char*>(a.graphic) + sizeof(Behaviour), 3);
                Prefetch(a.kids, 2);
                Prefetch(a.selectable, 1);
                if (a.selectable)
                    Prefetch(static_cast<const char*>(a.selectable) + sizeof(Behaviour), 2);
            }
            const WalkEntry e = walk[i];
            Context ctx = stack.empty() ? top : stack.back().kids;
            const size_t next = std::max<size_t>(e.end, i + 1);  // past its subtree
            if (!e.rect) {
                write(i);
                Node(*e.object, nullptr, ctx, false);
                i = next;
                continue;
            }
            auto at = static_cast<uint32_t>(out ? out->size() : i);
            if (out) out->push_back(e);  // its hints stay with it
            bool same = One(*e.rect, ctx, i == 0, out ? (*out)[at] : walk[i]);
            if (same) {
                if (e.end > i + 1)
                    stack.push_back({e.end, at, ctx});
                else if (out)
                    (*out)[at].end = at + 1;  // a leaf: nothing below to wait for
                ++i;
                continue;
            }
            write(i + 1);
            for (const RectTransform::ChildSlot& k : e.rect->childRects())
                if (k.live) Node(*k.object, k.rect, ctx, false);
            (*out)[at].end = static_cast<uint32_t>(out->size());
            i = next;
        }
        while (!stack.empty()) close();
        if (out) walk.swap(fresh);
    }
};

// --- placement ---------------------------------------------------------------------------

// Places a batch: everything (`full`, the list rebuilt) or, when only values changed, the
// parts whose inputs changed, written over their entries.
struct Place {
    State& s;
    Batch& b;
    uint64_t pass;
    bool full;
    bool broken = false;  // an in-place pass met a change it cannot write in place
    size_t placed = 0;

    void Visit(SceneObject& o, RectTransform* rt, const Rect& parentRect, const Affine2& parentM,
               float alpha, bool blocks, bool interact, int clip, bool batchRoot, bool forced) {
        Rect rect;
        if (rt) {
            if (!batchRoot && rt->canvasHere && rt->canvasHere->overrideSorting) return;
            if (rt->canvasOff) return;
            if (!full && !forced && rt->track.anyBelow != pass) return;
            rt->Sync(parentRect);
            rect = rt->ComputeRect(parentRect);
        }
        ++placed;
        Affine2 m = parentM * LocalMatrix(o.transform());
        bool changed = true;  // without a rect transform there is nothing to compare
        if (rt) {
            if (CanvasGroup* g = rt->group) {
                if (g->ignoreParentGroups) {
                    alpha = g->alpha;
                    blocks = g->blocksRaycasts;
                    interact = g->interactable;
                } else {
                    alpha *= g->alpha;
                    blocks = blocks && g->blocksRaycasts;
                    interact = interact && g->interactable;
                }
            }
            RectTransform::Tracking& t = rt->track;
            changed = full || rect != t.placedRect || !(m == rt->world) || alpha != t.placedAlpha ||
                      blocks != t.placedBlocks || interact != rt->groupInteractable;
            rt->world = m;
            rt->lastRect = rect;
            t.placedRect = rect;
            t.placedAlpha = alpha;
            t.placedBlocks = blocks;
            rt->groupInteractable = interact;
            rt->passStamp = pass;
            rt->RememberValues();  // Sync may have moved it
            if (rt->mask) {
                Rect r = ScreenBounds(m, rect);
                if (clip >= 0) r = r.Intersect(b.clips[static_cast<size_t>(clip)]);
                if (full) {
                    b.clips.push_back(r);
                    t.clip = static_cast<int32_t>(b.clips.size()) - 1;
                } else if (t.clip < 0 || static_cast<size_t>(t.clip) >= b.clips.size()) {
                    broken = true;
                    return;
                } else if (b.clips[static_cast<size_t>(t.clip)] != r) {
                    b.clips[static_cast<size_t>(t.clip)] = r;
                    changed = true;
                    ++s.changes;
                }
                clip = t.clip;
            }
            if (Graphic* g = rt->graphic; g && g->isActiveAndEnabled()) {
                Item it{g, m, rect, alpha, clip, blocks && g->raycastTarget, -1};
                if (full) {
                    // The entry it had keeps its drawing.
                    if (t.item >= 0 && static_cast<size_t>(t.item) < b.oldItems.size() &&
                        b.oldItems[static_cast<size_t>(t.item)].graphic == g)
                        it.KeepDrawing(b.oldItems[static_cast<size_t>(t.item)]);
                    t.item = static_cast<int32_t>(b.items.size());
                    b.items.push_back(it);
                } else if (t.item < 0 || static_cast<size_t>(t.item) >= b.items.size() ||
                           b.items[static_cast<size_t>(t.item)].graphic != g) {
                    broken = true;
                    return;
                } else if (Item& cur = b.items[static_cast<size_t>(t.item)]; !cur.SamePlace(it)) {
                    it.KeepDrawing(cur);
                    cur = it;
                    b.Touch(t.item);
                }
            } else if (full) {
                t.item = -1;
            }
        }
        const Rect& childParent = rt ? rect : Rect{};
        if (rt) {
            for (const RectTransform::ChildSlot& k : rt->childRects()) {
                if (!Live(*k.object)) continue;
                Visit(*k.object, k.rect, childParent, m, alpha, blocks, interact, clip, false,
                      changed);
                if (broken) return;
            }
            return;
        }
        for (size_t i = 0, n = o.childCount(); i < n; ++i) {
            SceneObject& c = o.child(i);
            if (!Live(c)) continue;
            Visit(c, FindRect(c), childParent, m, alpha, blocks, interact, clip, false, true);
        }
    }
};

int Depth(const SceneObject& o) {
    int d = 0;
    for (SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

Canvas* RootOf(Canvas& c) {
    Canvas* root = &c;
    for (SceneObject* p = c.object().parent(); p; p = p->parent())
        if (auto* pc = p->GetComponent<Canvas>()) root = pc;
    return root;
}

// The screen canvas covers the screen whatever its parents do.
void CoverScreen(Canvas& c) {
    RectTransform& rt = RectOf(c.object());
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.sizeDelta = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    rt.SetAnchoredPosition({rt.sizeDelta.x * rt.pivot.x, rt.sizeDelta.y * rt.pivot.y});
    Transform& t = c.object().transform();
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
}

void PlaceBatch(State& s, Batch& b, Canvas& c, uint64_t pass) {
    Canvas* root = RootOf(c);
    bool world = root->renderMode == RenderMode::WorldSpace;
    if (c.sortingLayerName != b.layerName) b.layerName = c.sortingLayerName;
    LayerKey layer = LayerKey::Of(b.layerName);  // layers may be defined at any time
    if (world != b.world || layer.order != b.layer.order || c.sortingOrder != b.order ||
        c.creationSeq != b.seq)
        ++s.changes;
    b.world = world;
    b.layer = layer;
    b.order = c.sortingOrder;
    b.seq = c.creationSeq;

    RectTransform& rt = RectOf(c.object());
    Rect parentRect;
    Affine2 parentM;
    SceneObject* parent = c.object().parent();
    if (&c == root && c.renderMode == RenderMode::ScreenSpace) {
        // Covered before the changes were looked for.
    } else if (parent) {
        if (RectTransform* prt = FindRect(*parent)) {
            prt->SyncChain();
            parentRect = prt->rect();
        }
        parentM = c.ToScreen() * ObjectToWorldMatrix(parent->transform());
    } else {
        parentM = c.ToScreen();
    }
    bool moved = parentRect != b.parentRect || !(parentM == b.parentM);
    b.parentRect = parentRect;
    b.parentM = parentM;
    bool full = b.structure || b.untracked || b.placedPass != s.lastPass;
    b.placedPass = pass;
    b.structure = false;
    if (!full && !moved && rt.track.anyBelow != pass) return;
    if (!full) {
        Place in{s, b, pass, false};
        in.Visit(c.object(), &rt, parentRect, parentM, 1, true, true, -1, true, moved);
        s.counts.placed += in.placed;
        if (!in.broken) return;
    }
    std::swap(b.items, b.oldItems);
    b.items.clear();
    std::vector<Rect> oldClips;
    std::swap(b.clips, oldClips);
    Place all{s, b, pass, true};
    all.Visit(c.object(), &rt, parentRect, parentM, 1, true, true, -1, true, true);
    s.counts.placed += all.placed;
    bool same = b.items.size() == b.oldItems.size() && b.clips == oldClips;
    for (size_t i = 0; same && i < b.items.size(); ++i) same = b.items[i].SamePlace(b.oldItems[i]);
    if (!same) ++s.changes;
}

// What every drawing depends on besides its graphic: sprite and gradient tables, the font's
// texture. A change redraws everything.
void CheckEpoch(State& s) {
    uint64_t sprites = Sprites::Version(), gradients = TextGradientVersion();
    const Material* font = Fonts::FontMaterial();
    TextureKey fontTexture = font ? font->mainTexture() : TextureKey{};
    if (sprites != s.spritesSeen || gradients != s.gradientsSeen || !(fontTexture == s.fontSeen)) {
        s.spritesSeen = sprites;
        s.gradientsSeen = gradients;
        s.fontSeen = fontTexture;
        ++s.epoch;
        ++s.changes;
    }
}

}  // namespace

void UiSystem::Register(Canvas& c) {
    EnsureInstalled();
    S().canvases.emplace_back(&c);
}

void UiSystem::Unregister(Canvas& c) {
    std::erase_if(S().canvases, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

void UiSystem::RegisterWorldLabel(Label& l) {
    EnsureInstalled();
    S().worldLabels.emplace_back(&l);
}

void UiSystem::UnregisterWorldLabel(Label& l) {
    std::erase_if(S().worldLabels, [&](const Ref<Label>& r) { return !r || r.get() == &l; });
}

void UiSystem::Refresh() {
    State& s = S();
    uint64_t pass = ++s.pass;
    s.roots.clear();
    for (auto& r : s.canvases) {
        Canvas* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        bool own = c->isRootCanvas() || c->overrideSorting;
        if (own) s.roots.emplace_back(Depth(c->object()), c);
    }
    std::stable_sort(s.roots.begin(), s.roots.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    std::erase_if(s.batches, [](const std::unique_ptr<Batch>& b) { return !b->canvas; });
    for (auto& [depth, c] : s.roots) {
        Batch* b = FindBatch(s, c);
        if (!b) {
            s.batches.push_back(std::make_unique<Batch>());
            b = s.batches.back().get();
            b->canvas = c;
            b->raw = c;
        }
        b->untracked = false;
        if (c->renderMode == RenderMode::ScreenSpace && c->isRootCanvas()) CoverScreen(*c);
    }
    CheckEpoch(s);

    // Changes, then layout and placement of what they reach.
    Poll poll{s, pass};
    for (auto& [depth, c] : s.roots)
        if (c->isRootCanvas()) poll.Root(*c, *FindBatch(s, c));
    if (LayoutRebuilder::activeControllers() > 0)
        for (auto& [depth, c] : s.roots)
            if (RectTransform& rt = RectOf(c->object());
                c->isRootCanvas() && rt.track.layoutBelow == pass)
                s.counts.laidOut += LayoutRebuilder::RebuildChanged(rt, pass);
    std::vector<Batch*> was;
    was.swap(s.placed);
    for (auto& [depth, c] : s.roots) {
        // A sorting canvas under a disabled canvas or a hidden branch draws nothing.
        bool hidden = false;
        for (SceneObject* p = c->object().parent(); p && !hidden; p = p->parent())
            if (RectTransform* prt = FindRect(*p); prt && prt->canvasOff) hidden = true;
        if (hidden) continue;
        Batch& b = *FindBatch(s, c);
        PlaceBatch(s, b, *c, pass);
        s.placed.push_back(&b);
    }
    if (was != s.placed) ++s.changes;
    s.lastPass = pass;
    s.screenOrder.clear();
    for (size_t i = 0; i < s.placed.size(); ++i)
        if (!s.placed[i]->world) s.screenOrder.push_back(i);
    std::stable_sort(s.screenOrder.begin(), s.screenOrder.end(), [&](size_t a, size_t b) {
        const Batch &x = *s.placed[a], &y = *s.placed[b];
        return std::tie(x.layer, x.order, x.seq) < std::tie(y.layer, y.order, y.seq);
    });
}

namespace {

// World drawables in drawing order: the effects' renderers (sprites, lines, particles,
// trails), world labels and world-space canvases.
struct WorldEntry {
    LayerKey layer;
    int order = 0;
    uint64_t seq = 0;
    const Renderer* renderer = nullptr;
    Label* label = nullptr;
    Batch* batch = nullptr;
};

void CollectWorld(State& s, std::vector<WorldEntry>& out) {
    std::vector<WorldEntry> ours;
    for (auto& r : s.worldLabels)
        if (Label* l = r.get(); l && l->isActiveAndEnabled() && l->kind() == LabelKind::World)
            ours.push_back({LayerKey::Of(l->sortingLayerName), l->sortingOrder, 0, nullptr, l});
    for (Batch* b : s.placed)
        if (b->world) ours.push_back({b->layer, b->order, b->seq, nullptr, nullptr, b});
    auto less = [](const WorldEntry& a, const WorldEntry& b) {
        return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
    };
    std::stable_sort(ours.begin(), ours.end(), [&](const WorldEntry& a, const WorldEntry& b) {
        return less(a, b) || (!less(b, a) && a.seq < b.seq);
    });
    // The renderers come in their own order (layer, order, depth, creation); ours go in
    // after the renderers of the same layer and order.
    std::vector<Renderer*> renderers;
    Renderer::CollectDrawList(renderers);
    out.reserve(renderers.size() + ours.size());
    size_t k = 0;
    for (Renderer* r : renderers) {
        WorldEntry e{LayerKey::Of(r->sortingLayer), r->sortingOrder, 0, r};
        while (k < ours.size() && less(ours[k], e)) out.push_back(ours[k++]);
        out.push_back(e);
    }
    while (k < ours.size()) out.push_back(ours[k++]);
}

bool HitItem(const Batch& b, const Item& it, Vec2 p, Vec2& local) {
    if (!it.raycast) return false;
    if (it.clip >= 0 && !b.clips[static_cast<size_t>(it.clip)].Contains(p)) return false;
    const Affine2& m = it.m;
    if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0)
        local = {(p.x - m.tx) / m.a, (p.y - m.ty) / m.d};  // unrotated: most of them
    else
        local = m.Inverse().Apply(p);
    if (!it.rect.Contains(local)) return false;
    return it.graphic->HitTest(local, it.rect);
}

// Keeps the cached triangles from growing without bound: copies the live ones together.
void Compact(Batch& b) {
    std::vector<Geometry> geometries;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    for (Item& it : b.items) {
        if (it.geometry < 0) continue;
        Geometry g = b.geometries[static_cast<size_t>(it.geometry)];
        uint32_t firstVertex = static_cast<uint32_t>(vertices.size());
        uint32_t firstRun = static_cast<uint32_t>(runs.size());
        vertices.insert(vertices.end(), b.vertices.begin() + g.firstVertex,
                        b.vertices.begin() + g.firstVertex + g.vertexCount);
        for (uint32_t r = 0; r < g.runCount; ++r) {
            Run run = b.runs[g.firstRun + r];
            auto first = static_cast<uint32_t>(indices.size());
            indices.insert(indices.end(), b.indices.begin() + run.firstIndex,
                           b.indices.begin() + run.firstIndex + run.indexCount);
            run.firstIndex = first;
            runs.push_back(run);
        }
        g.firstVertex = firstVertex;
        g.firstRun = firstRun;
        it.geometry = static_cast<int32_t>(geometries.size());
        geometries.push_back(g);
    }
    b.geometries = std::move(geometries);
    b.vertices = std::move(vertices);
    b.indices = std::move(indices);
    b.runs = std::move(runs);
}

// The item's triangles: cached ones when nothing they depend on changed, else drawn now.
const Geometry& GeometryOf(State& s, Batch& b, Item& it) {
    const Graphic* g = it.graphic;
    if (it.geometry >= 0) {
        const Geometry& c = b.geometries[static_cast<size_t>(it.geometry)];
        if (c.graphic == g && c.revision == g->drawRevision() && c.epoch == s.epoch &&
            c.m == it.m && c.rect == it.rect && c.alpha == it.alpha)
            return c;
    }
    ++s.counts.drawn;
    DrawList& scratch = s.scratch;
    scratch.Clear();
    it.graphic->Draw({scratch, it.m, it.rect, it.alpha});
    Geometry c{g,
               it.m,
               it.rect,
               it.alpha,
               g->drawRevision(),
               s.epoch,
               static_cast<uint32_t>(b.vertices.size()),
               static_cast<uint32_t>(scratch.vertices().size()),
               static_cast<uint32_t>(b.runs.size()),
               0};
    b.vertices.insert(b.vertices.end(), scratch.vertices().begin(), scratch.vertices().end());
    uint64_t shape = 14695981039346656037ull;
    auto mix = [&](uint64_t v) { shape = (shape ^ v) * 1099511628211ull; };
    mix(c.vertexCount);
    for (const DrawBatch& d : scratch.batches()) {
        if (d.indexCount == 0) continue;
        b.runs.push_back({d.texture, static_cast<uint32_t>(b.indices.size()), d.indexCount});
        b.indices.insert(b.indices.end(), scratch.indices().begin() + d.firstIndex,
                         scratch.indices().begin() + d.firstIndex + d.indexCount);
        ++c.runCount;
        mix(static_cast<uint64_t>(d.texture.kind) << 56 ^ uint64_t{d.texture.a} << 24 ^
            d.texture.b);
        for (uint32_t i = 0; i < d.indexCount; ++i) mix(scratch.indices()[d.firstIndex + i]);
    }
    c.shape = shape;
    if (it.geometry >= 0) {
        b.geometries[static_cast<size_t>(it.geometry)] = c;
    } else {
        it.geometry = static_cast<int32_t>(b.geometries.size());
        b.geometries.push_back(c);
    }
    return b.geometries[static_cast<size_t>(it.geometry)];
}

// `inFrame`: the frame's own list, whose items remember where their triangles went.
void DrawPlaced(State& s, DrawList& list, Batch& b, bool inFrame) {
    if (b.vertices.size() > 4096 && b.vertices.size() > 2 * b.liveVertices) Compact(b);
    int clip = -1;
    size_t live = 0;
    for (Item& it : b.items) {
        if (it.clip != clip) {
            clip = it.clip;
            list.SetClip(clip >= 0 ? std::optional<Rect>(b.clips[static_cast<size_t>(clip)])
                                   : std::nullopt);
        }
        const Geometry& g = GeometryOf(s, b, it);
        live += g.vertexCount;
        uint32_t base = list.AddVertices(b.vertices.data() + g.firstVertex, g.vertexCount);
        if (inFrame) {
            it.listVertex = base;
            it.listVertices = g.vertexCount;
            it.listShape = g.shape;
        }
        for (uint32_t r = 0; r < g.runCount; ++r) {
            const Run& run = b.runs[g.firstRun + r];
            list.AddIndices(run.texture, b.indices.data() + run.firstIndex, run.indexCount, base);
        }
    }
    b.liveVertices = live;
    list.SetClip(std::nullopt);
}

void Emit(State& s, DrawList& list, bool inFrame) {
    Camera* cam = Camera::main();
    list.background = cam ? cam->backgroundColor : list.background;
    std::vector<WorldEntry> world;
    CollectWorld(s, world);
    Affine2 view = cam ? WorldToScreenMatrix(*cam) : Affine2{};
    for (const WorldEntry& e : world) {
        if (e.batch) {
            DrawPlaced(s, list, *e.batch, inFrame);
        } else if (e.renderer) {
            if (cam) DrawRenderer(list, *e.renderer, view);
        } else if (e.label) {
            RectTransform& rt = RectOf(e.label->object());
            rt.Sync({});
            Rect r = rt.ComputeRect({});
            Affine2 m = view * ObjectToWorldMatrix(rt.transform());
            e.label->Draw({list, m, r, 1});
        }
    }
    for (size_t i : s.screenOrder) DrawPlaced(s, list, *s.placed[i], inFrame);
}

// Whether the frame's list still holds what the draw step built, apart from the items the
// batches name as touched: only canvases (no world drawables), in the same order, none of
// them placed anew.
bool ListStillHolds(State& s, const DrawList& list) {
    const State::Built& built = s.built;
    if (!built.valid || built.changes != s.changes || built.clears != list.clears()) return false;
    if (built.order.size() != s.screenOrder.size() || s.screenOrder.size() != s.placed.size())
        return false;
    for (size_t i = 0; i < s.screenOrder.size(); ++i)
        if (built.order[i] != s.placed[s.screenOrder[i]]) return false;
    for (auto& r : s.worldLabels)
        if (Label* l = r.get(); l && l->isActiveAndEnabled()) return false;
    std::vector<Renderer*> renderers;
    Renderer::CollectDrawList(renderers);
    return renderers.empty();
}

// Writes the touched items' new triangles over their old ones in the frame's list; false
// when one no longer has the same shape (the list is then built again).
bool PatchList(State& s, DrawList& list) {
    for (Batch* b : s.placed)
        for (int32_t k : b->touched) {
            if (static_cast<size_t>(k) >= b->items.size()) return false;
            Item& it = b->items[static_cast<size_t>(k)];
            const Geometry& g = GeometryOf(s, *b, it);
            if (g.shape != it.listShape || g.vertexCount != it.listVertices) return false;
            if (!list.PatchVertices(it.listVertex, b->vertices.data() + g.firstVertex,
                                    g.vertexCount))
                return false;
        }
    return true;
}

}  // namespace

std::vector<RaycastHit> UiSystem::RaycastAll(Vec2 p) {
    State& s = S();
    std::vector<RaycastHit> hits;
    auto scan = [&](const Batch& b) {
        Canvas* sorting = b.canvas.get();
        Canvas* owner = sorting;
        // Taps go through the root canvas's raycaster (nested canvases share it unless they
        // have their own).
        while (owner && !owner->raycaster && !owner->isRootCanvas()) {
            SceneObject* parent = owner->object().parent();
            owner = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        }
        if (!owner || !owner->raycaster || !owner->raycaster->isActiveAndEnabled()) return;
        for (size_t i = b.items.size(); i-- > 0;) {
            Vec2 local;
            if (HitItem(b, b.items[i], p, local))
                hits.push_back({b.items[i].graphic, &b.items[i].graphic->object(), sorting, local});
        }
    };
    for (size_t k = s.screenOrder.size(); k-- > 0;) scan(*s.placed[s.screenOrder[k]]);
    std::vector<WorldEntry> world;
    CollectWorld(s, world);
    for (size_t k = world.size(); k-- > 0;)
        if (world[k].batch) scan(*world[k].batch);
    return hits;
}

RaycastHit UiSystem::Raycast(Vec2 p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void UiSystem::BuildDrawList(DrawList& list) { Emit(S(), list, false); }

size_t UiSystem::graphicCount() {
    size_t n = 0;
    for (const Batch* b : S().placed) n += b->items.size();
    return n;
}

UiSystem::PassCounts UiSystem::counts() { return S().counts; }

void UiSystem::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(FramePhase::Draw, "ui.draw", [] {
        State& st = S();
        DrawList& list = DrawList::Current();
        if (!DrawList::wanted()) {
            // Nothing shows the frame: the next frame that is shown builds its list anew.
            for (auto& b : st.batches) b->touched.clear();
            st.built.valid = false;
            return;
        }
        Refresh();
        bool touched = false;
        for (const Batch* b : st.placed) touched = touched || !b->touched.empty();
        bool kept = ListStillHolds(st, list) && (!touched || PatchList(st, list));
        for (auto& b : st.batches) b->touched.clear();
        if (kept) {
            Camera* cam = Camera::main();
            list.background = cam ? cam->backgroundColor : list.background;
            list.Truncate(st.built.mark);  // what others added after the UI last frame
            return;
        }
        list.Clear();
        Emit(st, list, true);
        State::Built& built = st.built;
        built.valid = true;
        built.changes = st.changes;
        built.clears = list.clears();
        built.order.clear();
        for (size_t i : st.screenOrder) built.order.push_back(st.placed[i]);
        built.mark = list.mark();
    });
}

}  // namespace dusk::engine::ui
