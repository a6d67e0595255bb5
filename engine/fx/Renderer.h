#pragma once
// Base of everything the drawing back end draws in the world: which material, which sorting
// layer and order, and per-renderer overrides of the material's values. Renderers are data;
// a headless run keeps them up to date and draws nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/fx/Material.h"

namespace dusk::engine {

class Renderer : public Behaviour {
  public:
    Renderer();
    ~Renderer() override;

    Ref<Material> material;  // none: the back end's plain material
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    uint64_t id() const { return id_; }

    // The block is copied in and out, as the renderer keeps its own.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.empty(); }

    // The value the back end draws with: the property block's, else the material's, else the
    // global one, else `fallback`.
    float ResolveFloat(std::string_view name, float fallback = 0) const;
    Vec4 ResolveVector(std::string_view name, Vec4 fallback = {}) const;
    Color ResolveColor(std::string_view name, Color fallback = Color::White()) const;

    void OnEnable() override;
    void OnDisable() override;

    // Renderers on active objects, enabled and not being destroyed, in draw order: sorting
    // layer, then sorting order, then farther (larger z) first, then creation.
    static void CollectDrawList(std::vector<Renderer*>& out);

  protected:
    friend class EffectsSystem;
    // Per-frame work on scaled time for renderers that simulate (particles, trails).
    virtual void Advance(float /*dt*/) {}
    virtual bool advances() const { return false; }

  private:
    uint64_t id_;
    bool registered_ = false;
    MaterialPropertyBlock block_;
};

}  // namespace dusk::engine
