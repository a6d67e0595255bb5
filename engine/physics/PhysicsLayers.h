#pragma once
// Named physics layers (0..31) and the matrix of which layers touch each other. Both come from
// the asset "physics/layers"; a missing or broken file leaves layer 0 "Default" with every pair
// touching, and says so in the log. Names are case-sensitive: "ground" and "Ground" are two layers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dusk::engine {

class PhysicsLayers {
  public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range one.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

    // Whether colliders on these layers touch (contacts and the solver; queries use masks).
    static bool Collide(int a, int b);
    // The layers that touch `layer`.
    static uint32_t CollisionMask(int layer);
    static void SetCollision(int a, int b, bool collide);

    // Replaces names and matrix from JSON text; throws std::runtime_error naming the fault and
    // leaves the current table as it was.
    static void Load(std::string_view json);
    // Back to the asset file's table (tests call this after changing the matrix).
    static void Reload();
    // Changes with every change of the matrix, so the physics world knows to filter again.
    static uint64_t version();
};

}  // namespace dusk::engine
