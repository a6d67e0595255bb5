#pragma once
// A fresh engine with one empty active scene, for the physics, animation and effects tests.
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = &LoadEmptyScene();
    }
    engine::SceneObject& Make(std::string name, engine::Vec3 position = {}) {
        auto& o = scene_->CreateObject(std::move(name));
        o.transform().SetLocalPosition(position);
        return o;
    }
    // Whole fixed steps: 0.02 s frames run exactly one step each.
    static void Steps(int n) { RunFrames(n, 0.02); }

  private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace dusk::test
