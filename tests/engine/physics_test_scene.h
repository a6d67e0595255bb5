#pragma once
// A fresh engine with one empty active scene, for the physics, animation and effects tests.
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scenes::Register(0, "test", [](engine::Scene&) {});
        engine::Scenes::Load(0);
    }
    static engine::SceneObject& Make(std::string name, engine::Vec3 position = {}) {
        auto& o = engine::Scenes::Active()->CreateObject(std::move(name));
        o.transform().localPosition = position;
        return o;
    }
    // Whole fixed steps: 0.02 s frames run exactly one step each.
    static void Steps(int n) { RunFrames(n, 0.02); }
};

}  // namespace dusk::test
