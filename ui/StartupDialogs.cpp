#include "ui/StartupDialogs.h"

#include "core/settings/SettingsManager.h"
#include "core/startup/UpdateController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/DialogLayout.h"
#include "ui/Popup.h"

namespace dusk {

namespace {
void WithSettings(void (SettingsManager::*action)()) {
    if (SettingsManager* s = SettingsManager::Instance()) (s->*action)();
}
}  // namespace

engine::SceneObject& StartupDialogs::BuildTermsAgreement(engine::SceneObject& parent) {
    engine::SceneObject& window = DialogLayout::Build(
        parent, "AgreementPopup", "Welcome, necromancer",
        "Before you play, please read our Terms of Service and Privacy Policy.\n\nTap Accept to "
        "agree to both.",
        false);
    auto& popup = window.AddComponent<Popup>();
    DialogLayout::AddButton(window, "Accept", "Accept", 0)
        .onClick.AddLambda([&popup] {  // the button dies with the popup
            WithSettings(&SettingsManager::AcceptAgreement);
            popup.Hide();
        });
    DialogLayout::AddButton(window, "PrivacyPolicy", "Privacy Policy", 1).onClick.AddLambda([] {
        WithSettings(&SettingsManager::PressedPP);
    });
    DialogLayout::AddButton(window, "TermsOfService", "Terms of Service", 2).onClick.AddLambda([] {
        WithSettings(&SettingsManager::PressedTOS);
    });
    return window;
}

engine::SceneObject& StartupDialogs::BuildUpdatePrompt(engine::SceneObject& parent,
                                                       UpdateController& controller) {
    engine::SceneObject& window = DialogLayout::Build(
        parent, "UpdatePopup", "Update required",
        "A new version of Duskbinder is out.\n\nUpdate the game to keep playing.", false);
    window.AddComponent<Popup>();
    DialogLayout::AddButton(window, "Update", "Update", 0)
        .onClick.Add(engine::Event<>::Handler::Of(controller,
                                                  [&controller] { controller.PressedUpdate(); }));
    return window;
}

}  // namespace dusk
