#include "online/LinkSocialButton.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/PlayFabManager.h"
#include "platform/localization/Localization.h"

namespace dusk::play_fab {

void LinkSocialButton::OnCreate() {
    Behaviour::OnCreate();
    if (!btn) btn = object().GetComponent<engine::ui::Button>();
}

void LinkSocialButton::OnStart() {
    Behaviour::OnStart();
    // Its own scene: the main scene starts beside the loading scene, before it is active.
    const engine::Scene* s = object().scene();
    if (PlayFabManager::LinkedSocial() || !s || s->buildIndex() != 1) {
        engine::Engine::Destroy(object());
        return;
    }
    if (engine::ui::Button* b = btn.get()) {
        b->onClick.Clear();
        // Linking is not offered: the login choice is the way to switch.
        b->onClick.AddLambda([] {});
    }
    lastClicked = DateTimeManager::FromTicks(0);
}

void LinkSocialButton::OnTick() {
    engine::ui::Label* label = btnTextTMP.get();
    if (!label) return;
    const char* term = PlayFabManager::LinkedSocial() ? "Menu/UnlinkDevice" : "Menu/LinkDevice";
    std::string text = platform::Localization::GetTranslation(term).value_or("");
    if (label->text != text) label->text = std::move(text);
}

}  // namespace dusk::play_fab
