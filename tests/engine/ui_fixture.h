#pragma once
// Small builders for UI tests: a scene with canvases and elements placed by pixel rectangles.
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }

    engine::SceneObject& MakeCanvas(const std::string& name, int order = 0, bool raycaster = true) {
        engine::SceneObject& o = scene->CreateObject(name);
        auto& c = o.AddComponent<engine::ui::Canvas>();
        c.sortingOrder = order;
        if (raycaster) o.AddComponent<engine::ui::GraphicRaycaster>();
        return o;
    }

    // A child placed by its lower-left corner and size, anchored at the parent's lower-left.
    static engine::SceneObject& Box(engine::SceneObject& parent, const std::string& name, float x,
                                    float y, float w, float h) {
        engine::SceneObject& o = parent.CreateChild(name);
        auto& rt = engine::ui::RectOf(o);
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = {w, h};
        rt.SetAnchoredPosition({x, y});
        return o;
    }

    // A tap: press this frame, release the next.
    static void Tap(engine::Vec2 p) {
        engine::Input::PointerMove(p);
        engine::Input::PointerDown(p);
        RunFrames(1);
        engine::Input::PointerUp(p);
        RunFrames(1);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace dusk::test
