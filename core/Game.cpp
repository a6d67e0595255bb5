#include "core/Game.h"

#include "engine/Behaviour.h"
#include "engine/Resources.h"
#include "platform/prefabs/PrefabFiles.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

namespace {
// Until the start-up chain exists the boot scene only shows that the loop runs.
class BootPlaceholder : public engine::Behaviour {
  public:
    void OnStart() override { engine::Log::Info("Boot: scene started"); }
    void OnTick() override {
        if (engine::Time::frameCount() % 300 == 0)
            engine::Log::Info("Boot: frame {}", engine::Time::frameCount());
    }
};

engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vec2 anchor, engine::Vec2 pos,
                                 engine::Vec2 size) {
    auto& rt = engine::ui::RectOf(o);
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(pos);
    return rt;
}

engine::ui::Label& AddLabel(engine::SceneObject& o, std::string text, float size) {
    auto& l = o.AddComponent<engine::ui::Label>();
    l.text = std::move(text);
    l.fontSize = size;
    l.alignment = engine::TextAlign::Center;
    return l;
}

// A test screen: a title label, a button and two sprites (an icon and a placeholder).
void BuildBootScreen(engine::Scene& scene) {
    using namespace engine::ui;
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(24, 16, 36);
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();

    engine::SceneObject& title = canvas.CreateChild("Title");
    Place(title, {0.5f, 1}, {0, -160}, {480, 90});
    AddLabel(title,
             "<b>Duskbinder</b>\n<size=50%><color=#b49cff>the necromancer rises</color></size>",
             48);

    engine::SceneObject& icon = canvas.CreateChild("Icon");
    Place(icon, {0.5f, 0.5f}, {-90, 110}, {128, 128});
    icon.AddComponent<Image>().SetSprite("Nether");

    engine::SceneObject& placeholder = canvas.CreateChild("Placeholder");
    Place(placeholder, {0.5f, 0.5f}, {90, 110}, {128, 128});
    placeholder.AddComponent<Image>().SetSprite("BoneLantern");

    engine::SceneObject& button = canvas.CreateChild("StartButton");
    Place(button, {0.5f, 0.5f}, {0, -120}, {260, 84});
    auto& plate = button.AddComponent<Image>();
    plate.color = engine::Color::FromBytes(92, 60, 140);
    auto& b = button.AddComponent<Button>();
    b.onClick.AddLambda([] { engine::Log::Info("Boot: start pressed"); });
    engine::SceneObject& caption = button.CreateChild("Label");
    RectOf(caption).Stretch();
    AddLabel(caption, "Start", 32).raycastTarget = false;
}
}  // namespace

void RegisterGame() {
    // Unit, projectile and effect templates are data; a broken file is logged and skipped.
    platform::LoadPrefabFolder(engine::Resources::Root() / "prefabs");
    engine::Scenes::Register(kBootScene, "Boot", [](engine::Scene& scene) {
        scene.CreateObject("Boot").AddComponent<BootPlaceholder>();
        BuildBootScreen(scene);
    });
}

}  // namespace dusk
