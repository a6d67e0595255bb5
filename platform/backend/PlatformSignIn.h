#pragma once
// The platform sign-in of this desktop: the game asks the player, in a dialog of its own,
// whether to sign in as the local user; an accepted sign-in gives a random single-use code that
// the back end exchanges for that user's identity. A second exchange of a code fails.
#include <functional>
#include <optional>
#include <string>

#include "platform/app/Operation.h"

namespace dusk::platform {

class PlatformSignIn {
  public:
    // Shows the question for `user` and completes with the player's answer.
    using Prompt = std::function<Operation<bool>(const std::string& user)>;

    // The name of the local user the sign-in offers.
    static std::string LocalUser();
    // Installs the game's dialog (null: none, every sign-in is refused). Reset with the process.
    static void SetPrompt(Prompt prompt);
    // Asks the player; completes with a code, or fails "refused" when the player said no or no
    // dialog is installed.
    static Operation<std::string> SignIn();
    // Forgets the signed-in user; codes already given stay spendable once.
    static void SignOut();
    static bool SignedIn();

    // The back end's side: the identity of `code`, once; none for an unknown or spent code.
    static std::optional<std::string> Redeem(const std::string& code);
};

}  // namespace dusk::platform
