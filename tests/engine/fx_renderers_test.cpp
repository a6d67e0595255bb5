// Draw order, particles, trails and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingLayers.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDraw.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

class RendererTest : public SceneTest {};

TEST_F(RendererTest, DrawListIsInSortingOrder) {
    SortingLayers::Define({"Background", "Default", "Units", "Top GUI Effects"});
    struct {
        const char* name;
        const char* layer;
        int order;
        float z;
    } made[] = {{"top", "Top GUI Effects", -5, 0}, {"unitNear", "Units", 0, 0.001f},
                {"unitFar", "Units", 0, 0.004f},   {"unitFront", "Units", 1, 9},
                {"ground", "Background", 100, 0},  {"plain", "Default", 0, 0},
                {"unknownB", "Zeta", 0, 0},        {"unknownA", "Alpha", 0, 0}};
    for (auto& m : made) {
        auto& o = Make(m.name, {0, 0, m.z});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sortingLayer = m.layer;
        r.sortingOrder = m.order;
    }
    Make("hidden").AddComponent<SpriteRenderer>().SetEnabled(false);
    auto& off = Make("inactive");
    off.AddComponent<SpriteRenderer>();
    off.SetActive(false);
    Engine::Destroy(Make("dying").AddComponent<SpriteRenderer>());
    std::vector<Renderer*> list;
    Renderer::CollectDrawList(list);
    std::vector<std::string> names;
    for (auto* r : list) names.push_back(r->object().name);
    // Unknown layers draw last, by creation among themselves.
    EXPECT_EQ(names, (std::vector<std::string>{"ground", "plain", "unitFar", "unitNear",
                                               "unitFront", "top", "unknownB", "unknownA"}));
}

TEST_F(RendererTest, ParticlesEmitAtTheirRateAndStop) {
    auto& o = Make("fx", {2, 3});
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.emissionRate = 20;
    ps.startLifetime = 10;
    EXPECT_TRUE(ps.isPlaying());
    RunFrames(50, 0.02);  // 1 s
    EXPECT_EQ(ps.particleCount(), 20);
    for (auto& p : ps.particles()) EXPECT_LE(Vec2::Distance(p.position, {2, 3}), 1.0f + 1e-4f);
    ps.Stop();
    RunFrames(50, 0.02);
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_TRUE(ps.isPlaying());  // until the last particle is gone
    EXPECT_FALSE(ps.isEmitting());
    ps.Stop(true);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(RendererTest, SingleShotParticlesEndByThemselves) {
    auto& o = Make("fx");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.Stop(true);
    ps.looping = false;
    ps.duration = 0.5f;
    ps.emissionRate = 10;
    ps.startLifetime = 0.3f;
    ps.maxParticles = 3;
    ps.Play();
    RunFrames(10, 0.02);  // 0.2 s: two due, both alive
    EXPECT_EQ(ps.particleCount(), 2);
    RunFrames(20, 0.02);  // capped at three alive
    EXPECT_LE(ps.particleCount(), 3);
    RunFrames(25, 0.02);  // past the duration and every lifetime
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(RendererTest, TrailDropsPointsAsItMovesAndForgetsOldOnes) {
    auto& o = Make("projectile");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.25f;
    for (int i = 0; i < 10; ++i) {
        const Vec3 at = o.transform().localPosition();
        o.transform().SetLocalPosition({at.x + 0.1f, at.y, at.z});
        RunFrames(1, 0.1);
    }
    // Every other frame moves it far enough; only the last half second remains.
    ASSERT_FALSE(trail.points().empty());
    EXPECT_LE(trail.positionCount(), 3);
    EXPECT_NEAR(trail.points().back().position.x, 1.0f, 0.21f);
    trail.Clear();
    trail.SetEnabled(false);
    const Vec3 at = o.transform().localPosition();
    o.transform().SetLocalPosition({50, at.y, at.z});
    RunFrames(3, 0.1);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.SetEnabled(true);
    RunFrames(1, 0.1);
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_EQ(trail.points()[0].position.x, 50.0f);
}

TEST_F(RendererTest, LinePointsAreCheckedByIndex) {
    auto& line = Make("chain").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {3, 4, 0});
    EXPECT_EQ(line.GetPosition(0), Vec3(0, 0, 0));
    EXPECT_EQ(line.GetPosition(1), Vec3(3, 4, 0));
    EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
    line.SetPositionCount(-1);
    EXPECT_EQ(line.positionCount(), 0);
}

// The sprite and trail shaders fade by their floats "_Opacity" and "_Transparency": a fading
// projectile sets them through property blocks.
TEST_F(RendererTest, SpritesAndTrailsFadeByTheirShaderFloats) {
    auto alphas = [](const Renderer& r) {
        DrawList list;
        DrawRenderer(list, r, Affine2{1, 0, 0, 1, 0, 0});
        std::vector<float> out;
        for (const DrawVertex& v : list.vertices()) out.push_back(UnpackColor(v.rgba).a);
        return out;
    };
    auto& sprite = Make("sprite").AddComponent<SpriteRenderer>();
    auto& trailObject = Make("trail");
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    trail.startColor = Color(1, 1, 1, 1);
    trail.endColor = Color(1, 1, 1, 1);
    trail.minVertexDistance = 0.01f;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = trailObject.transform().localPosition();
        trailObject.transform().SetLocalPosition({at.x, static_cast<float>(i), at.z});
        RunFrames(1, 0.01);
    }
    for (float fade : {1.0f, 0.5f, 0.0f}) {
        if (fade < 1) {
            MaterialPropertyBlock block;
            block.SetFloat("_Opacity", fade);
            sprite.SetPropertyBlock(block);
            MaterialPropertyBlock trailBlock;
            trailBlock.SetFloat("_Transparency", fade);
            trail.SetPropertyBlock(trailBlock);
        }
        for (const Renderer* r :
             {static_cast<const Renderer*>(&sprite), static_cast<const Renderer*>(&trail)}) {
            const std::vector<float> a = alphas(*r);
            ASSERT_FALSE(a.empty());
            for (float v : a) EXPECT_NEAR(v, fade, 1.0f / 255) << r->object().name;
        }
    }
}

}  // namespace
}  // namespace dusk::test
