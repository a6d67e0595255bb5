/*
 * Runs the local sign-in from question to identity. SignIn asks through the installed prompt and,
 * on a yes, files a random code under the user's name; Redeem later trades that code for the name
 * and removes it. The signed-in flag and the outstanding codes share one process-wide state but
 * change separately.
 */
#include "platform/backend/PlatformSignIn.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/Reset.h"
#include "platform/backend/DeviceId.h"

namespace dusk::platform {

namespace {
struct SignInState {
    PlatformSignIn::Prompt prompt;
    bool signedIn = false;
    std::map<std::string, std::string> codes;  // code -> user, until spent
};

SignInState& S() {
    static engine::ProcessValue<SignInState> state;
    return *state;
}
}  // namespace

std::string PlatformSignIn::LocalUser() {
    std::string name;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) name = pw->pw_name;
    if (name.empty())
        if (const char* user = std::getenv("USER")) name = user;
    // Shown in rich text: no markup, no controls.
    std::erase_if(name,
                  [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '<' || c == '>'; });
    return name.empty() ? "player" : name;
}

void PlatformSignIn::SetPrompt(Prompt prompt) { S().prompt = std::move(prompt); }

Operation<std::string> PlatformSignIn::SignIn() {
    if (!S().prompt) return FailNextFrame<std::string>("refused");
    const std::string user = LocalUser();
    Operation<std::string> result = Operation<std::string>::Pending();
    // The lambda keeps its own copy of result and completes it when the answer arrives, while the
    // caller already holds the pending operation. A failed prompt counts as a no.
    S().prompt(user).Then([result, user](const Operation<bool>& answer) {
        if (answer.Failed() || !answer.Get()) {
            result.Fail("refused");
            return;
        }
        const std::string code = RandomHex(16);
        S().codes[code] = user;
        S().signedIn = true;
        result.Complete(code);
    });
    return result;
}

void PlatformSignIn::SignOut() { S().signedIn = false; }

bool PlatformSignIn::SignedIn() { return S().signedIn; }

std::optional<std::string> PlatformSignIn::Redeem(const std::string& code) {
    auto it = S().codes.find(code);
    if (it == S().codes.end()) return std::nullopt;
    // The name is moved out first, because erase destroys the map entry holding it.
    std::string user = std::move(it->second);
    S().codes.erase(it);
    return user;
}

}  // namespace dusk::platform
