#pragma once
// The login's screens in the boot scene: the account popup of the login controller (choice,
// connecting, error with retry, back and support), the account-data dialog telling of a
// damaged back end set aside, and the platform sign-in question, which it
// installs as the sign-in's dialog. And the account row of the main scene: the upload and link
// buttons and the player id label.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class LoginController;

class LoginScreens {
  public:
    // "LoginPopup" under `parent`, its parts handed to `controller`.
    static void BuildLoginPopup(engine::SceneObject& parent, LoginController& controller);
    // "SignInDialog" under `parent`, asked by every platform sign-in while it exists.
    static void BuildSignInDialog(engine::SceneObject& parent);
    // "CloudOverride" under `parent`: the yes/no overlay for taking the cloud copy (nothing
    // asks it yet: the override rule decides alone).
    static void BuildOverrideOverlay(engine::SceneObject& parent);
    // "Account" under `parent` (a canvas of the main scene).
    static void BuildAccountRow(engine::SceneObject& parent);
};

}  // namespace dusk
