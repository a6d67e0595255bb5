#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SortingLayers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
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

struct Batch {
    Canvas* canvas = nullptr;
    bool world = false;
    LayerKey layer;
    int order = 0;
    uint64_t seq = 0;
    std::vector<Item> items;
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Label>> worldLabels;
    std::vector<Batch> batches;
    size_t batchCount = 0;
    std::vector<size_t> screenOrder;  // batch indices, back to front
    std::vector<Rect> clips;
    uint64_t stamp = 0;
    bool installed = false;
    std::vector<std::pair<int, Canvas*>> roots;  // scratch: depth, canvas
};

State& S() {
    static auto state = ProcessValue<State>::ResetBy([](State& s) {
        s.canvases.clear();
        s.worldLabels.clear();
        for (auto& b : s.batches) b.items.clear(), b.canvas = nullptr;
        s.batchCount = 0;
        s.screenOrder.clear();
        s.clips.clear();
    });
    return *state;
}

Affine2 LocalMatrix(const Transform& t) {
    return Affine2::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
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

struct Visitor {
    State& s;
    Batch& b;
    void Visit(SceneObject& o, RectTransform* rt, const Rect& parentRect, const Affine2& parentM,
               float alpha, bool blocks, bool interact, int clip, bool batchRoot) {
        Rect rect;
        if (rt) {
            if (!batchRoot && rt->canvasHere && rt->canvasHere->overrideSorting) return;
            if (rt->canvasOff) return;
            rt->Sync(parentRect);
            rect = rt->ComputeRect(parentRect);
        }
        Affine2 m = parentM * LocalMatrix(o.transform());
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
            rt->world = m;
            rt->lastRect = rect;
            rt->groupInteractable = interact;
            rt->passStamp = s.stamp;
            if (rt->selectable) rt->selectable->ApplyState();
            if (rt->mask) {
                Rect r = ScreenBounds(m, rect);
                if (clip >= 0) r = r.Intersect(s.clips[static_cast<size_t>(clip)]);
                s.clips.push_back(r);
                clip = static_cast<int>(s.clips.size()) - 1;
            }
            if (Graphic* g = rt->graphic; g && g->isActiveAndEnabled())
                b.items.push_back({g, m, rect, alpha, clip, blocks && g->raycastTarget});
        }
        const Rect& childParent = rt ? rect : Rect{};
        if (rt) {
            for (const RectTransform::ChildSlot& k : rt->childRects()) {
                if (!k.object->activeSelf() || k.object->destroyRequested()) continue;
                Visit(*k.object, k.rect, childParent, m, alpha, blocks, interact, clip, false);
            }
            return;
        }
        for (size_t i = 0, n = o.childCount(); i < n; ++i) {
            SceneObject& c = o.child(i);
            if (!c.activeSelf() || c.destroyRequested()) continue;
            Visit(c, FindRect(c), childParent, m, alpha, blocks, interact, clip, false);
        }
    }
};

int Depth(const SceneObject& o) {
    int d = 0;
    for (SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

void PlaceBatch(State& s, Canvas& c) {
    if (s.batchCount == s.batches.size()) s.batches.emplace_back();
    Batch& b = s.batches[s.batchCount++];
    b.items.clear();
    b.canvas = &c;
    Canvas* root = &c;
    for (SceneObject* p = c.object().parent(); p; p = p->parent())
        if (auto* pc = p->GetComponent<Canvas>()) root = pc;
    b.world = root->renderMode == RenderMode::WorldSpace;
    b.layer = LayerKey::Of(c.sortingLayerName);
    b.order = c.sortingOrder;
    b.seq = c.creationSeq;

    RectTransform& rt = RectOf(c.object());
    Rect parentRect;
    Affine2 parentM;
    SceneObject* parent = c.object().parent();
    if (&c == root && c.renderMode == RenderMode::ScreenSpace) {
        // The screen canvas covers the screen whatever its parents do.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.sizeDelta = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        rt.SetAnchoredPosition({rt.sizeDelta.x * rt.pivot.x, rt.sizeDelta.y * rt.pivot.y});
        Transform& t = c.object().transform();
        t.localRotation = 0;
        t.localScale = {1, 1, 1};
    } else if (parent) {
        if (RectTransform* prt = FindRect(*parent)) {
            prt->SyncChain();
            parentRect = prt->rect();
        }
        parentM = c.ToScreen() * ObjectToWorldMatrix(parent->transform());
    } else {
        parentM = c.ToScreen();
    }
    Visitor{s, b}.Visit(c.object(), &rt, parentRect, parentM, 1, true, true, -1, true);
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
    ++s.stamp;
    s.batchCount = 0;
    s.clips.clear();
    s.roots.clear();
    for (auto& r : s.canvases) {
        Canvas* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        bool own = c->isRootCanvas() || c->overrideSorting;
        if (own) s.roots.emplace_back(Depth(c->object()), c);
    }
    std::stable_sort(s.roots.begin(), s.roots.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    if (LayoutRebuilder::activeControllers() > 0)
        for (auto& [depth, c] : s.roots)
            if (c->isRootCanvas()) LayoutRebuilder::RebuildTree(RectOf(c->object()));
    for (auto& [depth, c] : s.roots) {
        // A sorting canvas under a disabled canvas or a hidden branch draws nothing.
        bool hidden = false;
        for (SceneObject* p = c->object().parent(); p && !hidden; p = p->parent())
            if (RectTransform* prt = FindRect(*p); prt && prt->canvasOff) hidden = true;
        if (!hidden) PlaceBatch(s, *c);
    }
    s.screenOrder.clear();
    for (size_t i = 0; i < s.batchCount; ++i)
        if (!s.batches[i].world) s.screenOrder.push_back(i);
    std::stable_sort(s.screenOrder.begin(), s.screenOrder.end(), [&](size_t a, size_t b) {
        const Batch &x = s.batches[a], &y = s.batches[b];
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
    for (size_t i = 0; i < s.batchCount; ++i)
        if (Batch& b = s.batches[i]; b.world)
            ours.push_back({b.layer, b.order, b.seq, nullptr, nullptr, &b});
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

bool HitItem(const State& s, const Item& it, Vec2 p, Vec2& local) {
    if (!it.raycast) return false;
    if (it.clip >= 0 && !s.clips[static_cast<size_t>(it.clip)].Contains(p)) return false;
    local = it.m.Inverse().Apply(p);
    if (!it.rect.Contains(local)) return false;
    return it.graphic->HitTest(local, it.rect);
}

void DrawBatch(State& s, DrawList& list, const Batch& b) {
    int clip = -1;
    for (const Item& it : b.items) {
        if (it.clip != clip) {
            clip = it.clip;
            list.SetClip(clip >= 0 ? std::optional<Rect>(s.clips[static_cast<size_t>(clip)])
                                   : std::nullopt);
        }
        it.graphic->Draw({list, it.m, it.rect, it.alpha});
    }
    list.SetClip(std::nullopt);
}

}  // namespace

std::vector<RaycastHit> UiSystem::RaycastAll(Vec2 p) {
    State& s = S();
    std::vector<RaycastHit> hits;
    auto scan = [&](const Batch& b) {
        Canvas* sorting = b.canvas;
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
            if (HitItem(s, b.items[i], p, local))
                hits.push_back(
                    {b.items[i].graphic, &b.items[i].graphic->object(), b.canvas, local});
        }
    };
    for (size_t k = s.screenOrder.size(); k-- > 0;) scan(s.batches[s.screenOrder[k]]);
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

void UiSystem::BuildDrawList(DrawList& list) {
    State& s = S();
    Camera* cam = Camera::main();
    list.background = cam ? cam->backgroundColor : list.background;
    std::vector<WorldEntry> world;
    CollectWorld(s, world);
    Affine2 view = cam ? WorldToScreenMatrix(*cam) : Affine2{};
    for (const WorldEntry& e : world) {
        if (e.batch) {
            DrawBatch(s, list, *e.batch);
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
    for (size_t i : s.screenOrder) DrawBatch(s, list, s.batches[i]);
}

size_t UiSystem::graphicCount() {
    State& s = S();
    size_t n = 0;
    for (size_t i = 0; i < s.batchCount; ++i) n += s.batches[i].items.size();
    return n;
}

void UiSystem::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(FramePhase::Draw, "ui.draw", [] {
        DrawList& list = DrawList::Current();
        list.Clear();
        Refresh();
        BuildDrawList(list);
    });
}

}  // namespace dusk::engine::ui
