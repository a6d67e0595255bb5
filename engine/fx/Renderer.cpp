#include "engine/fx/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SortingLayers.h"
#include "engine/fx/detail/LiveList.h"

namespace dusk::engine {

// The live renderers, and the frame step that advances the simulating ones.
class EffectsSystem {
  public:
    // Never destroyed: renderers that die at process exit still leave the lists safely.
    static EffectsSystem& Get() {
        static EffectsSystem* s = new EffectsSystem;
        return *s;
    }
    uint64_t NextId() { return nextId_++; }
    void Add(Renderer& r) {
        Ensure();
        live_.Add(&r);
        if (r.advances()) advancing_.Add(&r);
    }
    void Remove(Renderer& r) {
        live_.Remove(&r);
        advancing_.Remove(&r);
    }
    const std::vector<Renderer*>& live() const { return live_.items(); }

  private:
    void Ensure() {
        if (registered_) return;
        registered_ = true;
        Engine::AddSystem(
            FramePhase::Animation, "effects",
            [this] {
                const float dt = Time::delta();
                advancing_.Walk([dt](Renderer& r) { r.Advance(dt); });
            },
            100);
        OnProcessReset([this] {
            live_.Clear();
            advancing_.Clear();
            nextId_ = 1;
        });
    }
    fx_detail::LiveList<Renderer> live_, advancing_;
    uint64_t nextId_ = 1;
    bool registered_ = false;
};

Renderer::Renderer() : id_(EffectsSystem::Get().NextId()) {}

Renderer::~Renderer() {
    if (registered_) EffectsSystem::Get().Remove(*this);
}

void Renderer::OnEnable() {
    Behaviour::OnEnable();
    registered_ = true;
    EffectsSystem::Get().Add(*this);
}

void Renderer::OnDisable() {
    Behaviour::OnDisable();
    registered_ = false;
    EffectsSystem::Get().Remove(*this);
}

namespace {
// The first of block, material and globals that has the name.
template <class T>
T Resolve(const ShaderParams& block, const Material* m, std::string_view name, T fallback,
          bool (ShaderParams::*get)(std::string_view, T&) const) {
    T out = fallback;
    if ((block.*get)(name, out) || (m && (m->*get)(name, out)) ||
        (Material::Globals().*get)(name, out))
        return out;
    return fallback;
}
}  // namespace

float Renderer::ResolveFloat(std::string_view name, float fallback) const {
    return Resolve(block_, material.get(), name, fallback, &ShaderParams::TryGetFloat);
}

Vec4 Renderer::ResolveVector(std::string_view name, Vec4 fallback) const {
    return Resolve(block_, material.get(), name, fallback, &ShaderParams::TryGetVector);
}

Color Renderer::ResolveColor(std::string_view name, Color fallback) const {
    return Resolve(block_, material.get(), name, fallback, &ShaderParams::TryGetColor);
}

void Renderer::CollectDrawList(std::vector<Renderer*>& out) {
    out.clear();
    for (Renderer* r : EffectsSystem::Get().live())
        if (!r->destroyRequested()) out.push_back(r);
    struct Key {
        int layer, order;
        float z;
        uint64_t id;
    };
    std::vector<std::pair<Key, Renderer*>> keyed;
    keyed.reserve(out.size());
    for (Renderer* r : out)
        keyed.push_back({{SortingLayers::Order(r->sortingLayer), r->sortingOrder,
                          r->transform().position().z, r->id()},
                         r});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const Key &x = a.first, &y = b.first;
        return std::tie(x.layer, x.order, y.z, x.id) < std::tie(y.layer, y.order, x.z, y.id);
    });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
}

}  // namespace dusk::engine
