#pragma once
// Opening addresses outside the game: a web link in the desktop's browser, and the game's own
// store page. The desktop's opener (xdg-open) gets the address as its one argument and is
// started directly, never through a shell. Only http and https addresses are opened.
//
// Until the app enables the opener (windowed runs), nothing is started: headless and test runs
// record each request instead, and tests read them back.
#include <string>
#include <string_view>
#include <vector>

namespace dusk::platform {

class Links {
  public:
    // False, with an error in the log, when the address is refused or the opener cannot start.
    static bool OpenURL(std::string_view address);
    // The store's details page of this application.
    static bool OpenStorePage();
    static std::string StorePageAddress();

    // Whether an address may be handed to the opener: http or https, nothing a program could
    // take for an option, no spaces or control characters.
    static bool IsOpenable(std::string_view address);

    static void EnableOpener(bool enabled);
    static bool OpenerEnabled();
    // Every address asked for while the opener was off, oldest first.
    static const std::vector<std::string>& Requests();
    static void ClearRequests();
};

}  // namespace dusk::platform
