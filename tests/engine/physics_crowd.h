#pragma once
// Two sides of walking circle bodies that meet in the middle, each with a reach circle that it
// searches for the other side on a staggered schedule. Shared by the determinism test and the
// step benchmark.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::test {

struct Crowd {
    uint64_t digest = 1469598103934665603ull;  // FNV-1a over every query result
    std::vector<engine::Rigidbody*> bodies;

    void Fold(uint64_t v) {
        for (int i = 0; i < 8; ++i) digest = (digest ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
    void FoldFloat(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Fold(bits);
    }
};

class Walker : public engine::Behaviour {
  public:
    Crowd* crowd = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CircleCollider* reach = nullptr;
    engine::ContactFilter filter;
    engine::Vec2 pace;
    int phase = 0, period = 1;
    std::vector<engine::Collider*> found;

    void OnPhysicsStep() override { body->velocity = pace; }
    void OnTick() override {
        if ((engine::Time::frameCount() + static_cast<uint64_t>(phase)) %
                static_cast<uint64_t>(period) !=
            0)
            return;
        engine::Physics::OverlapCollider(*reach, filter, found);
        crowd->Fold(found.size());
        for (auto* c : found) crowd->Fold(c->id());
    }
};

// Builds `perSide` walkers per side in `scene`, placed from `seed`; each searches every
// `period` frames.
inline void BuildCrowd(Crowd& crowd, engine::Scene& scene, int perSide, uint64_t seed, int period) {
    using namespace engine;
    RandomState rng(seed);
    auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(rng.NextU32() >> 8) / 16777216.0f;
    };
    const char* layers[2] = {"minion", "enemy"};
    int range = PhysicsLayers::NameToLayer("range");
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) {
            float y = side == 0 ? uniform(-24, -4) : uniform(4, 24);
            auto& unit = scene.CreateObject("unit");
            unit.transform().SetLocalPosition({uniform(-12, 12), y});
            unit.layer = PhysicsLayers::NameToLayer(layers[side]);
            auto& body = unit.AddComponent<Rigidbody>();
            unit.AddComponent<CircleCollider>().radius = 0.5f;
            auto& reachObject = unit.CreateChild("reach");
            reachObject.layer = range;
            auto& reach = reachObject.AddComponent<CircleCollider>();
            reach.radius = 2;
            reach.isTrigger = true;
            auto& w = unit.AddComponent<Walker>();
            w.crowd = &crowd;
            w.body = &body;
            w.reach = &reach;
            w.filter.layerMask = PhysicsLayers::GetMask({layers[1 - side]});
            w.pace = {uniform(-0.3f, 0.3f), side == 0 ? 3.0f : -3.0f};
            w.phase = i % period;
            w.period = period;
            crowd.bodies.push_back(&body);
        }
    }
}

}  // namespace dusk::test
